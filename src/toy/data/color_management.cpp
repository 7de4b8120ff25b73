/*
 * Keeps the palette table, swaps key tones for palette colours and packs colours into the toy's
 * 16-bit form. `init` parses the sheet into one shared static table, from which `GetColorPallet`
 * copies a row; that row is then passed to `GetNewColor` with the colour to swap. The 16-bit
 * conversion does not use the table.
 */
#include "toy/data/color_management.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/bytes.h"
#include "frame/model/format_error.h"

namespace Rux2App {
namespace {

using engine::Color;

constexpr Color tone(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

// The order is a contract: the tone at index i is replaced by column i of a palette row.
constexpr ColorManagement::Palette kBaseColors{tone(239, 239, 219), tone(217, 217, 197), tone(170, 170, 150),
                                               tone(144, 144, 125), tone(117, 117, 97),  tone(73, 73, 53),
                                               tone(53, 53, 33),    tone(31, 31, 11)};
constexpr int kPalettesPerVersion = 16;

std::vector<ColorManagement::Palette>& rows() {
    static std::vector<ColorManagement::Palette> palettes;
    return palettes;
}

// An empty cell is not an error but returns no colour, which tells `init` to use its fallback.
std::optional<Color> parseCell(const std::string& cell) {
    if (cell.empty()) return std::nullopt;
    const std::optional<engine::Bytes> rgb =
        cell.size() == 7 && cell[0] == '#' ? engine::fromHex(cell.substr(1)) : std::nullopt;
    if (!rgb) throw FormatError(fmt::format("palette colour is not #RRGGBB: {}", cell));
    return tone((*rgb)[0], (*rgb)[1], (*rgb)[2]);
}

// Rounds half to even, as the toy's own tools did.
int rounded(double value) {
    return int(std::nearbyint(value));
}

// Maps 0 to 255 onto 0 to `levels` - 1: with 32 levels, 255 gives 31 and 128 gives 15. Channel 0
// comes out as -1 after rounding, hence the lower bound.
int reduce(int channel, int levels) {
    return std::max(0, rounded((channel + 1) / 256.0 * levels - 1));
}

}  // namespace

void ColorManagement::init(const Entity_ColorPallete& cplist) {
    if (cplist.sheets.empty()) throw FormatError("palette sheet missing");
    std::vector<Palette> built;
    for (const Entity_ColorPallete::Param& row : cplist.sheets.front().list) {
        Palette palette;
        for (int column = 0; column < 8; ++column) {
            const std::optional<Color> colour = parseCell(row.colors[column]);
            // `i` is the row being built. Row 35 fills its gaps from row 3, which is already
            // complete because rows are added in order.
            const std::size_t i = built.size();
            palette[column] = colour                     ? *colour
                              : i >= kPalettesPerVersion ? built[i % kPalettesPerVersion][column]
                                                         : Color::white();
        }
        built.push_back(palette);
    }
    // Replaced only after all cells have parsed, so a bad cell leaves the old palettes in place.
    rows() = std::move(built);
}

ColorManagement::Palette ColorManagement::GetColorPallet(int pver, int pno) {
    const std::vector<Palette>& palettes = rows();
    if (palettes.empty()) {
        Palette white;
        white.fill(Color::white());
        return white;
    }
    // Another user's saved character may carry any numbers; those outside the table get the first row.
    const std::int64_t row = std::int64_t(pno) + std::int64_t(pver) * kPalettesPerVersion;
    // The sum is 64-bit so that extreme numbers cannot overflow before this range check. Version 2
    // with number 3 reads row 35.
    return row >= 0 && row < std::int64_t(palettes.size()) ? palettes[std::size_t(row)] : palettes[0];
}

Color ColorManagement::GetNewColor(const Palette& colors, Color color) {
    for (std::size_t i = 0; i < kBaseColors.size(); ++i)
        if (kBaseColors[i] == color) return colors[i];
    return color;
}

std::uint16_t ColorManagement::color24To16bit(Color c24bit) {
    const int r = reduce(rounded(c24bit.r * 255.0), 32);
    const int g = reduce(rounded(c24bit.g * 255.0), 64);
    const int b = reduce(rounded(c24bit.b * 255.0), 32);
    // White packs to 0xFFFF and pure red to 0x001F.
    return std::uint16_t(b << 11 | g << 5 | r);
}

bool ColorManagement::CheckColorTruncate(Color c1, Color c2) {
    // Keeps the top two bits of blue, the top four of green and the top two of red.
    constexpr std::uint16_t kMask = 0xC798;
    return (color24To16bit(c1) & kMask) == (color24To16bit(c2) & kMask);
}

std::string ColorManagement::padzero(std::string_view n, int num) {
    std::string padded(n);
    if (int(padded.size()) < num) padded.insert(0, std::size_t(num) - padded.size(), '0');
    return padded;
}

const ColorManagement::Palette& ColorManagement::basecolors() {
    return kBaseColors;
}
// Refers to the live table, so references to its rows do not survive another `init`.
const std::vector<ColorManagement::Palette>& ColorManagement::mclist() {
    return rows();
}

}  // namespace Rux2App
