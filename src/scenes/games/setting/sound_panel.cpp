/*
 * Keeps a working copy of the stored sound settings and shows it on the panel. Each time the panel
 * is enabled, the copy is read afresh from `ManagerObject::app`. A tap changes the copy and starts
 * `updateSound`, which redraws at once, sends all three values together and plays the tap sound
 * after the wait.
 */
#include "scenes/games/setting/sound_panel.h"

#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "scenes/games/setting/level_tint.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Setting {
namespace {

void show(const engine::Handle<engine::Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

/// Lights the level buttons up to `level` and marks the one at it.
void light(std::array<engine::Handle<engine::Button>, 5>& buttons, std::array<engine::Handle<engine::Node>, 5>& marks,
           int level) {
    // Levels count from 1 and buttons from 0: level 3 lights buttons 0 to 2 and marks button 2.
    // Level 0 would light and mark none.
    for (int i = 0; i < 5; ++i) {
        if (auto& button = buttons[std::size_t(i)])
            if (auto* tint = button->node().get<LevelTint>()) {
                tint->normalColor = i < level ? View2::oncolor : View2::offcolor;
                tint->highlightedColor = i < level ? View2::oncolor : View2::offhigholor;
                tint->apply();
            }
        show(marks[std::size_t(i)], i + 1 == level);
    }
}

}  // namespace

void View2::onEnable() {
    const Model::AppData& app = ManagerObject::app;
    soundFlag = app.enabledSound;
    seVolume = app.seVolume;
    bgmVolume = app.bgmVolume;
    updateView();
}

void View2::updateView() {
    // The form that can be tapped is shown for the choice not in force, and the lit one for the
    // choice that is.
    show(btnOns[0], !soundFlag);
    show(btnOns[1], soundFlag);
    show(btnOffs[0], soundFlag);
    show(btnOffs[1], !soundFlag);
    light(sevolbtns, onpus1, seVolume);
    light(bgmvolbtns, onpus2, bgmVolume);
}

void View2::clickOnOff(const std::string& label) {
    soundFlag = label == "on";
    startRoutine(updateSound());
}

void View2::clickSeVolume(int level) {
    // Tapping the level already set sends nothing and plays no sound from here.
    if (level == seVolume) return;
    seVolume = level;
    startRoutine(updateSound());
}

void View2::clickBgmVolume(int level) {
    if (level == bgmVolume) return;
    bgmVolume = level;
    startRoutine(updateSound());
}

engine::Routine<> View2::updateSound() {
    updateView();
    co_await ManagerObject::connect->send(
        GameCall::create(CallLabel::SET_SOUND_VOLUME, {soundFlag, seVolume, bgmVolume}));
    // Heard at the new levels, or not at all once the sound is off.
    Parts::playSe(11);
}

}  // namespace Rux2App::Setting
