#include "frame/startup/terms_view.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "frame/manager_object.h"

namespace Rux2App::Title {

void View8::onEnable() {
    if (yesBtn) yesBtn->setActive(false);
    const Handle<View8> self(this);
    webview_ = engine().platform().webViews.create({
        .started =
            [self](const std::string& url) {
                if (self) Log::info("mload_start:{}", url);
            },
        .loaded =
            [self](const std::string&) {
                if (self) self->mload_comp();
            },
        .failed =
            [self](const std::string& error) {
                if (self) self->mload_error(error);
            },
        .message = {},
    });
    webview_->setVisible(false);
    const std::string url = ManagerObject::serverUrl1 + page + "?r=" + std::to_string(Random::value());
    ManagerObject::PutLog("webview url:" + url);
    webview_->load(url);
    setmargin();
}

void View8::onDisable() {
    if (webview_) webview_->setVisible(false);
    webview_.reset();
}

void View8::update() {
    const Screen& screen = engine().screen();
    if (screen.width != laidWidth_ || screen.height != laidHeight_) setmargin();
}

void View8::mload_comp() {
    if (yesBtn) yesBtn->setActive(true);
    if (webview_) webview_->setVisible(true);
}

void View8::mload_error(const std::string& error) {
    Log::warning("mload_error:{}", error);
    if (webview_) webview_->setVisible(false);
    if (auto* panel = dynamic_cast<View::ISystemViewer*>(ManagerObject::view.get()))
        panel->systemError("90000", "terms page:" + error);
}

void View8::setmargin() {
    const Screen& screen = engine().screen();
    laidWidth_ = screen.width;
    laidHeight_ = screen.height;
    if (!webview_) return;
    // Worked out in the drawable area's pixels, handed over in the window's.
    const float scale = float(screen.height) / 1024;
    const float ratio = screen.pixelRatio > 0 ? screen.pixelRatio : 1;
    const int sides = int(std::floor((float(screen.width) - pageWidth * scale) / 2 / ratio));
    const int ends = int(std::floor((float(screen.height) - pageHeight * scale) / 2 / ratio));
    webview_->setMargins(sides, ends, sides, ends);
}

}  // namespace Rux2App::Title
