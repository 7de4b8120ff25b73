#pragma once

#include <QImage>

#include "content/builder/tone_image.h"
#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "engine/draw/texture.h"

/// Turning our drawings into the PNG files that packages carry.
namespace content {

/// The eight key tones that the app replaces by a palette's colours, lightest first.
inline constexpr engine::Color32 kKeyTones[8] = {{239, 239, 219, 255}, {217, 217, 197, 255}, {170, 170, 150, 255},
                                                 {144, 144, 125, 255}, {117, 117, 97, 255},  {73, 73, 53, 255},
                                                 {53, 53, 33, 255},    {31, 31, 11, 255}};

/// The layout of the key pixels at the start of a part's top row.
enum class KeyPixels {
    /// Transparent key, then the colours that take the places of the head, face and body markers.
    Part,
    /// Transparent key, a free pixel, then the colour under the face marker.
    Pet,
    None,
};

/// A part in key tones as a top-down picture; with `KeyPixels::Part` or `Pet` the base's markers are drawn in pure
/// red, yellow and blue, and the key pixels say what lies beneath them.
QImage toPicture(const ToneImage& tones, KeyPixels keys);
/// Tones to colours, for previews: tone i takes `palette[i]`.
QImage toColours(const ToneImage& tones, const std::array<QRgb, 8>& palette);

/// A PNG file of a top-down picture, with the placement that the engine's sprites read. Pixel art keeps its pixels
/// crisp; smooth scenery asks for `Filter::Smooth`.
engine::Bytes pngOf(const QImage& picture, engine::Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 1,
                    engine::Filter filter = engine::Filter::Point);

}  // namespace content
