#pragma once

#include <vector>

#include "engine/draw/sprite.h"

/// The party's pictures, drawn in code: the hall, the curtain, the tables, hearts, the host's faces, stamps and
/// the countdown's digits. Each is made once and shared.
namespace Rux2App::MachiCon::art {

/// The party hall behind the floor: wallpaper, spotlights, bunting and the wooden stage.
engine::SpritePtr hall();
/// The stage curtain, its folds hanging to a golden fringe at the bottom edge.
engine::SpritePtr curtain();
/// A round party table with a cake on it, its foot at the bottom.
engine::SpritePtr table();
/// A glossy heart; a broken one when `broken`.
engine::SpritePtr heart(bool broken = false);
/// The host's faces; entries 2 to 9 are the faces the host shows, 0 and 1 repeat the plain one.
const std::vector<engine::SpritePtr>& hostFaces();
/// Round stickers that stand for a line when a player cannot read the words.
const std::vector<engine::SpritePtr>& stamps();
/// The countdown's digits, index = seconds left, 0 to 10.
const std::vector<engine::SpritePtr>& countdownDigits();
/// The round numbers: entry 0 shows 1, entry 1 shows 2.
const std::vector<engine::SpritePtr>& roundDigits();
/// The clock's face, a disc that fills round as the second runs.
engine::SpritePtr clockRing();
/// A five-pointed star.
engine::SpritePtr star();
/// The jagged burst behind a rival who steps in.
engine::SpritePtr burst();
/// A ring of marquee bulbs, lit or dark.
engine::SpritePtr bulbs(bool lit);

}  // namespace Rux2App::MachiCon::art
