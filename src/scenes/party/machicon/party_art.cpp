/*
 * Makes the party's pictures in code instead of loading them. The shape helpers at the top put
 * polygons and discs on a `Raster`, and the public functions stack them from back to front, since
 * later shapes cover earlier ones; y grows upwards from the lower edge. Every picture is made on
 * the first call and kept in a function-local static, so later calls hand out the same sprites. In
 * the functions that return lists, the position has a meaning: `Message` picks the host's faces by
 * number.
 */
#include "scenes/party/machicon/party_art.h"

#include <array>
#include <cmath>
#include <numbers>

#include "frame/view/theme/digit_art.h"
#include "frame/view/theme/palette.h"
#include "frame/view/theme/raster.h"

namespace Rux2App::MachiCon::art {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using theme::Raster;
namespace palette = theme::palette;

// The width of an outline in raster pixels; its colour is the separate `palette::ink`.
constexpr float ink = 5;
constexpr float pi = std::numbers::pi_v<float>;

// The default pivot is the picture's centre. The curtain and the table pass {0.5, 0}, the middle
// of the lower edge, so their position is that of the hem or the foot.
engine::SpritePtr spriteOf(const Raster& raster, Vec2 pivot = {0.5f, 0.5f}) {
    return engine::Sprite::of(raster.texture(), pivot);
}

// The corners run anticlockwise from the right-hand side in even steps of angle, 9 degrees for the
// default 40, and are then stretched by the two radii; equal radii give a circle.
std::vector<Vec2> ellipse(Vec2 centre, Vec2 radius, int corners = 40) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 2 * pi * float(i) / float(corners);
        points.push_back(centre + Vec2{std::cos(a) * radius.x, std::sin(a) * radius.y});
    }
    return points;
}

// An outline of 0 takes the plain polygon, which is how highlights, shading and soft light are
// painted without a border.
void oval(Raster& raster, Vec2 centre, Vec2 radius, Color color, float outline = 0) {
    const auto points = ellipse(centre, radius);
    if (outline > 0)
        raster.outlinedPolygon(points, outline, color);
    else
        raster.polygon(points, color);
}

/// A heart whose point is at `bottom`, `size` across.
void heartShape(Raster& raster, Vec2 centre, float size, Color color, float outline) {
    // Two discs form the lobes, and a four-cornered polygon fills the space between them and runs
    // down to the tip. For a size of 100, `r` is 28, the lobes sit 26.6 to each side and 15.4 up,
    // and the tip is 50 below the centre.
    const float r = size * 0.28f;
    const Vec2 left = centre + Vec2{-r * 0.95f, r * 0.55f}, right = centre + Vec2{r * 0.95f, r * 0.55f};
    const std::array<Vec2, 4> point{left + Vec2{-r * 0.98f, -r * 0.2f}, centre + Vec2{0, -size * 0.5f},
                                    right + Vec2{r * 0.98f, -r * 0.2f}, centre + Vec2{0, r * 0.6f}};
    // The whole ink silhouette goes down before any colour. If the lobes and the point were
    // finished one at a time, the outline of a later part would cross the colour of an earlier
    // one.
    if (outline > 0) {
        raster.disc(left, r + outline, palette::ink);
        raster.disc(right, r + outline, palette::ink);
        raster.outlinedPolygon(point, outline, palette::ink);
    }
    raster.disc(left, r, color);
    raster.disc(right, r, color);
    raster.polygon(point, color);
}

void starShape(Raster& raster, Vec2 centre, float outer, Color color, float outline) {
    std::array<Vec2, 5> tips{};
    for (int i = 0; i < 5; ++i) {
        const float a = pi / 2 + 2 * pi * float(i) / 5;
        tips[std::size_t(i)] = centre + Vec2{std::cos(a), std::sin(a)} * outer;
    }
    const float inner = outer * 0.45f;
    const auto arm = [&](int i, float grow, Color fill) {
        const float a = pi / 2 + 2 * pi * float(i) / 5;
        const float b1 = a - pi / 5, b2 = a + pi / 5;
        const std::array<Vec2, 4> kite{centre, centre + Vec2{std::cos(b1), std::sin(b1)} * (inner + grow),
                                       tips[std::size_t(i)] + Vec2{std::cos(a), std::sin(a)} * grow,
                                       centre + Vec2{std::cos(b2), std::sin(b2)} * (inner + grow)};
        raster.polygon(kite, fill);
    };
    // The grown ink arms go under the plain coloured ones, so a rim stays visible. An outline of 3
    // pushes the corners out by 4.8 along their spokes; measured square to the slanted edges, the
    // rim is narrower than that.
    if (outline > 0)
        for (int i = 0; i < 5; ++i) arm(i, outline * 1.6f, palette::ink);
    for (int i = 0; i < 5; ++i) arm(i, 0, color);
}

}  // namespace

engine::SpritePtr hall() {
    static const engine::SpritePtr made = [] {
        constexpr int w = 1000, h = 560;
        Raster raster(w, h);
        raster.verticalGradient(Color::hex(0x8e5f9e), Color::hex(0x5f3f78));
        // Wallpaper stripes.
        for (int x = 0; x < w; x += 60)
            raster.roundedBox({{float(x), 200}, {float(x) + 26, float(h)}}, 0, Color::hex(0xffffff, 0.06f));
        // Soft spotlights from the ceiling.
        for (const float x : {180.f, 500.f, 820.f}) {
            // The beam widens from 60 at the ceiling to 300 at y 180. The floor and its edge,
            // painted afterwards, reach up to y 226, so the flat lower end of the beam does not
            // show.
            const std::array<Vec2, 4> beam{Vec2{x - 30, float(h)}, Vec2{x + 30, float(h)}, Vec2{x + 150, 180},
                                           Vec2{x - 150, 180}};
            raster.polygon(beam, Color::hex(0xfff1c8, 0.13f));
            oval(raster, {x, 190}, {150, 26}, Color::hex(0xfff1c8, 0.16f));
        }
        // The wooden stage floor.
        raster.roundedBox({{0, 0}, {float(w), 215}}, 0, Color::hex(0xe7b27c));
        for (int y = 0; y < 215; y += 36)
            raster.roundedBox({{0, float(y)}, {float(w), float(y) + 3}}, 0, Color::hex(0xc98f5e));
        // The brown edge covers the upper end of the floor, and the ink line starts 2 pixels
        // inside it, so no gap opens between them.
        raster.roundedBox({{0, 206}, {float(w), 222}}, 0, Color::hex(0xb5784d));
        raster.roundedBox({{0, 220}, {float(w), 226}}, 0, palette::ink);
        // Bunting across the top.
        const Color flags[] = {palette::pink, palette::sun,   palette::mint,
                               palette::sky,  palette::lilac, palette::peach};
        for (int i = 0; i < 17; ++i) {
            const float x = 20 + float(i) * 60;
            // The phase repeats every four flags as 0, 0.25, 0.5 and 0.75, so the sag goes 0,
            // 12.7, 18, 12.7 and the string hangs in even swags.
            const float sag = 18 * std::sin(pi * std::fmod(float(i) / 4.f, 1.f));
            const std::array<Vec2, 3> flag{Vec2{x, h - 44 - sag}, Vec2{x + 44, h - 44 - sag},
                                           Vec2{x + 22, h - 100 - sag}};
            raster.outlinedPolygon(flag, 3, flags[i % 6]);
        }
        // Hearts floating on the wall.
        for (const auto& [x, y, s] : {std::tuple{90.f, 330.f, 40.f},
                                      {930.f, 360.f, 46.f},
                                      {300.f, 420.f, 28.f},
                                      {700.f, 410.f, 32.f},
                                      {560.f, 300.f, 22.f}})
            heartShape(raster, {x, y}, s, Color::hex(0xffb3cb, 0.55f), 0);
        return spriteOf(raster);
    }();
    return made;
}

engine::SpritePtr curtain() {
    static const engine::SpritePtr made = [] {
        constexpr int w = 1400, h = 560;
        Raster raster(w, h);
        const Color deep = Color::hex(0xd9476f), light = Color::hex(0xf2789a);
        // Opaque to its lower edge, so that nothing behind it needs drawing while it is down.
        raster.roundedBox({{0, 0}, {float(w), float(h)}}, 0, deep);
        // Folds: pale bands with darker creases between them.
        for (int x = 0; x < w; x += 100) {
            // The pattern repeats every 100 pixels with a band 44 wide and a crease 10 wide. Both
            // start at y 36, where the fringe, painted later over y 30 to 62, hides their rounded
            // lower corners.
            raster.roundedBox({{float(x) + 18, 36}, {float(x) + 62, float(h)}}, 20, light);
            raster.roundedBox({{float(x) + 86, 36}, {float(x) + 96, float(h)}}, 5, Color::hex(0xb83358));
        }
        // The golden fringe with its tassels.
        raster.roundedBox({{0, 30}, {float(w), 62}}, 0, palette::ink);
        raster.roundedBox({{0, 36}, {float(w), 58}}, 0, palette::sun);
        for (int x = 25; x < w; x += 50) {
            raster.disc({float(x), 30}, 15, palette::ink);
            raster.disc({float(x), 30}, 11, Color::hex(0xffc93d));
        }
        return spriteOf(raster, {0.5f, 0});
    }();
    return made;
}

engine::SpritePtr table() {
    static const engine::SpritePtr made = [] {
        Raster raster(170, 150);
        raster.outlinedBox({{76, 6}, {94, 64}}, 6, ink, Color::hex(0xb5784d));
        oval(raster, {85, 10}, {36, 9}, Color::hex(0xb5784d), ink);
        oval(raster, {85, 66}, {74, 24}, Color::hex(0xfff9ec), ink);
        // The cream oval that follows covers nearly all of this one. In the middle, the pink
        // starts at y 46 and the cream at y 50, which leaves a thin trim along the front of the
        // cloth.
        oval(raster, {85, 60}, {74, 14}, palette::pink);
        oval(raster, {85, 70}, {70, 20}, Color::hex(0xfff9ec));
        // A little cake with a strawberry.
        raster.outlinedBox({{60, 74}, {110, 108}}, 10, ink * 0.8f, Color::hex(0xfff0d8));
        raster.roundedBox({{60, 90}, {110, 96}}, 2, palette::pink);
        raster.disc({85, 114}, 11, palette::ink);
        raster.disc({85, 114}, 8, Color::hex(0xff4f6d));
        return spriteOf(raster, {0.5f, 0});
    }();
    return made;
}

// Both hearts are made on the first call, whole at 0 and broken at 1, which is the order the
// return line indexes.
engine::SpritePtr heart(bool broken) {
    static const std::array<engine::SpritePtr, 2> made = [] {
        std::array<engine::SpritePtr, 2> both;
        for (int b = 0; b < 2; ++b) {
            Raster raster(120, 112);
            heartShape(raster, {60, 58}, 104, b ? Color::hex(0x9fa7c9) : Color::hex(0xff5c8a), 5);
            oval(raster, {36, 74}, {10, 7}, Color::hex(0xffffff, 0.7f));
            if (b) {
                const std::array<Vec2, 6> crack{Vec2{58, 100}, Vec2{68, 78}, Vec2{52, 60},
                                                Vec2{66, 40},  Vec2{60, 16}, Vec2{58, 16}};
                // Joins each point to the next, so the loop stops one short of the end. A piece
                // reaches 3 pixels to either side of its two points, and neighbours share that
                // edge, so the crack has no gaps.
                for (std::size_t i = 0; i + 1 < crack.size(); ++i) {
                    const std::array<Vec2, 4> seg{crack[i] + Vec2{-3, 0}, crack[i] + Vec2{3, 0},
                                                  crack[i + 1] + Vec2{3, 0}, crack[i + 1] + Vec2{-3, 0}};
                    raster.polygon(seg, palette::ink);
                }
            }
            both[std::size_t(b)] = spriteOf(raster);
        }
        return both;
    }();
    return made[broken ? 1 : 0];
}

// The place in the list is what callers depend on: `Message::animateFace` asks for 2 to 9 by
// number and `machiconLayout` takes 5 as the starting face, so entries must not be moved or
// removed.
const std::vector<engine::SpritePtr>& hostFaces() {
    enum class Eyes { Open, Shut, Happy, Wide, Teary };
    enum class Mouth { Smile, Open, Grin, Wavy, O, Frown };
    struct Look {
        Eyes eyes;
        Mouth mouth;
        bool armUp = false, sweat = false, tears = false;
    };
    static const std::vector<engine::SpritePtr> made = [] {
        // The parts go on from back to front: ears and arms before the body, so that it covers
        // their inner ends, and the features of the face after it.
        const auto draw = [](const Look& look) {
            constexpr int size = 200;
            Raster raster(size, size);
            const Color body = Color::hex(0xffbfd2), shade = Color::hex(0xff98b8);
            // Ears, arms, body, belly.
            for (const float x : {52.f, 148.f}) {
                oval(raster, {x, 150}, {22, 26}, body, ink);
                oval(raster, {x, 152}, {10, 13}, shade);
            }
            oval(raster, {28, 74}, {16, 20}, body, ink);
            oval(raster, look.armUp ? Vec2{178, 128} : Vec2{172, 74}, {16, 20}, body, ink);
            oval(raster, {100, 88}, {76, 70}, body, ink);
            oval(raster, {100, 58}, {42, 28}, Color::hex(0xfff3e4));
            // A sprout with a star.
            raster.roundedBox({{97, 156}, {103, 176}}, 3, palette::ink);
            starShape(raster, {100, 182}, 16, palette::sun, 2);
            // Cheeks.
            oval(raster, {54, 84}, {12, 7}, Color::hex(0xff6f98, 0.8f));
            oval(raster, {146, 84}, {12, 7}, Color::hex(0xff6f98, 0.8f));
            for (const float x : {74.f, 126.f}) {
                switch (look.eyes) {
                    case Eyes::Open:
                        oval(raster, {x, 108}, {7, 11}, palette::ink);
                        raster.disc({x - 2, 112}, 3, palette::white);
                        break;
                    case Eyes::Wide:
                        raster.disc({x, 108}, 13, palette::ink);
                        raster.disc({x - 3, 112}, 5, palette::white);
                        break;
                    case Eyes::Shut: raster.roundedBox({{x - 9, 105}, {x + 9, 110}}, 2.5f, palette::ink); break;
                    case Eyes::Happy: {
                        // The shape is concave: the notch at 110 under the peak at 116 leaves a
                        // thin arch instead of a filled triangle.
                        const std::array<Vec2, 4> arc{Vec2{x - 11, 104}, Vec2{x, 116}, Vec2{x + 11, 104}, Vec2{x, 110}};
                        raster.polygon(arc, palette::ink);
                        break;
                    }
                    case Eyes::Teary:
                        oval(raster, {x, 106}, {8, 9}, palette::ink);
                        // The blue covers y 97 to 107 of a dark eye that spans 97 to 115, so the
                        // water seems to stand in its lower half.
                        oval(raster, {x, 102}, {8, 5}, Color::hex(0x7cc8f5));
                        break;
                }
            }
            switch (look.mouth) {
                case Mouth::Smile: {
                    // Ends at 90, the dip at 80 and a notch at 85 make a thin curve. The frown
                    // swaps the 80 and the 90, which bends it the other way.
                    const std::array<Vec2, 4> curve{Vec2{88, 90}, Vec2{100, 80}, Vec2{112, 90}, Vec2{100, 85}};
                    raster.polygon(curve, palette::ink);
                    break;
                }
                case Mouth::Open:
                    oval(raster, {100, 86}, {12, 10}, palette::ink);
                    oval(raster, {100, 82}, {7, 4}, Color::hex(0xff6f98));
                    break;
                case Mouth::Grin:
                    raster.roundedBox({{84, 78}, {116, 94}}, 8, palette::ink);
                    raster.roundedBox({{90, 78}, {110, 86}}, 4, Color::hex(0xff6f98));
                    break;
                case Mouth::Wavy:
                    for (int i = 0; i < 4; ++i)
                        raster.disc({88 + float(i) * 8, 86 + (i % 2 ? 3.f : -1.f)}, 3, palette::ink);
                    break;
                case Mouth::O: oval(raster, {100, 82}, {9, 12}, palette::ink); break;
                case Mouth::Frown: {
                    const std::array<Vec2, 4> curve{Vec2{88, 80}, Vec2{100, 90}, Vec2{112, 80}, Vec2{100, 85}};
                    raster.polygon(curve, palette::ink);
                    break;
                }
            }
            if (look.sweat) oval(raster, {160, 130}, {8, 12}, Color::hex(0x7cc8f5), 3);
            if (look.tears)
                for (const float x : {66.f, 134.f}) oval(raster, {x, 88}, {6, 12}, Color::hex(0x7cc8f5, 0.9f));
            return engine::Sprite::of(raster.texture(), {0.5f, 0.5f});
        };
        // Drawn once and shared by entries 0, 1 and 5.
        const auto plain = draw({Eyes::Open, Mouth::Smile});
        return std::vector<engine::SpritePtr>{
            plain,
            plain,
            draw({Eyes::Happy, Mouth::Grin}),                       // 2 smile
            draw({Eyes::Happy, Mouth::Open}),                       // 3 smile, the other page
            draw({Eyes::Open, Mouth::Open, true}),                  // 4 guide
            plain,                                                  // 5 normal
            draw({Eyes::Shut, Mouth::Grin, true}),                  // 6 happy
            draw({Eyes::Open, Mouth::Wavy, false, true}),           // 7 trouble
            draw({Eyes::Wide, Mouth::O, true}),                     // 8 surprise
            draw({Eyes::Teary, Mouth::Frown, false, false, true}),  // 9 cry
        };
    }();
    return made;
}

const std::vector<engine::SpritePtr>& stamps() {
    static const std::vector<engine::SpritePtr> made = [] {
        std::vector<engine::SpritePtr> list;
        const Color tones[] = {palette::pink, Color::hex(0x9fa7c9), palette::sun,  palette::mint,
                               palette::sky,  palette::lilac,       palette::peach};
        // The shape goes by `i % 5` and the tone by `i % 7`. As 5 and 7 share no factor, no pair
        // of the two comes back within the 13 stamps; stamp 7, for example, is shape 2, the face,
        // in tone 0, pink.
        for (int i = 0; i < 13; ++i) {
            Raster raster(120, 120);
            raster.disc({60, 60}, 56, palette::ink);
            raster.disc({60, 60}, 51, palette::cream);
            const Color tone = tones[i % 7];
            switch (i % 5) {
                case 0: heartShape(raster, {60, 58}, 70, tone == palette::sun ? palette::pink : tone, 4); break;
                case 1: starShape(raster, {60, 60}, 36, tone, 3); break;
                case 2:
                    raster.disc({60, 60}, 32, tone);
                    raster.disc({48, 68}, 5, palette::ink);
                    raster.disc({72, 68}, 5, palette::ink);
                    raster.roundedBox({{46, 44}, {74, 52}}, 4, palette::ink);
                    break;
                case 3:
                    // The parts make a musical note: the stem, then the head, which covers the
                    // foot of the stem, then the flag.
                    raster.outlinedBox({{50, 40}, {58, 84}}, 3, 3, tone);
                    raster.disc({46, 40}, 12, palette::ink);
                    raster.disc({46, 40}, 9, tone);
                    raster.outlinedBox({{58, 76}, {80, 84}}, 3, 3, tone);
                    break;
                case 4:
                    // Five petals of radius 15 sit 20 from the centre, so they overlap each other
                    // but leave a hole 5 in radius in the middle. The yellow disc of radius 11
                    // closes it and has to come last.
                    for (int p = 0; p < 5; ++p) {
                        const float a = 2 * pi * float(p) / 5;
                        raster.disc(Vec2{60, 60} + Vec2{std::cos(a), std::sin(a)} * 20.f, 15, tone);
                    }
                    raster.disc({60, 60}, 11, palette::sun);
                    break;
                default: break;
            }
            list.push_back(spriteOf(raster));
        }
        return list;
    }();
    return made;
}

const std::vector<engine::SpritePtr>& countdownDigits() {
    static const std::vector<engine::SpritePtr> made = [] {
        const auto& digits = theme::digit_art::digits();
        std::vector<engine::SpritePtr> list(digits.begin(), digits.end());
        // Ten is the two digits side by side.
        const engine::Texture& one = *digits[1]->texture;
        const engine::Texture& zero = *digits[0]->texture;
        auto ten = std::make_shared<engine::Texture>(one.width() + zero.width(), std::max(one.height(), zero.height()),
                                                     engine::Filter::Point);
        for (int y = 0; y < ten->height(); ++y) {
            for (int x = 0; x < one.width(); ++x) ten->setPixel(x, y, one.pixel(x, y));
            for (int x = 0; x < zero.width(); ++x) ten->setPixel(one.width() + x, y, zero.pixel(x, y));
        }
        list.push_back(engine::Sprite::of(std::move(ten)));
        return list;
    }();
    return made;
}

const std::vector<engine::SpritePtr>& roundDigits() {
    // Entry 0 shows 1 and entry 1 shows 2, so a round counted from 1 needs one taken off to index
    // this list.
    static const std::vector<engine::SpritePtr> made{theme::digit_art::digits()[1], theme::digit_art::digits()[2]};
    return made;
}

engine::SpritePtr clockRing() {
    static const engine::SpritePtr made = [] {
        Raster raster(200, 200);
        // Radii of 98 and 92 leave an ink rim 6 pixels wide.
        raster.disc({100, 100}, 98, palette::ink);
        raster.disc({100, 100}, 92, palette::sun);
        return spriteOf(raster);
    }();
    return made;
}

engine::SpritePtr star() {
    static const engine::SpritePtr made = [] {
        Raster raster(80, 80);
        starShape(raster, {40, 40}, 34, palette::sun, 3);
        return spriteOf(raster);
    }();
    return made;
}

engine::SpritePtr burst() {
    static const engine::SpritePtr made = [] {
        Raster raster(300, 300);
        for (int i = 0; i < 14; ++i) {
            // `b` and `c` lie half a step to either side of the tip, so neighbouring spikes meet
            // at their feet. Those feet, at radius 90, are hidden by the disc of radius 100
            // painted next, and the points stick out 48 beyond it.
            const float a = 2 * pi * float(i) / 14, b = a + pi / 14, c = a - pi / 14;
            const std::array<Vec2, 3> spike{Vec2{150, 150} + Vec2{std::cos(a), std::sin(a)} * 148.f,
                                            Vec2{150, 150} + Vec2{std::cos(b), std::sin(b)} * 90.f,
                                            Vec2{150, 150} + Vec2{std::cos(c), std::sin(c)} * 90.f};
            raster.polygon(spike, palette::ink);
        }
        raster.disc({150, 150}, 100, palette::ink);
        raster.disc({150, 150}, 94, palette::sun);
        raster.disc({150, 150}, 78, Color::hex(0xfff3c4));
        return spriteOf(raster);
    }();
    return made;
}

engine::SpritePtr bulbs(bool lit) {
    static const std::array<engine::SpritePtr, 2> made = [] {
        std::array<engine::SpritePtr, 2> both;
        for (int l = 0; l < 2; ++l) {
            Raster raster(420, 420);
            for (int i = 0; i < 20; ++i) {
                // The bulbs sit 18 degrees apart, and the lit ring is turned by half a step, 9
                // degrees. Switching between the two pictures therefore shifts the bulbs as well
                // as changing their colour.
                const float a = 2 * pi * (float(i) + (l ? 0.5f : 0.f)) / 20;
                const Vec2 at = Vec2{210, 210} + Vec2{std::cos(a), std::sin(a)} * 196.f;
                raster.disc(at, 12, palette::ink);
                raster.disc(at, 8, l ? Color::hex(0xfff6b0) : Color::hex(0xffa94d));
            }
            both[std::size_t(l)] = spriteOf(raster);
        }
        return both;
    }();
    return made[lit ? 1 : 0];
}

}  // namespace Rux2App::MachiCon::art
