/*
 * Encodes a texture as the toy's palette bitmap: a six-byte header, the 16-bit colours, then the
 * palette indices. One pass over the pixels builds the palette and the index list together, and
 * the rows are then written in reverse order. A texture that breaks the size or colour limits
 * throws `FormatError`.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "frame/model/format_error.h"
#include "toy/data/byte_management.h"
#include "toy/data/color_management.h"

namespace Rux2App {
namespace {

// The toys take a transparent pixel as this green.
constexpr engine::Color32 kTransparent{0, 255, 0, 255};
constexpr int kMaxSide = 255, kMaxColours = 255, kNibbleColours = 16;

}  // namespace

engine::Bytes ByteManagement::GetNuvegoBmpBytes(const engine::Texture& texture) {
    const int width = texture.width(), height = texture.height();
    // Each side must fit its one-byte header field, and an even width lets a packed row end on a
    // whole byte.
    if (width > kMaxSide || height > kMaxSide || width % 2 != 0)
        throw FormatError(fmt::format("toy bitmap cannot be {}x{}", width, height));

    // The palette in order of first appearance, walking the rows from the bottom, as the texture stores them.
    std::vector<std::uint16_t> palette;
    std::vector<std::uint8_t> indices;
    for (engine::Color32 pixel : texture.pixels()) {
        if (pixel.a == 0) pixel = kTransparent;
        const std::uint16_t colour = ColorManagement::color24To16bit(engine::Color::from(pixel));
        auto found = std::ranges::find(palette, colour);
        if (found == palette.end()) {
            // Colours are counted after reduction to 16 bits, so shades that become equal share an
            // entry.
            if (palette.size() == kMaxColours) throw FormatError("toy bitmap has too many colours");
            engine::Log::info("new:{:02X}{:02X}{:02X}:{:02X}", pixel.r, pixel.g, pixel.b, colour);
            palette.push_back(colour);
            found = palette.end() - 1;
        }
        indices.push_back(std::uint8_t(found - palette.begin()));
    }

    const bool nibbles = palette.size() <= kNibbleColours;
    Bytes encoded;
    if (nibbles) {
        // The first pixel takes the low four bits: indices 3 and 10 give 0xA3.
        for (std::size_t i = 0; i + 1 < indices.size(); i += 2) encoded.push_back(indices[i] | indices[i + 1] << 4);
    } else {
        encoded = indices;
    }

    Bytes bitmap{std::uint8_t(width), std::uint8_t(height), std::uint8_t(palette.size()), 0, 1, 0xFF};
    // Colours go high byte first, unlike the packets' little-endian integers.
    for (const std::uint16_t colour : palette)
        bitmap.insert(bitmap.end(), {std::uint8_t(colour >> 8), std::uint8_t(colour)});
    // The toy wants the top row first.
    const std::size_t row = nibbles ? std::size_t(width / 2) : std::size_t(width);
    // A packed 4x2 image has rows of two bytes: bytes 2 and 3 go first, then 0 and 1. Without the
    // `row > 0` test a zero width would loop forever.
    for (std::size_t end = encoded.size(); row > 0 && end >= row; end -= row)
        bitmap.insert(bitmap.end(), encoded.begin() + std::ptrdiff_t(end - row), encoded.begin() + std::ptrdiff_t(end));
    return bitmap;
}

}  // namespace Rux2App
