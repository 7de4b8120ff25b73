/*
 * Paints a house between two trees into a raster once, on the first call, and hands the same
 * sprite to every caller. Shapes are laid down back to front, so a later one hides what it
 * overlaps: trees, wall, roof, windows, door, sign. Coordinates are pixels, with y growing
 * upwards.
 */
#include "scenes/home/home/home_scenery.h"

#include <array>

#include "frame/view/theme/palette.h"
#include "frame/view/theme/raster.h"

namespace Rux2App::Home {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace palette = theme::palette;

constexpr int width = 760, height = 460;
constexpr float ink = 5;

// For a crown of 62 on a foot at y 40 the trunk ends at 40 + 86.8 = 126.8, just under the crown's
// centre at 129.9, so the crown drawn over it hides the trunk's top edge.
void tree(theme::Raster& raster, Vec2 foot, float crown, Color leaves) {
    raster.outlinedBox({{foot.x - 11, foot.y}, {foot.x + 11, foot.y + crown * 1.4f}}, 6, ink, Color::hex(0x9a6a4f));
    const Vec2 centre{foot.x, foot.y + crown * 1.45f};
    raster.disc(centre, crown + ink, palette::ink);
    raster.disc(centre, crown, leaves);
    raster.disc(centre + Vec2{-crown * 0.35f, crown * 0.4f}, crown * 0.28f, palette::lighter(leaves, 0.45f));
}

void window(theme::Raster& raster, Vec2 centre) {
    raster.outlinedBox(Rect::centred(centre, {62, 66}), 12, ink, Color::hex(0xb4e0fa));
    raster.outlinedBox(Rect::centred(centre - Vec2{0, 40}, {84, 14}), 7, ink * 0.8f, palette::mint);
}

}  // namespace

engine::SpritePtr houseScenery() {
    static const engine::SpritePtr made = [] {
        theme::Raster raster(width, height);
        tree(raster, {70, 40}, 62, palette::mint);
        tree(raster, {690, 40}, 54, palette::pink);

        const Color wall = Color::hex(0xffe6ee);
        raster.outlinedBox({{170, 30}, {590, 262}}, 10, ink, wall);
        const std::array<Vec2, 4> roof{Vec2{130, 262}, Vec2{630, 262}, Vec2{550, 404}, Vec2{210, 404}};
        raster.outlinedPolygon(roof, ink, palette::pink);
        raster.roundedBox({{232, 372}, {528, 390}}, 9, palette::lighter(palette::pink, 0.45f));

        window(raster, {255, 170});
        window(raster, {505, 170});
        // The door, round at the top, with its knob.
        raster.outlinedBox({{332, 30}, {428, 150}}, 12, ink, Color::hex(0xf08fb0));
        raster.disc({380, 150}, 48 + ink, palette::ink);
        raster.disc({380, 150}, 48, Color::hex(0xf08fb0));
        // Repaints the door without an outline, because the lower half of the arch's ink ring,
        // between radius 48 and 53, would otherwise cross the door as a dark arc. The knob has to
        // follow this step.
        raster.roundedBox({{332, 30}, {428, 150}}, 0, Color::hex(0xf08fb0));
        raster.disc({410, 92}, 7, palette::sun);
        // The sign over the door; the house's picture is painted onto it.
        raster.disc({380, 318}, 56 + ink, palette::ink);
        raster.disc({380, 318}, 56, palette::cream);
        return engine::Sprite::of(raster.texture());
    }();
    return made;
}

}  // namespace Rux2App::Home
