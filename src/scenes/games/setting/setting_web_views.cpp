/*
 * Opens the help and account pages inside the app and fits them into their frames. Activating a
 * view clears it through `onEnable`; `init` then picks the title and the address by page number,
 * and `setmargin` places the native page. The account view also follows its page: loads starting
 * and finishing switch the back button, and messages from the page change the scene, open a link
 * outside or call the handlers on the node given to `init`.
 */
#include "scenes/games/setting/setting_web_views.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "frame/view/web/mail_link.h"
#include "scenes/games/setting/web_view_event_handler.h"

namespace Rux2App::Setting {
namespace {

// An index that matches no title, such as -1, hides them all.
void showOnly(std::vector<engine::Handle<engine::Node>>& titles, int index) {
    for (int i = 0; i < int(titles.size()); ++i)
        if (titles[std::size_t(i)]) titles[std::size_t(i)]->setActive(i == index);
}

/// The host of the account pages' base address, which marks the account service's own pages.
std::string accountHost() {
    const std::string& base = ManagerObject::serverUrl2;
    const std::size_t from = base.find("://");
    const std::size_t start = from == std::string::npos ? 0 : from + 3;
    // Without a slash after the host, `find` gives npos and the count exceeds what is left, so
    // `substr` takes the rest.
    return base.substr(start, base.find('/', start) - start);
}

}  // namespace

// The result is ordered left, top, right, bottom, with 1024 design units to the screen height. For
// 1152 × 662 raised by 25 on a 2048 × 1024 screen, k is 1, the sides are 448, and c is 181, which
// gives 156 above and 206 below.
std::array<int, 4> PageArea::margins(int screenWidth, int screenHeight) const {
    const float k = float(screenHeight) / 1024.f;
    const int side = int((float(screenWidth) - width * k) / 2);
    const float c = (float(screenHeight) - height * k) / 2;
    return {side, int(c - raise * k), side, int(c + raise * k)};
}

// ---- Help pages.

void HelpView::onEnable() {
    showOnly(titles, -1);
    hide();
}

void HelpView::init(int hid) {
    static constexpr const char* paths[] = {"page/en_help.html", "page/en_links.html", "page/en_contactus.html",
                                            "page/en_terms.html"};
    if (hid < 1 || hid > 4) return;
    showOnly(titles, hid - 1);
    // Only the contact page, number 3, is told the customer number.
    const engine::Value parameter = hid == 3 ? engine::Value("id=" + ManagerObject::app.customerNo) : engine::Value();
    view(ManagerObject::serverUrl1 + paths[hid - 1], false, {parameter});
}

void HelpView::setmargin() {
    // The base class goes first, so that the margins set here are the ones that stay.
    AbstractWebViewer::setmargin();
    const engine::Screen& screen = engine().screen();
    if (auto* page = nativeWebView()) {
        const auto [left, top, right, bottom] = area.margins(screen.width, screen.height);
        page->setMargins(left, top, right, bottom);
    }
}

// ---- Account pages.

void YzIdView::onEnable() {
    showOnly(titles, -1);
    hide();
    if (BackButton) BackButton->setActive(false);
}

void YzIdView::init(engine::Node& eventTarget, int hid, const std::string& pass) {
    static constexpr const char* paths[] = {"api/yzidjoin.php", "api/yzidmov.php"};
    if (hid < 1 || hid > 2) return;
    showOnly(titles, hid - 1);
    mTarget = eventTarget;
    view(ManagerObject::serverUrl2 + paths[hid - 1], false, {"login=" + pass});
}

void YzIdView::mload_comp(const std::string& message) {
    Log::info("mload_comp:{}", forLog(message));
    setNativeVisible(true);
    // Decided anew at each finished load; `mload_start` takes the button away, so it is not
    // offered while the next page is loading.
    if (BackButton) BackButton->setActive(message.find(accountHost()) != std::string::npos);
}

void YzIdView::mload_start(const std::string& message) {
    ManagerObject::PutLog("mload_start:" + forLog(message));
    if (BackButton) BackButton->setActive(false);
}

void YzIdView::getmessage(const std::string& message) {
    if (message == "returnhome") return ManagerObject::view->change(SceneLabel::HOME, {});
    if (message == "returntitle") return ManagerObject::view->reboot();
    if (message.starts_with("http") || message.starts_with("mailto")) {
        engine().platform().system.openUrl(message.starts_with("http") ? message : Lib::View::mailLink(message));
        return;
    }
    // On the settings canvas this reaches `SettingMain::OnClickBack`, which deactivates this very
    // view.
    if (message == "returnsetting" && mTarget)
        for (IWebViewEventHandler* handler : mTarget->getAll<IWebViewEventHandler>()) handler->OnClickBack();
}

void YzIdView::setmargin() {
    AbstractWebViewer::setmargin();
    const engine::Screen& screen = engine().screen();
    if (auto* page = nativeWebView()) {
        const auto [left, top, right, bottom] = area.margins(screen.width, screen.height);
        page->setMargins(left, top, right, bottom);
    }
}

}  // namespace Rux2App::Setting
