/*
 * Starts a routine on the owner that waits for a character or pet to be drawn and then plays its
 * idle motion.
 */
#include "scenes/home/profile/chara_show.h"

#include "frame/view/chara/motion_label.h"

namespace Rux2App::Profile {

using namespace engine;

namespace {

template <class View, class Data>
Routine<> idleOnceDrawn(Handle<View> view, Data data, bool idles) {
    co_await view->init(std::move(data));
    // The view may have gone during the wait, so it is checked again.
    if (idles && view && view->ready()) view->gotoAndPlay(Model::MotionLabel::IDLE);
}

}  // namespace

void showChara(Component& owner, Handle<View::CharaBehaviour> view, Model::NuvCharaPtr chara) {
    if (!view || !chara) return;
    // Read before `chara` is moved from.
    const bool egg = chara->IsNuvego();
    owner.startRoutine(idleOnceDrawn(view, std::move(chara), !egg));
}

void showPet(Component& owner, Handle<View::PetBehaviour> view, Model::NuvPetPtr pet) {
    if (!view || !pet) return;
    owner.startRoutine(idleOnceDrawn(view, std::move(pet), true));
}

}  // namespace Rux2App::Profile
