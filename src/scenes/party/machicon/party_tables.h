#pragma once

#include <array>

#include "engine/core/math.h"

/// The fixed places and timings of the party floor, by member slot (0 to 3 the men, 4 to 7 the women).
namespace Rux2App::MachiCon::tables {

using engine::Vec2;

/// Where everybody waits before walking in: below the floor, out of sight.
inline constexpr Vec2 offstage{0, -420};
/// Centre stage, where each member is introduced.
inline constexpr Vec2 centreStage{0, 0};

/// The line-up after the introductions.
inline constexpr std::array<Vec2, 8> lineUp{
    {{90, -200}, {175, -180}, {260, -160}, {345, -140}, {-90, -200}, {-175, -180}, {-260, -160}, {-345, -140}}};

/// Where each free walk starts.
inline constexpr std::array<Vec2, 8> walkStart{
    {{90, -200}, {170, -180}, {250, -160}, {330, -140}, {-90, -200}, {-170, -180}, {-250, -160}, {-330, -140}}};

/// The cake spots along the back and the sides of the floor.
inline constexpr std::array<Vec2, 8> cakeSpots{
    {{160, 105}, {-160, 105}, {230, 60}, {-230, 60}, {300, 15}, {-300, 15}, {370, -50}, {-370, -50}}};

/// The first table of each member in each of the four walk patterns; every table gets one man and one woman.
inline constexpr std::array<std::array<int, 8>, 4> walkPattern{
    {{0, 2, 3, 1, 3, 1, 0, 2}, {0, 2, 1, 3, 1, 3, 0, 2}, {2, 0, 3, 1, 3, 1, 2, 0}, {2, 0, 1, 3, 1, 3, 2, 0}}};
/// How many frames that first walk takes; a table's pair arrives together.
inline constexpr std::array<std::array<int, 8>, 4> walkFrames{{{160, 200, 300, 100, 300, 100, 160, 200},
                                                               {160, 200, 100, 300, 100, 300, 160, 200},
                                                               {160, 180, 100, 240, 100, 240, 160, 180},
                                                               {130, 180, 100, 240, 100, 240, 130, 180}}};

/// The confession line-up: the men on the right, the women on the left.
inline constexpr std::array<Vec2, 8> kokuhakuLineUp{
    {{200, 40}, {230, -40}, {260, -120}, {290, -200}, {-200, 40}, {-230, -40}, {-260, -120}, {-290, -200}}};

/// Where an accepted couple meets in front of the heart.
inline constexpr Vec2 coupleWoman{-45, -70}, coupleMan{45, -70};

// Stamp pictures, as indexes into the stamp list.
inline constexpr std::array<int, 5> introStampsMan{0, 2, 3, 4, 6}, introStampsWoman{0, 2, 3, 4, 5};
inline constexpr std::array<int, 5> confessionStamps{0, 2, 3, 4, 12};
inline constexpr std::array<int, 4> callStamps{0, 2, 3, 4};
inline constexpr std::array<int, 3> acceptStamps{0, 2, 3}, refuseStamps{1, 5, 7};

}  // namespace Rux2App::MachiCon::tables
