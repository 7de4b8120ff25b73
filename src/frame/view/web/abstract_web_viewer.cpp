#include "frame/view/web/abstract_web_viewer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/web_pages.h"
#include "frame/manager_object.h"
#include "frame/view/web/mail_link.h"

namespace Rux2App::Lib::View {

const std::string& AbstractWebViewer::bridgeScript() {
    // The platform's view offers `nuvlet.post`; the pages speak to the app's own name for it.
    static const std::string script = R"((function () {
  if (!window.NuvletApp) {
    window.NuvletApp = { call: function (msg) { if (window.nuvlet) window.nuvlet.post(String(msg)); } };
  }
  window.NuvletApp.call("ua=" + navigator.userAgent);
})();)";
    return script;
}

std::string AbstractWebViewer::forLog(const std::string& address) {
    std::string shown = address;
    for (std::size_t at = shown.find("login="); at != std::string::npos; at = shown.find("login=", at)) {
        at += 6;
        const std::size_t end = std::min(shown.find_first_of("&#", at), shown.size());
        if (end > at) shown.replace(at, end - at, "****");
    }
    return shown;
}

void AbstractWebViewer::view(const std::string& url, bool, const engine::Values& parameters) {
    std::string address = url;
    bool joined = false;
    for (const engine::Value& parameter : parameters) {
        if (parameter.absent()) continue;
        address += (joined ? "&" : "?") + parameter.toString();
        joined = true;
    }
    address += fmt::format("{}r={}", joined ? "&" : "?", engine::Random::value());
    ManagerObject::PutLog("webview url:" + forLog(address));
    // The page may have been hidden for "openurl" when something closed that dialog unanswered.
    if (webview) webview->setActive(true);
    makeNativeView();
    if (!nativeWebView_) return;
    nativeWebView_->setVisible(false);
    nativeWebView_->load(address);
    setmargin();
}

void AbstractWebViewer::makeNativeView() {
    if (nativeWebView_) return;
    const engine::Handle<AbstractWebViewer> self(this);
    // Events of a page whose viewer is closed or gone are dropped.
    const auto to = [self](void (AbstractWebViewer::*handler)(const std::string&)) {
        return [self, handler](const std::string& text) {
            if (self && self->live()) (self.get()->*handler)(text);
        };
    };
    engine::WebView::Events events;
    events.started = to(&AbstractWebViewer::mload_start);
    events.failed = to(&AbstractWebViewer::mload_error);
    events.message = to(&AbstractWebViewer::getmessage);
    events.loaded = [self](const std::string& url) {
        if (!self || !self->live()) return;
        // Without the parameters, which are the page's business.
        engine::Log::info("web page loaded: {}", url.substr(0, url.find('?')));
        self->mload_comp(url);
        if (self && self->nativeWebView_) self->nativeWebView_->evaluate(bridgeScript());
    };
    // The viewer's object is the page's frame: what the game draws over it hides the page.
    nativeWebView_ = engine().pages().create(node(), std::move(events));
}

void AbstractWebViewer::hide() {
    setNativeVisible(false);
}

void AbstractWebViewer::setNativeVisible(bool visible) {
    if (nativeWebView_) nativeWebView_->setVisible(visible);
}

void AbstractWebViewer::update() {
    const engine::Screen& screen = engine().screen();
    if (nativeWebView_ && (screen.width != placedWidth_ || screen.height != placedHeight_)) setmargin();
}

void AbstractWebViewer::mload_comp(const std::string& message) {
    ManagerObject::PutLog("mload_comp:" + forLog(message));
    setNativeVisible(true);
}

void AbstractWebViewer::mload_start(const std::string& message) {
    ManagerObject::PutLog("mload_start:" + forLog(message));
}

void AbstractWebViewer::mload_error(const std::string& message) {
    ManagerObject::PutLog("mload_error:" + forLog(message));
    engine::Log::warning("web page failed to load: {}", forLog(message));
    node().setActive(false);
    setNativeVisible(false);
}

void AbstractWebViewer::setmargin() {
    ManagerObject::PutLog("setmargin");
    placedWidth_ = engine().screen().width;
    placedHeight_ = engine().screen().height;
}

void AbstractWebViewer::placePage(float width, float height, float raise) {
    if (!nativeWebView_) return;
    // Worked out in the drawable area's pixels, which the port takes, at the scale that the interface around the page
    // is drawn with, so that the page keeps to its frame on a window of any shape.
    const float h = float(engine().screen().height), w = float(engine().screen().width);
    const engine::Canvas* root = engine::rootCanvasOf(node());
    const float s = root ? root->scale() : h / 1024;
    const float side = (w - width * s) / 2, end = (h - height * s) / 2;
    nativeWebView_->setMargins(int(side), int(end - raise * s), int(side), int(end + raise * s));
}

void AbstractWebViewer::getmessage(const std::string& message) {
    ManagerObject::PutLog("getmessage : " + message);
    // The bridge's own greeting names the browser, which could hold anything.
    if (message.starts_with("ua=")) return;
    if (message.find("http") != std::string::npos) {
        std::string address = message;
        int other = 0;
        if (address.starts_with("appurl_")) {
            address =
                address.substr(7, address.find('\n') == std::string::npos ? std::string::npos : address.find('\n') - 7);
            other = 1;
        }
        if (ManagerObject::view) {
            const engine::Handle<AbstractWebViewer> self(this);
            ManagerObject::view->dialog("openurl", {address, other}, [self](int ret) {
                if (self) self->returndialog(ret);
            });
        }
        if (webview) webview->setActive(false);
        setNativeVisible(false);
    } else if (message.starts_with("mailto")) {
        engine().platform().system.openUrl(mailLink(message));
    }
}

void AbstractWebViewer::returndialog(int) {
    // A viewer closed meanwhile keeps its page hidden; its next `view` shows it.
    if (!live()) return;
    if (webview) webview->setActive(true);
    setNativeVisible(true);
}

}  // namespace Rux2App::Lib::View
