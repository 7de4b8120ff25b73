/*
 * Stores a sprite as a PNG and reads it back, with libpng handling the pixels and this code
 * handling one tEXt chunk directly after IHDR. That chunk holds eight numbers in a fixed order,
 * which the writer and the reader must share: pivot x and y, pixels per unit, left, bottom, right
 * and top border, and 1 for point filtering. A file without it decodes with default numbers, and
 * one that libpng rejects yields null.
 */
#include "engine/draw/png.h"

#include <png.h>

#include <array>
#include <stdexcept>

#include "engine/core/text.h"

namespace engine {
namespace {

// The explicit length keeps the zero byte that ends a tEXt keyword.
constexpr std::string_view kKeyword{"sprite\0", 7};
constexpr std::size_t kHeaderEnd = 33;   // the signature and the IHDR chunk
constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
constexpr unsigned kMaxSide = 8192, kMaxPixels = 1 << 24;

void appendBigEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
}

// libpng's simple interface spares us setjmp but knows no text, so our one chunk is placed and found by hand.
Bytes placementChunk(const Sprite& s) {
    const std::string body =
        fmt::format("tEXt{}{} {} {} {} {} {} {} {}", kKeyword, s.pivot.x, s.pivot.y, s.pixelsPerUnit, s.border.left,
                    s.border.bottom, s.border.right, s.border.top, int(s.texture->filter() == Filter::Point));
    Bytes chunk;
    // The length counts the data without the four type letters, while the checksum below covers
    // both.
    appendBigEndian(chunk, std::uint32_t(body.size() - 4));
    chunk.insert(chunk.end(), body.begin(), body.end());
    appendBigEndian(chunk, crc32(asBytes(body)));
    return chunk;
}

using Placement = std::array<float, 8>;

bool placed(ByteView file) {
    if (file.size() < kHeaderEnd + kChunkFrame) return false;
    const std::string_view chunk = asText(file.subspan(kHeaderEnd + 4));
    return chunk.starts_with("tEXt") && chunk.substr(4).starts_with(kKeyword);
}

Placement readPlacement(ByteView file) {
    Placement numbers{0.5f, 0.5f, 1};
    if (!placed(file)) return numbers;
    std::string_view chunk = asText(file.subspan(kHeaderEnd + 4));
    const std::size_t length = file[kHeaderEnd + 3];
    chunk = chunk.substr(4, length);
    if (chunk.size() < kKeyword.size()) return numbers;
    const auto words = text::split(chunk.substr(kKeyword.size()), ' ');
    for (std::size_t i = 0; i < std::min(words.size(), numbers.size()); ++i) {
        // A word that is missing or does not parse leaves the default in place.
        numbers[i] = text::toFloat(words[i]).value_or(numbers[i]);
    }
    return numbers;
}

}  // namespace

bool hasSpriteSettings(ByteView file) {
    return placed(file);
}

Bytes encodePng(const Sprite& sprite) {
    const Texture& texture = *sprite.texture;
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = unsigned(texture.width()),
                    .height = unsigned(texture.height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    // `size` goes in as the buffer's capacity and comes back as the bytes written. The negative
    // stride makes the texture's row 0 the bottom row, while a PNG starts at the top.
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, texture.pixels().data(), -4 * texture.width(),
                                   nullptr)) {
        throw std::runtime_error(image.message);
    }
    file.resize(size);
    const Bytes chunk = placementChunk(sprite);
    file.insert(file.begin() + kHeaderEnd, chunk.begin(), chunk.end());
    file.shrink_to_fit();
    return file;
}

std::shared_ptr<Sprite> decodePng(ByteView file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on the early returns too.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, &png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return nullptr;
    // With both sides at most 8192 the product is at most 2^26, so it cannot overflow; 4096 by
    // 4096 just passes.
    if (image.width > kMaxSide || image.height > kMaxSide || image.width * image.height > kMaxPixels) return nullptr;

    const auto [pivotX, pivotY, density, left, bottom, right, top, point] = readPlacement(file);
    auto texture = std::make_shared<Texture>(image.width, image.height, point != 0 ? Filter::Point : Filter::Smooth);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&image, nullptr, texture->edit().data(), -4 * texture->width(), nullptr)) return nullptr;

    auto sprite = Sprite::of(std::move(texture), {pivotX, pivotY}, density > 0 ? density : 1);
    sprite->border = {left, bottom, right, top};
    return sprite;
}

}  // namespace engine
