#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"
#include "engine/ports/web_view.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::View {

/// Shows one web page of the game server over the app, in the platform's web view. After each load it gives the page
/// a small script bridge, `NuvletApp.call(text)`, through which the page speaks to the app: a text holding an address
/// opens it after asking ("openurl"; "appurl_" before the address means another app), and one starting "mailto" goes
/// to the phone's mail program. The page shows only once it has loaded.
class AbstractWebViewer : public engine::Component {
public:
    /// The object that stands for the page on screen; it is hidden while "openurl" asks about a link.
    engine::Handle<engine::Node> webview;

    /// Loads `url` with the parameters that are present joined on, and a random one at the end so that no cache
    /// answers. `webkit` is kept for the callers and changes nothing.
    void view(const std::string& url, bool webkit, const engine::Values& parameters);
    /// Makes the page invisible.
    void hide();
    /// The platform's web view, made by the first `view`; null before.
    engine::WebView* nativeWebView() const { return nativeWebView_.get(); }

    /// The script that gives a loaded page its bridge, then has it tell the app its browser.
    static const std::string& bridgeScript();
    /// An address as the log may show it: the one-time code after every "login=" masked.
    static std::string forLog(const std::string& address);

protected:
    virtual void mload_comp(const std::string& message);
    virtual void mload_start(const std::string& message);
    /// Hides the viewer's own object and the page.
    virtual void mload_error(const std::string& message);
    /// Places the page on the screen; called after each `view` and whenever the screen changes size.
    virtual void setmargin();
    virtual void getmessage(const std::string& message);
    /// The "openurl" dialog has answered: the page comes back, whatever the answer.
    virtual void returndialog(int ret);

    void update() override;
    void onDisable() override { hide(); }
    void onDestroy() override { nativeWebView_.reset(); }

    void setNativeVisible(bool visible);
    /// Lays the page over `width` x `height` units of the interface it stands in (a 1024-high design screen),
    /// centred across and `raise` above the middle, at the screen's size now.
    void placePage(float width, float height, float raise);

private:
    void makeNativeView();

    std::unique_ptr<engine::WebView> nativeWebView_;
    /// The screen's size when the page was last placed.
    int placedWidth_ = 0, placedHeight_ = 0;
};

}  // namespace Rux2App::Lib::View
