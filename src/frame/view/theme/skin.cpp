/*
 * Builds the theme's pictures on demand: a public function forms a text key from the look it is
 * asked for, cached() returns the sprite stored under it or runs the drawing lambda, and sliced()
 * adds the borders. Sprites stay stored for the rest of the program, so each new combination of
 * colour and size adds one.
 */
#include "frame/view/theme/skin.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "frame/view/theme/palette.h"
#include "frame/view/theme/raster.h"

namespace Rux2App::theme::skin {
namespace {

using engine::Vec2;

engine::SpritePtr sliced(const Raster& raster, engine::Edges border) {
    auto sprite = engine::Sprite::of(raster.texture());
    sprite->border = border;
    return sprite;
}

/// Pictures are made once per look and shared, since every screen asks for the same few.
template <class Make>
engine::SpritePtr cached(const std::string& key, Make make) {
    // These statics belong to each instantiation, so every calling lambda has a map and lock of
    // its own. The lock is held while make() runs, so two threads cannot draw one picture twice,
    // and make() must not come back here through the same lambda.
    static std::mutex guard;
    static std::map<std::string, engine::SpritePtr> made;
    const std::scoped_lock lock(guard);
    auto& sprite = made[key];
    if (!sprite) sprite = make();
    return sprite;
}

// Every field that drawFace() reads must be in the key, or two different faces would share one
// picture.
std::string keyOf(const Face& face, bool sunk) {
    const auto c = face.fill.bytes();
    return fmt::format("face {} {} {} {} {} {} {} {} {}", c.r, c.g, c.b, c.a, face.radius, face.outline, face.lip,
                       face.shine, sunk);
}

engine::SpritePtr drawFace(const Face& face, bool sunk) {
    // The centre strip of a nine-slice is what stretches, so two pixels of it are enough.
    const float corner = face.radius + face.outline;
    const int width = int(std::ceil(corner * 2 + 2));
    const int height = int(std::ceil(corner * 2 + 2 + face.lip));
    Raster raster(width, height);
    const float w = float(width), h = float(height), o = face.outline;
    const float sink = sunk ? face.lip * 0.75f : 0;

    raster.outlinedBox({{o, o}, {w - o, h - face.lip - sink - o}}, face.radius, o, palette::darker(face.fill, 0.28f));
    // With radius 36, outline 6 and lip 10 the picture is 96 high: the face spans 16 to 90 at rest
    // and 8.5 to 82.5 when sunk, so it keeps its height of 74 and a quarter of the lip stays
    // visible.
    const engine::Rect top{{o, face.lip - sink + o}, {w - o, h - sink - o}};
    raster.outlinedBox(top, face.radius, o, sunk ? palette::darker(face.fill, 0.06f) : face.fill);
    if (face.shine) {
        const float band = std::min(face.radius * 0.45f, 20.f);
        const float inset = o + face.radius * 0.45f;
        const float upper = top.max.y - 5;
        raster.roundedBox({{inset, upper - band}, {w - inset, upper}}, band * 0.5f,
                          palette::lighter(face.fill, 0.45f).withAlpha(0.75f));
    }
    // The lip counts as border too, so it keeps its thickness when the face is stretched.
    return sliced(raster, {corner, corner + face.lip, corner, corner});
}

}  // namespace

engine::SpritePtr raised(const Face& face) {
    return cached(keyOf(face, false), [&] { return drawFace(face, false); });
}

engine::SpritePtr pressed(const Face& face) {
    return cached(keyOf(face, true), [&] { return drawFace(face, true); });
}

engine::SpritePtr plate(engine::Color fill, float radius, float outline) {
    const auto c = fill.bytes();
    return cached(fmt::format("plate {} {} {} {} {} {}", c.r, c.g, c.b, c.a, radius, outline), [&] {
        const float corner = radius + outline;
        const int size = int(std::ceil(corner * 2 + 2));
        Raster raster(size, size);
        const engine::Rect inner{Vec2(outline), Vec2(float(size) - outline)};
        // Even with an outline of 0, outlinedBox() would lay ink under the fill and tint its soft
        // edge.
        if (outline > 0) {
            raster.outlinedBox(inner, radius, outline, fill);
        } else {
            raster.roundedBox(inner, radius, fill);
        }
        return sliced(raster, engine::Edges::all(corner));
    });
}

engine::SpritePtr shadow() {
    return cached("shadow", [] {
        Raster raster(96, 32);
        // The radius is half the box's height of 28, so both ends are half circles.
        raster.roundedBox({{2, 2}, {94, 30}}, 14, palette::ink.withAlpha(0.22f));
        return sliced(raster, {});
    });
}

}  // namespace Rux2App::theme::skin
