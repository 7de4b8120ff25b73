#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "frame/model/characters.h"
#include "frame/model/pet.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/pet_behaviour.h"

namespace Rux2App::Profile {

/// Draws the character, then lets it idle; an egg only shows. The waiting belongs to `owner`, so that it ends with the
/// window that shows the character.
void showChara(engine::Component& owner, engine::Handle<View::CharaBehaviour> view, Model::NuvCharaPtr chara);
/// The same for a companion pet.
void showPet(engine::Component& owner, engine::Handle<View::PetBehaviour> view, Model::NuvPetPtr pet);

}  // namespace Rux2App::Profile
