/*
 * Runs the settings menu with two values: `state` is the page beneath and `vid` the web view open
 * over it, 0 for none. `receive` has to come before `start`, which reads the parameter to decide
 * on the extra panel and on the scene `clickClose` leads to. While `vid` is set, `clickbutton`
 * plays its sound and does nothing more. The account view opens only after the connector has
 * answered with a code for it.
 */
#include "scenes/games/setting/setting_main.h"

#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "scenes/games/setting/setting_web_views.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Setting {
namespace {

using Parts::playSe;

enum View { Menu = 1, Sound = 2, Help = 3, Account = 4 };

}  // namespace

void SettingMain::receive(const engine::Values& parameter) {
    mparam = parameter;
    received = true;
}

void SettingMain::start() {
    // Opened by no one that said where from: as if from the home hub.
    if (!received) mparam = {true};
    // A parameter that was received but is empty counts as false, so closing then leads to the
    // town; only a scene without any `receive` falls back to true.
    allflag = !mparam.empty() && mparam[0].valueOr<bool>(false);
    if (panel2) panel2->setActive(allflag);
    changeview(Menu);
}

// `vid` is an index from 0 while `View` counts from 1: vid 2 looks at views[2], the same view as
// views[Help - 1].
void SettingMain::update() {
    // A page that failed to load has closed its view; the menu is free again.
    if (vid > 0 && views[std::size_t(vid)] && !views[std::size_t(vid)]->activeSelf()) vid = 0;
}

// `view` has to be 1 to 4, since it is used as an index without a check; `addview` does its own.
void SettingMain::changeview(int view) {
    state = view;
    for (auto& one : views)
        if (one) one->setActive(false);
    if (views[std::size_t(view - 1)]) views[std::size_t(view - 1)]->setActive(true);
}

void SettingMain::addview(int view) {
    if (view < 1 || view > int(views.size()) || !views[std::size_t(view - 1)]) return;
    views[std::size_t(view - 1)]->setActive(true);
    views[std::size_t(view - 1)]->setAsLastSibling();
}

void SettingMain::clickbutton(const std::string& label) {
    playSe(11);
    // `state` is 0 until `start` has chosen the menu, so earlier taps are dropped.
    if (state == 0 || vid > 0) return;
    if (label == "sound") return changeview(Sound);
    if (label == "help") return addhelpview(1);
    if (label == "links") return addhelpview(2);
    if (label == "contacts") return addhelpview(3);
    if (label == "terms") return addhelpview(4);
    if (label == "yzid") return void(startRoutine(addyzidview(1)));
    if (label == "mvapp") return void(startRoutine(addyzidview(2)));
    if (label == "profile") return void(ManagerObject::connect->send(GameCall::create(CallLabel::MOVE_PROFILE)));
    changeview(Menu);
}

void SettingMain::addhelpview(int hid) {
    vid = 2;
    // Activate first, then `init`: the view's `onEnable` clears the titles and hides the page,
    // which would undo an `init` done before it.
    views[Help - 1]->setActive(true);
    if (auto* help = views[Help - 1]->get<HelpView>()) help->init(hid);
}

void SettingMain::removehelpview() {
    vid = 0;
    views[Help - 1]->setActive(false);
}

engine::Routine<> SettingMain::addyzidview(int hid) {
    if (vid > 0) co_return;
    // The listener shares ownership of the string, so it never writes into a routine that is
    // already gone.
    auto code = std::make_shared<std::string>();
    auto call = GameCall::create(CallLabel::GET_YZID_PASS);
    call->add(*this, [code](bool, const engine::Value& data) { *code = data.valueOr<std::string>(""); });
    co_await ManagerObject::connect->send(call);
    vid = 3;
    views[Account - 1]->setActive(true);
    if (auto* account = views[Account - 1]->get<YzIdView>()) account->init(node(), hid, *code);
}

void SettingMain::removeyzidview() {
    vid = 0;
    views[Account - 1]->setActive(false);
}

void SettingMain::OnClickBack() {
    playSe(17);
    removeyzidview();
}

void SettingMain::clickBack() {
    playSe(17);
    if (state == Sound) changeview(Menu);
}

void SettingMain::clickWebBack() {
    playSe(17);
    if (vid == 3)
        removeyzidview();
    else if (vid == 2)
        removehelpview();
}

void SettingMain::clickClose() {
    playSe(17);
    ManagerObject::view->change(allflag ? SceneLabel::HOME : SceneLabel::TOWN, {});
}

}  // namespace Rux2App::Setting
