#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/pet_behaviour.h"

namespace Rux2App::Lib::View {

/// How a character, pet or avatar view is put into a scene.
struct ViewLook {
    /// In the interface (each layer an image) rather than in the world (each layer a sprite renderer).
    bool image = false;
    /// In the interface: the side of the square that one part picture fills, in canvas units. Whole multiples of
    /// 44 keep the pixels square and crisp.
    float size = 176;
    /// Shown in place of the layers while the character is an egg.
    engine::SpritePtr egg;
    /// A soft shadow under the feet.
    bool shadow = true;
};

/// A character view under `parent`: the view's own object (with the egg picture), "Shadow", and "Layers" with
/// "Layer0" to "Layer4". In the world one part picture is one unit high, standing on the object's origin.
CharaBehaviour& makeCharaView(engine::Node& parent, std::string name, const ViewLook& look = {});
/// A pet view: "Layers" with "Layer" (the body) and "Layer (1)" (the face).
PetBehaviour& makePetView(engine::Node& parent, std::string name, const ViewLook& look = {});
/// An avatar view: "Layers" with "Layer0" to "Layer5", hair behind first.
AvatarBehaviour& makeAvatarView(engine::Node& parent, std::string name, const ViewLook& look = {});

/// An interface picture that copies of a character view are painted into (see `UIFunction::NuvletImageMove`):
/// "CharaImg" with "Layers/Layer0" to "Layers/Layer4". `size` as in `ViewLook`; `viewSize` is that of the views it
/// copies, when they are of another size (0: the same).
engine::Node& makeCharaImage(engine::Node& parent, float size = 176, const std::string& prefix = "",
                             float viewSize = 0);
/// The same for a pet: "PetImg" with "Layers/Layer" and "Layers/Layer (1)".
engine::Node& makePetImage(engine::Node& parent, float size = 176, const std::string& prefix = "", float viewSize = 0);

/// The soft shadow that the views stand on: a blurred oval, shared by every view.
engine::SpritePtr shadowSprite();

}  // namespace Rux2App::Lib::View
