#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "frame/view/scripts/rux_timer.h"
#include "frame/view/view_manager.h"

namespace Rux2App::Lib::View {

/// How the app's own layers stack over the scenes, bottom up.
namespace stacking {
inline constexpr int countdown = 900;
inline constexpr int covers = 1000;
inline constexpr int dialogs = 1100;
inline constexpr int errorPanel = 1200;
}  // namespace stacking

/// Builds the dialog's insides under its node; it must add a component implementing `IDialogInitiarizable`.
using DialogLayout = std::function<void(engine::Node&)>;

/// Puts the view service on the services object, with its covers, its error panel and the system dialogs that the
/// frame itself offers ("alert", "image", "openurl").
ViewManager& buildViewService(engine::Node& services);
/// Puts the pass-code countdown on the services object, under the covers; it stays hidden until the connector shows
/// it.
RuxTimer& buildCountdown(engine::Node& services);
/// Fills (or refills) the dialog slot of `label` with a dialog built by `layout`; the web pages' dialog comes this way.
void defineDialog(ViewManager& view, std::string_view label, const DialogLayout& layout);

// The layouts, one a screen.
void loadingCoverLayout(engine::Node& cover);
void busyCoverLayout(engine::Node& cover);
void errorPanelLayout(engine::Node& root);
void alertLayout(engine::Node& root);
void imageLayout(engine::Node& root);
void openUrlLayout(engine::Node& root);
void countdownLayout(engine::Node& root);

}  // namespace Rux2App::Lib::View
