#pragma once

#include <array>
#include <span>

#include "frame/namespaces.h"

namespace Rux2App::Lib::View {

/// One frame of a character motion: the picture number of each of the five layers (base, face, head piece,
/// clothes, accessory), 0 for none.
using MotionFrame = std::array<int, 5>;

/// One motion: its label and its frames in play order.
struct MotionRow {
    const char* label;
    std::span<const MotionFrame> frames;
};

/// The motions a character has at growth stage `grow` (1 to 4, grown-ups from 4 on). A character drawn whole
/// (`whole`) shows only its base layer, in the poses of the grown-up table.
std::span<const MotionRow> motionTable(int grow, bool whole);

}  // namespace Rux2App::Lib::View
