#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Rux2App::Title {

/// One panel of the debug console: it is told when its tab is chosen, and gives the text that the copy button
/// copies.
class DebugPanel : public engine::Component {
public:
    /// The panel's tab has been chosen.
    virtual void init() {}
    /// What the copy button puts on the clipboard.
    virtual std::string getLog() const { return {}; }

protected:
    /// Shows the text in a view that scrolls: the view grows to the height of its lines.
    static void show(engine::Text& view, const std::string& text);
};

}  // namespace Rux2App::Title
