/*
 * Shows text in a view and sets the view's height to fit, plus 20; empty text is shown as one
 * space.
 */
#include "scenes/games/debug_console/debug_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Rux2App::Title {

void DebugPanel::show(engine::Text& view, const std::string& text) {
    view.setText(text.empty() ? " " : text);
    if (auto* rect = view.node().get<engine::RectTransform>())
        rect->sizeDelta.y = view.preferredSize(rect->sizeDelta.x).y + 20;
}

}  // namespace Rux2App::Title
