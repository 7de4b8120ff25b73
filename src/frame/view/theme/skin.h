#pragma once

#include "engine/draw/sprite.h"

/// The pictures behind the theme kit's panels and buttons, drawn in code so that every tone and size stays crisp and
/// no art file is needed for them. Each is a nine-slice sprite at one pixel a unit; the same request shares one sprite.
namespace Rux2App::theme::skin {

struct Face {
    engine::Color fill;
    /// Corner radius in units; a radius of half the height makes a pill or a disc.
    float radius = 36;
    float outline = 6;
    /// The thickness of the darker base under the face; the face sinks onto it when pressed.
    float lip = 10;
    /// A paler band across the top of the face, as on a glossy sweet.
    bool shine = true;
};

/// A face resting on its lip.
engine::SpritePtr raised(const Face& face);
/// The same face sunk onto its lip.
engine::SpritePtr pressed(const Face& face);
/// A flat rounded shape with an outline, for badges, bubbles and text plates.
engine::SpritePtr plate(engine::Color fill, float radius, float outline);
/// A soft oval shadow that characters stand on.
engine::SpritePtr shadow();

}  // namespace Rux2App::theme::skin
