#pragma once

#include <memory>

#include "engine/ports/web_view.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/namespaces.h"

namespace Rux2App::Title {

/// The terms page (view 8): the server's terms in the web view, and the agree button, which shows only once the page
/// has loaded, so that nobody agrees to what they could not read. A page that does not load is a network fault: the
/// error panel comes up and its reboot is the way on, and nothing counts as agreed.
class View8 final : public engine::Component {
public:
    /// The agree button, "doui".
    engine::Handle<engine::Node> yesBtn;

    /// The page's address below the page base.
    static constexpr const char* page = "page/en_terms.html";
    /// The part of a 1024-high design screen that the page covers, centred.
    static constexpr float pageWidth = 1140, pageHeight = 642;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void mload_comp();
    void mload_error(const std::string& error);
    /// Lays the page over its area of the screen, as the window is now.
    void setmargin();

    std::unique_ptr<engine::WebView> webview_;
    int laidWidth_ = 0, laidHeight_ = 0;
};

}  // namespace Rux2App::Title
