#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::View {

/// The system error panel: one of four pictures, a developer's text, and one button that reboots.
class SystemErrorBehaviour final : public engine::Component {
public:
    /// 0 any other code (with the text), 1 "m1" (the server is closed for work), 2 "m2", 3 "err".
    std::array<engine::Handle<engine::Node>, 4> logos;
    engine::Handle<engine::Text> message;

    /// Shows the picture for the code; a code without a picture of its own is written out, with the message below.
    void init(const std::string& code, const std::string& text);
    /// The panel's button: back to the start-up scene, which hides the panel.
    void clickReboot();
};

}  // namespace Rux2App::Lib::View
