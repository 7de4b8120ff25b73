#include "scenes/town/gestgate/gest_gate_main.h"

#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Town {
namespace {

constexpr int kTapSound = 11;

void tapSound() {
    Parts::playSe(kTapSound);
}

}  // namespace

void GestGateMain::clickNo() {
    tapSound();
    if (mview) mview->chageChara();
}

void GestGateMain::clickYes() {
    tapSound();
    // One save at a time: a second tap while the first is under way would store the character twice.
    if (msaving || !mview || !mview->getChara() || !ManagerObject::connect) return;
    msaving = true;
    Parts::send(*this, CallLabel::SAVE_RANDOM_CHARA, {mview->getChara()}, [](bool, const Value&) {
        if (ManagerObject::view) ManagerObject::view->change(SceneLabel::TOWN, {});
    });
}

void GestGateMain::clickBack() {
    tapSound();
    if (ManagerObject::view) ManagerObject::view->change(SceneLabel::HOME, {});
}

void GestGateMain::clickButton(const std::string& label) {
    tapSound();
    if (ManagerObject::view) ManagerObject::view->change(label, {});
}

}  // namespace Rux2App::Town
