/*
 * Runs the web view dialog from a page kind to a single answer. onEnable hides the titles, the
 * bars and the frame and looks up the tick box; init, which only reveals, relies on that and then
 * starts the load. The frame appears when the load completes. Either a tap on the way back or a
 * failed load ends the dialog through answer.
 */
#include "frame/view/web/web_view_behaviour.h"

#include "engine/engine.h"
#include "frame/manager_object.h"

namespace Rux2App::Title {
namespace {

void show(const engine::Handle<engine::Node>& node, bool visible) {
    if (node) node->setActive(visible);
}

void playSe(int id) {
    if (ManagerObject::sound) ManagerObject::sound->playSe(id);
}

}  // namespace

// The two numbers index titles and buttons, so they must fit the order in which the layout fills
// those arrays. An unlisted kind becomes the file name itself: "rule" gives "page/en_rule.html"
// with the help title and the plain way back.
WebViewBehaviour::Page WebViewBehaviour::pageOf(const std::string& kind, const std::string& name) {
    if (kind == "news") return {"page/" + name + ".html", 0, 1};
    if (kind == "bbs") return {"page/" + name + ".html", 1, 1};
    if (kind == "home") return {"page/en_howto_home.html", 2, 0};
    if (kind == "toylink") return {"page/en_howto_vexilo.html", 3, 0};
    if (kind == "minigame1") return {"page/en_howto_minigame1.html", 2, 1};
    if (kind == "help") return {"page/en_howto_" + name + ".html", 2, 1};
    return {"page/en_" + kind + ".html", 2, 1};
}

void WebViewBehaviour::onEnable() {
    for (const auto& title : titles) show(title, false);
    for (const auto& bar : buttons) show(bar, false);
    show(window, false);
    setNativeVisible(false);
    mtg_ = checkedobject ? checkedobject->getInChildren<engine::Toggle>(true) : nullptr;
}

void WebViewBehaviour::init(const engine::Values& parameter, View::DialogCallback callback) {
    mcallback_ = std::move(callback);
    const std::string kind = parameter[0].toString();
    const Page page = pageOf(kind, parameter[1].toString());
    show(titles[std::size_t(page.title)], true);
    show(buttons[std::size_t(page.buttons)], true);
    if (page.buttons == 0 && buttons[0]) {
        // Both buttons sit in the same spot of the how-to bar, so exactly one is made active.
        const bool home = kind == "home";
        if (engine::Node* back = buttons[0]->findChild("Button_modoru_home")) back->setActive(home);
        if (engine::Node* back = buttons[0]->findChild("Button_modoru")) back->setActive(!home);
    }
    mresult_ = 0;
    if (mtg_) {
        // Should clearing the box call its listener, changedHelpToggle returns at once, without a
        // sound and without touching mresult_.
        quiet_ = true;
        mtg_->setIsOn(false);
        quiet_ = false;
    }
    view(ManagerObject::serverUrl1 + page.path, false, {});
}

void WebViewBehaviour::mload_comp(const std::string& message) {
    AbstractWebViewer::mload_comp(message);
    show(window, true);
}

void WebViewBehaviour::mload_error(const std::string& message) {
    AbstractWebViewer::mload_error(message);
    // A caller that waits for the answer, such as the home's chain of pop-ups, must not wait for good.
    answer(0);
}

void WebViewBehaviour::setmargin() {
    AbstractWebViewer::setmargin();
    // The page fills 1152 x 662 of the 1024-high screen, raised 25 above the middle, clear of the buttons below.
    placePage(1152, 662, 25);
}

void WebViewBehaviour::changedHelpToggle(int checkf) {
    if (quiet_) return;
    playSe(11);
    // Only remembered here; clickBack delivers it.
    mresult_ = checkf ? 1 : 0;
}

void WebViewBehaviour::clickBack() {
    playSe(17);
    answer(mresult_);
}

void WebViewBehaviour::answer(int value) {
    // The callback is taken out before it runs, so a second tap, or a load error after the answer,
    // finds nothing left to call.
    if (auto callback = std::exchange(mcallback_, {})) callback(value);
}

}  // namespace Rux2App::Title
