#pragma once

#include "engine/core/bytes.h"
#include "engine/draw/sprite.h"

namespace engine {

/// The sprite's whole texture as a PNG file. Pivot, pixels per unit, border and filter ride in a text chunk.
Bytes encodePng(const Sprite& sprite);

/// Null for anything but a PNG file of a sane size. A file without our text chunk gets a sprite's defaults.
std::shared_ptr<Sprite> decodePng(ByteView file);
/// Whether the file carries our text chunk, that is, was saved as a sprite rather than as a plain texture.
bool hasSpriteSettings(ByteView file);

}  // namespace engine
