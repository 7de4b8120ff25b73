#pragma once

#include "engine/draw/sprite.h"

/// The app's own mascots in crisp pixel art, drawn from small grids in code, for the screens that come before any
/// character has been loaded: the title and the waiting view.
namespace Rux2App::theme::mascots {

enum class Mascot {
    /// A cream rabbit in a pink dress.
    Bunny,
    /// A round sky-blue sprout in yellow.
    Sprout,
    /// A mint bear cub in peach.
    Cub,
};

/// The mascot's sprite, pivoted at its feet, one texture pixel a unit: scale its node to size it.
engine::SpritePtr sprite(Mascot mascot);

}  // namespace Rux2App::theme::mascots
