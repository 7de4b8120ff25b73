/*
 * Converts tone images to pictures and pictures to PNG bytes. toPicture writes key tones and can
 * add coloured markers with key pixels in the top row, while toColours applies a real palette and
 * leaves markers out. pngOf takes a finished picture of either kind and hands it to the engine's
 * encoder as a sprite.
 */
#include "content/builder/pictures.h"

#include "engine/draw/png.h"
#include "engine/draw/sprite.h"

namespace content {
namespace {

QRgb rgbaOf(engine::Color32 c) {
    return qRgba(c.r, c.g, c.b, c.a);
}

}  // namespace

QImage toPicture(const ToneImage& tones, KeyPixels keys) {
    QImage picture(tones.width(), tones.height(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < tones.height(); ++y) {
        for (int x = 0; x < tones.width(); ++x) {
            if (tones.at(x, y) != kEmpty) picture.setPixel(x, y, rgbaOf(kKeyTones[tones.at(x, y)]));
        }
    }
    if (keys == KeyPixels::None || !tones.hasMarkers()) {
        // Without markers there is nothing to restore, but the four key positions are still
        // cleared so that no artwork is left in them.
        for (int x = 0; x < 4 && keys != KeyPixels::None; ++x) picture.setPixel(x, 0, 0);
        return picture;
    }
    // Reads the tones rather than the picture, so pixels already overwritten by a key or marker
    // cannot affect the result. An empty spot yields a fully transparent colour.
    const auto under = [&](Marker marker) {
        const auto [x, y] = tones.marker(marker);
        return tones.at(x, y) == kEmpty ? QRgb(0) : rgbaOf(kKeyTones[tones.at(x, y)]);
    };
    const auto markAt = [&](Marker marker, QRgb colour) {
        const auto [x, y] = tones.marker(marker);
        picture.setPixel(x, y, colour);
    };
    picture.setPixel(0, 0, 0);
    if (keys == KeyPixels::Part) {
        picture.setPixel(1, 0, under(Marker::Head));
        picture.setPixel(2, 0, under(Marker::Face));
        picture.setPixel(3, 0, under(Marker::Body));
        markAt(Marker::Head, qRgba(255, 0, 0, 255));
        markAt(Marker::Face, qRgba(255, 255, 0, 255));
        markAt(Marker::Body, qRgba(0, 0, 255, 255));
    } else {
        picture.setPixel(1, 0, 0);
        picture.setPixel(2, 0, under(Marker::Face));
        markAt(Marker::Face, qRgba(255, 255, 0, 255));
    }
    return picture;
}

QImage toColours(const ToneImage& tones, const std::array<QRgb, 8>& palette) {
    QImage picture(tones.width(), tones.height(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < tones.height(); ++y) {
        for (int x = 0; x < tones.width(); ++x) {
            if (tones.at(x, y) != kEmpty) picture.setPixel(x, y, palette[tones.at(x, y)]);
        }
    }
    return picture;
}

engine::Bytes pngOf(const QImage& picture, engine::Vec2 pivot, float pixelsPerUnit, engine::Filter filter) {
    // Fixes the byte order at R, G, B, A on every machine, which the cast to Color32 below relies
    // on.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    auto texture = std::make_shared<engine::Texture>(rgba.width(), rgba.height(), filter);
    const auto pixels = texture->edit();
    for (int y = 0; y < rgba.height(); ++y) {
        // the texture's row 0 is the picture's bottom row
        const auto* row = reinterpret_cast<const engine::Color32*>(rgba.constScanLine(rgba.height() - 1 - y));
        std::copy(row, row + rgba.width(), pixels.begin() + std::ptrdiff_t(y) * rgba.width());
    }
    return engine::encodePng(*engine::Sprite::of(std::move(texture), pivot, pixelsPerUnit));
}

}  // namespace content
