#include "scenes/games/arcade/help_web_view.h"

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/web_pages.h"

namespace Rux2App::Arcade {

void HelpWebView::onEnable() {
    webView_ = engine().pages().create(node(), {});
    if (!webView_) return;
    const float w = float(engine().screen().width), h = float(engine().screen().height);
    // The layout is drawn at its canvas's scale, which on a 16:9 screen is height / 1024; on other shapes the page
    // keeps to the panel drawn around it.
    const engine::Canvas* root = engine::rootCanvasOf(node());
    const float s = root ? root->scale() : h / 1024;
    const float m = (h - 662 * s) / 2;
    const int side = int((w - 1152 * s) / 2);
    webView_->setMargins(side, int(0.875f * m), side, int(1.125f * m));
    webView_->load(Url);
    webView_->setVisible(true);
}

void HelpWebView::onDisable() {
    if (webView_) webView_->setVisible(false);
    webView_.reset();
}

}  // namespace Rux2App::Arcade
