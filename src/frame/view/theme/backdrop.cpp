/*
 * Paints four sceneries in code and puts them behind or over a canvas as an image. Each painter
 * works from back to front on a raster whose y grows upwards, so later shapes cover earlier ones.
 * A picture is drawn on first request, then kept for the life of the program and shared by every
 * node that shows it. The node is fitted so that it fills its parent, with whatever sticks out
 * lying beyond the edges.
 */
#include <cstdint>
#include <map>
#include <mutex>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/raster.h"

namespace Rux2App::theme {
namespace {

using engine::Color;

// Half the canvas's units: the scenery is soft, and drawing it costs a quarter as much. Wide enough for 21:9.
constexpr int width = 1200, height = 512;

/// The same scattering on every start, whatever the game's dice do.
class Scatter {
public:
    float next(float min, float max) {
        // The unsigned product wraps round by design. The top 24 bits, as many as a float holds
        // exactly, become a fraction from 0 to just under 1.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return min + (max - min) * float(state_ >> 40) / float(1 << 24);
    }

private:
    std::uint64_t state_ = 0x6e75766c6574ull;
};

void cloud(Raster& raster, engine::Vec2 at, float size) {
    const Color white = palette::white.withAlpha(0.95f);
    // A flat base with two discs on it, all in proportion to `size`: at 60 the base is 132 wide
    // and 36 high, with discs of radius 27 and 36.
    raster.roundedBox({{at.x - size * 1.1f, at.y - size * 0.35f}, {at.x + size * 1.1f, at.y + size * 0.25f}},
                      size * 0.3f, white);
    raster.disc({at.x - size * 0.45f, at.y + size * 0.2f}, size * 0.45f, white);
    raster.disc({at.x + size * 0.25f, at.y + size * 0.35f}, size * 0.6f, white);
}

/// A low round hill whose top stands at `top`.
void hill(Raster& raster, float centreX, float top, float radius, Color color) {
    // The centre lies a full radius below the top, mostly far under the picture: a top of 250 with
    // radius 700 puts it at -450, and only a shallow cap shows.
    raster.disc({centreX, top - radius}, radius, color);
}

void flowers(Raster& raster, Scatter& scatter, float ceiling, int count) {
    const Color petals[] = {palette::white, palette::pink, palette::lighter(palette::pink, 0.4f), palette::sun};
    for (int i = 0; i < count; ++i) {
        // Values inside braces are evaluated from left to right, so x always takes the first
        // number and y the second. Adding or moving a draw shifts all the flowers after it.
        const engine::Vec2 at{scatter.next(8, width - 8), scatter.next(6, ceiling)};
        // Flowers lower in the picture are larger, as if nearer: 3.5 at the ceiling, about 6.4 at
        // y = 6 under a ceiling of 150.
        const float size = 3.5f + (ceiling - at.y) / ceiling * 3;
        // Cutting off the fraction gives 0 to 3, one for each petal colour; the upper limit must
        // follow the length of the list.
        const Color petal = petals[int(scatter.next(0, 3.99f))];
        for (int p = 0; p < 5; ++p) {
            const float angle = float(p) * 2 * engine::kPi / 5;
            raster.disc(at + engine::Vec2(std::cos(angle), std::sin(angle)) * size, size * 0.75f, petal);
        }
        raster.disc(at, size * 0.6f, palette::sun);
    }
}

void meadow(Raster& raster) {
    Scatter scatter;
    raster.verticalGradient(Color::hex(0xdff3fb), Color::hex(0x94d3f5));
    cloud(raster, {260, 440}, 60);
    cloud(raster, {760, 455}, 48);
    cloud(raster, {1060, 400}, 40);
    cloud(raster, {80, 330}, 34);
    hill(raster, 250, 250, 700, Color::hex(0xc6ecd6));
    hill(raster, 1050, 270, 600, Color::hex(0xbfe9d0));
    hill(raster, 620, 175, 1400, Color::hex(0xa6e39b));
    flowers(raster, scatter, 150, 90);
}

void sunset(Raster& raster) {
    Scatter scatter;
    raster.verticalGradient(Color::hex(0xffd2b8), Color::hex(0xc6a8f0));
    raster.disc({880, 300}, 90, palette::lighter(palette::sun, 0.3f).withAlpha(0.9f));
    cloud(raster, {300, 420}, 54);
    cloud(raster, {1040, 440}, 40);
    hill(raster, 300, 230, 650, Color::hex(0xf3b6c8));
    hill(raster, 1000, 250, 620, Color::hex(0xe9a9c9));
    hill(raster, 600, 160, 1400, Color::hex(0xf6c7a3));
    flowers(raster, scatter, 130, 60);
}

void indoor(Raster& raster) {
    raster.verticalGradient(palette::cream, palette::cream);
    const Color stripe = palette::lighter(palette::pink, 0.72f);
    for (int x = 0; x < width; x += 64) raster.roundedBox({{float(x), 150}, {float(x) + 30, float(height)}}, 0, stripe);
    raster.roundedBox({{0, 0}, {float(width), 150}}, 0, Color::hex(0xf0c49b));
    for (int x = 0; x < width; x += 150)
        raster.roundedBox({{float(x), 0}, {float(x) + 3, 150}}, 0, Color::hex(0xd9a47c));
    // Drawn last, from 146 to 162, to cover the seam at 150 where wall stripes and floor meet.
    raster.roundedBox({{0, 146}, {float(width), 162}}, 0, palette::lighter(palette::peach, 0.2f));
}

void night(Raster& raster) {
    Scatter scatter;
    raster.verticalGradient(Color::hex(0x4b5fa8), Color::hex(0x1d2456));
    for (int i = 0; i < 90; ++i) {
        raster.disc({scatter.next(0, width), scatter.next(150, height)}, scatter.next(1, 2.6f),
                    palette::lighter(palette::sun, 0.6f));
    }
    raster.disc({960, 420}, 46, palette::lighter(palette::sun, 0.5f));
    // A disc in a colour near the sky's, 25 to the right and 15 up, hides most of the moon and
    // leaves a crescent at its lower left.
    raster.disc({985, 435}, 40, Color::hex(0x2a3470));
    hill(raster, 600, 150, 1400, Color::hex(0x3c6a78));
}

engine::SpritePtr picture(Scenery scenery) {
    static std::mutex guard;
    static std::map<Scenery, engine::SpritePtr> made;
    // Held while drawing too, so two threads asking for the same scenery cannot both paint it; the
    // second waits and gets the finished sprite.
    const std::scoped_lock lock(guard);
    auto& sprite = made[scenery];
    if (sprite) return sprite;
    Raster raster(width, height);
    switch (scenery) {
        case Scenery::Meadow: meadow(raster); break;
        case Scenery::Sunset: sunset(raster); break;
        case Scenery::Indoor: indoor(raster); break;
        case Scenery::Night: night(raster); break;
    }
    sprite = engine::Sprite::of(raster.texture());
    return sprite;
}

}  // namespace

engine::Node& backdrop(engine::Node& canvas, Scenery scenery) {
    engine::Node& node = group(canvas, "Backdrop");
    node.setAsFirstSibling();
    auto& fitter = node.add<engine::AspectRatioFitter>();
    // The picture keeps its shape of 1200 / 512, about 2.34, and grows until both sides are
    // covered: in a parent 1920 by 1080 it is about 2531 wide, and the sides are cut evenly if it
    // is centred.
    fitter.mode = engine::AspectRatioFitter::Mode::EnvelopeParent;
    fitter.aspectRatio = float(width) / float(height);
    // Taps pass through the scenery to whatever else would take them.
    node.add<engine::Image>(picture(scenery)).raycastTarget = false;
    return node;
}

// The same node as a backdrop, but it catches taps, so they do not reach what lies beneath. It too
// is placed first among its siblings, so the parent's other children are drawn over it.
engine::Node& cover(engine::Node& parent, Scenery scenery) {
    engine::Node& node = backdrop(parent, scenery);
    node.setName("Cover");
    node.get<engine::Image>()->raycastTarget = true;
    return node;
}

}  // namespace Rux2App::theme
