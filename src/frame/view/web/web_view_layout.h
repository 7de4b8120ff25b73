#pragma once

#include "engine/scene/node.h"

namespace Rux2App::Lib::View {

/// The "webview" dialog: the page's frame with its title and its ways back, over a veil on which the mascot waits
/// while the page loads.
void webViewLayout(engine::Node& root);

}  // namespace Rux2App::Lib::View
