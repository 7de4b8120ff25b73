#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "toy/data/sheets.h"

namespace Rux2App {

/// The characters' palettes. Part images are painted in eight key tones, and drawing swaps each for the colour of
/// the same place in the character's palette row (palette version × 16 + palette number).
class ColorManagement {
public:
    using Palette = std::array<engine::Color, 8>;

    ColorManagement() = delete;

    /// Rebuilds the palette rows from the first sheet, from empty. A cell that is neither empty nor "#RRGGBB"
    /// throws `FormatError`; an empty one takes the same palette number's colour of version 0 (white below 16).
    static void init(const Entity_ColorPallete& cplist);
    /// Row `pno` + `pver` × 16, or row 0 for a row that does not exist (and white before `init`).
    static Palette GetColorPallet(int pver, int pno);
    /// The palette's colour for a key tone, any other colour unchanged.
    static engine::Color GetNewColor(const Palette& colors, engine::Color color);
    /// The toy's 16-bit colour: blue in the top five bits, green in the middle six, red in the low five.
    static std::uint16_t color24To16bit(engine::Color c24bit);
    /// Whether two colours agree in the top bits of each channel (mask 0xC798). Nothing calls it.
    static bool CheckColorTruncate(engine::Color c1, engine::Color c2);
    /// `n` with zeros in front up to `num` characters.
    static std::string padzero(std::string_view n, int num);

    /// The eight key tones, lightest first.
    static const Palette& basecolors();
    static const std::vector<Palette>& mclist();
};

}  // namespace Rux2App
