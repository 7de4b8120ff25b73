#include "scenes/home/home/chara_stage.h"

#include "frame/view/chara/motion_label.h"

namespace Rux2App::Home {

void CharaStage::start() {
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i] && charas[i]) startRoutine(show(views[i], charas[i]));
    if (petView && pet) startRoutine(showPet(petView, pet));
}

Routine<> CharaStage::show(Handle<View::CharaBehaviour> view, NuvCharaPtr chara) {
    const bool egg = chara->IsNuvego();
    co_await view->init(std::move(chara));
    // An egg has no motions; a character whose pictures could not be had stays hidden rather than half drawn.
    if (!egg && view && view->ready()) view->gotoAndPlay(MotionLabel::IDLE);
}

Routine<> CharaStage::showPet(Handle<View::PetBehaviour> view, NuvPetPtr shown) {
    co_await view->init(std::move(shown));
    if (view && view->ready()) view->gotoAndPlay(MotionLabel::IDLE);
}

}  // namespace Rux2App::Home
