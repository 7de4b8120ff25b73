#include "frame/view/theme/skin.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "frame/view/theme/palette.h"

namespace Rux2App::theme::skin {
namespace {

using engine::Color;
using engine::Vec2;

/// Signed distance from a point to a rounded box: negative inside.
float roundedBoxDistance(Vec2 p, engine::Rect box, float radius) {
    const Vec2 centre = box.centre();
    const Vec2 half = box.size() * 0.5f;
    radius = std::min({radius, half.x, half.y});
    const Vec2 q{std::abs(p.x - centre.x) - (half.x - radius), std::abs(p.y - centre.y) - (half.y - radius)};
    const Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return engine::length(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

/// A picture being built shape by shape, each laid over the last with an antialiased edge.
class Canvas {
public:
    Canvas(int width, int height)
        : texture_(std::make_shared<engine::Texture>(width, height, engine::Filter::Smooth)) {}

    void fill(engine::Rect box, float radius, Color color) {
        auto pixels = texture_->edit();
        const int width = texture_->width();
        for (int y = 0; y < texture_->height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const float coverage =
                    std::clamp(0.5f - roundedBoxDistance({x + 0.5f, y + 0.5f}, box, radius), 0.f, 1.f);
                if (coverage > 0) blend(pixels[std::size_t(y) * width + x], color, coverage * color.a);
            }
        }
    }
    /// A shape in `color` with an ink rim of the given width.
    void outlined(engine::Rect box, float radius, float outline, Color color) {
        fill(box, radius + outline, palette::ink);
        fill({box.min + Vec2(outline), box.max - Vec2(outline)}, radius, color);
    }
    std::shared_ptr<engine::Texture> texture() { return texture_; }

private:
    static void blend(engine::Color32& pixel, Color color, float alpha) {
        const Color below = Color::from(pixel);
        const float out = alpha + below.a * (1 - alpha);
        if (out <= 0) return;
        const auto mix = [&](float top, float bottom) { return (top * alpha + bottom * below.a * (1 - alpha)) / out; };
        pixel = Color{mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), out}.bytes();
    }

    std::shared_ptr<engine::Texture> texture_;
};

engine::SpritePtr sliced(Canvas& canvas, engine::Edges border) {
    auto sprite = engine::Sprite::of(canvas.texture());
    sprite->border = border;
    return sprite;
}

/// Pictures are made once per look and shared, since every screen asks for the same few.
template <class Make>
engine::SpritePtr cached(const std::string& key, Make make) {
    static std::mutex guard;
    static std::map<std::string, engine::SpritePtr> made;
    const std::scoped_lock lock(guard);
    auto& sprite = made[key];
    if (!sprite) sprite = make();
    return sprite;
}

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
    Canvas canvas(width, height);
    const float w = float(width), h = float(height);
    const float sink = sunk ? face.lip * 0.75f : 0;

    canvas.outlined({{0, 0}, {w, h - face.lip - sink}}, face.radius, face.outline, palette::darker(face.fill, 0.28f));
    const engine::Rect top{{0, face.lip - sink}, {w, h - sink}};
    canvas.outlined(top, face.radius, face.outline, sunk ? palette::darker(face.fill, 0.06f) : face.fill);
    if (face.shine) {
        const float band = std::min(face.radius * 0.45f, 20.f);
        const float inset = face.outline + face.radius * 0.45f;
        const float upper = top.max.y - face.outline - 5;
        canvas.fill({{inset, upper - band}, {w - inset, upper}}, band * 0.5f,
                    palette::lighter(face.fill, 0.45f).withAlpha(0.75f));
    }
    return sliced(canvas, {corner, corner + face.lip, corner, corner});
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
        Canvas canvas(size, size);
        if (outline > 0) {
            canvas.outlined({{0, 0}, {float(size), float(size)}}, radius, outline, fill);
        } else {
            canvas.fill({{0, 0}, {float(size), float(size)}}, radius, fill);
        }
        return sliced(canvas, engine::Edges::all(corner));
    });
}

engine::SpritePtr shadow() {
    return cached("shadow", [] {
        Canvas canvas(96, 32);
        canvas.fill({{2, 2}, {94, 30}}, 14, palette::ink.withAlpha(0.22f));
        return sliced(canvas, {});
    });
}

}  // namespace Rux2App::theme::skin
