#pragma once

#include <array>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "frame/model/characters.h"
#include "frame/namespaces.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/pet_behaviour.h"

namespace Rux2App::Home {

/// The player's characters and pet standing before the house: each view draws its own once the scene has started and
/// then idles; an egg simply sits there until it hatches in the toy.
class CharaStage final : public engine::Component {
public:
    /// The two places, with the characters they show; an empty place shows nothing.
    std::array<engine::Handle<View::CharaBehaviour>, 2> views;
    std::array<NuvCharaPtr, 2> charas;
    engine::Handle<View::PetBehaviour> petView;
    NuvPetPtr pet;

protected:
    void start() override;

private:
    engine::Routine<> show(engine::Handle<View::CharaBehaviour> view, NuvCharaPtr chara);
    engine::Routine<> showPet(engine::Handle<View::PetBehaviour> view, NuvPetPtr shown);
};

}  // namespace Rux2App::Home
