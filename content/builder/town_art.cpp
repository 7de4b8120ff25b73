/*
 * Draws the pictures of a cartoon street as QImages: houses, plants, props, far scenery, and small
 * badges and signs. Each painter opens a Canvas in town units, lays shapes on it from back to
 * front, since later shapes cover earlier ones, and returns the finished image from done(). The
 * scenery painters sit in a table keyed by name; scenery looks one up and runs it for a season,
 * and seasonal tells which names have a look of their own in that season. Season 0 is the plain
 * look, and 1 to 4 run from blossom to snow. The pictures outside the table have functions of
 * their own.
 */
#include "content/builder/town_art.h"
#include "content/builder/ink.h"
#include "content/builder/sheet.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

namespace content::town {
namespace {

using namespace content::ink;

// Lengths multiplied by U are in town units; bare numbers, such as the 4 at which many shapes
// start above the bottom edge, are pixels and do not grow with the scale.
constexpr float U = kTownPixelsPerUnit;
constexpr float kOutline = 5;

/// A sheet of a street piece, its size in units, with y running up from the bottom edge in pixels.
struct Canvas : Sheet {
    // Rounding to the nearest pixel, not cutting, keeps a size whose float sum falls just under a
    // whole pixel from losing that pixel.
    Canvas(float widthUnits, float heightUnits)
        : Sheet(int(std::lround(widthUnits * U)), int(std::lround(heightUnits * U)), kOutline, true) {}
    // Sets only the brush, for shapes drawn straight on p. The painters that use it call noInk
    // first, and set the colour again whenever the next raw shape needs another one.
    void fill(const QColor& color) { p.setBrush(color); }
    // Centres one line of text on c, with size in pixels, so callers multiply by U. The rectangle
    // is twice the sheet's width and lies evenly around the origin, which lets the text spread
    // equally to both sides. The size is cut to an integer, and QFont wants a pixel size above
    // zero, so it must be at least 1.
    void words(QPointF c, float size, const std::string& text, QRgb color = kInk) {
        upright(c, [&] {
            QFont font("M PLUS 2");
            font.setPixelSize(int(size));
            font.setWeight(QFont::ExtraBold);
            p.setFont(font);
            p.setPen(rgb(color));
            p.drawText(QRectF(-w(), -size, 2 * w(), 2 * size), Qt::AlignCenter, QString::fromStdString(text));
        });
    }
};

// ---- Seasons' colours.

QRgb leaves(Season season, QRgb plain) {
    // Seasons 1, 2 and 4 override the plain colour, so all foliage then looks alike. Autumn keeps
    // two tones: plants whose plain colour is kPink, as in treeSmall, turn a deeper orange than
    // the others. Season 0 falls to the default and keeps the plain colour.
    switch (season) {
        case 1: return 0xffb7cf;  // blossom
        case 2: return 0x5fcf8f;  // deep summer green
        case 3: return plain == kPink ? 0xf28a5c : 0xf6a34b;
        case 4: return 0xeef4fb;  // snow
        default: return plain;
    }
}

void snowCap(Canvas& c, QPainterPath roofTop) {
    c.path(roofTop, rgb(kWhite));
}

// ---- Buildings.

struct House {
    // The order of the fields matters, because school, station and shop fill this struct by
    // position.
    QRgb wall, roof, door;
    std::string sign;
    // Sizes in units, of the walls and the roof alone; house adds the margins around them.
    float width = 4.2f, body = 2.7f, roofHeight = 1.1f;
    // There are places for two windows, one on each side of the door; a third would be painted
    // over the second.
    int windows = 2;
};

// Draws a house from the ground up: walls, windows, door, roof, snow, then the sign. The sheet is
// 0.8 units wider than the walls, 0.4 on each side, and the eaves reach 0.3 into that, which
// leaves 0.1 for the outline. The 0.3 units above the roof leave room for the snow, which rises 10
// pixels over the roof's top edge.
QImage house(const House& h, Season season) {
    const float roofOver = 0.3f * U;
    Canvas c(h.width + 0.8f, h.body + h.roofHeight + 0.3f);
    const float left = 0.4f * U, right = c.w() - 0.4f * U, bodyTop = h.body * U;
    // walls, resting on the ground line
    c.box(QRectF(left, 4, right - left, bodyTop - 4), 10, shade(h.wall, 0.72f));
    // windows with their sills
    const float winW = 0.62f * U, winH = 0.72f * U, winY = bodyTop * 0.42f;
    for (int i = 0; i < h.windows; ++i) {
        const float x = left + (right - left) * (i == 0 ? 0.2f : 0.8f) - winW / 2;
        c.box(QRectF(x, winY, winW, winH), 14, rgb(0xaee0fb));
        c.box(QRectF(x - 8, winY - 10, winW + 16, 14), 6, rgb(kMint));
        if (season == 4) c.box(QRectF(x - 6, winY + winH - 6, winW + 12, 12), 6, rgb(kWhite));
    }
    // an arched door in the middle
    const float doorW = 0.8f * U, doorH = 1.35f * U, doorX = (c.w() - doorW) / 2;
    QPainterPath door;
    door.moveTo(doorX, 4);
    door.lineTo(doorX, doorH - doorW / 2);
    // Qt counts angles towards larger y from the left end, and y runs up here, so 180 degrees from
    // 180 go over the top of the door. The square's middle lies at doorH - doorW / 2, exactly
    // where the straight side ends, so the arc joins it without a step.
    door.arcTo(QRectF(doorX, doorH - doorW, doorW, doorW), 180, 180);
    door.lineTo(doorX + doorW, 4);
    door.closeSubpath();
    c.path(door, rgb(h.door));
    c.disc(QPointF(doorX + doorW * 0.78f, doorH * 0.45f), 5, rgb(kSun), false);
    // the roof, a trapezoid with a glossy bar
    QPainterPath roof;
    const float roofTop = c.h() - 0.3f * U;
    roof.moveTo(left - roofOver, bodyTop);
    roof.lineTo(right + roofOver, bodyTop);
    roof.lineTo(right - 0.7f * U, roofTop);
    roof.lineTo(left + 0.7f * U, roofTop);
    roof.closeSubpath();
    c.path(roof, rgb(h.roof));
    c.box(QRectF(left + 0.95f * U, roofTop - 0.32f * U, right - left - 1.9f * U, 0.16f * U), 8, shade(h.roof, 0.45f),
          false);
    // The cap has to follow the roof, so that it covers the roof's top edge, and comes before the
    // sign, which stays readable over the snow.
    if (season == 4) {
        QPainterPath cap;
        cap.moveTo(left + 0.55f * U, roofTop - 0.22f * U);
        cap.lineTo(right - 0.55f * U, roofTop - 0.22f * U);
        cap.quadTo(right - 0.45f * U, roofTop + 10, right - 0.75f * U, roofTop + 10);
        cap.lineTo(left + 0.75f * U, roofTop + 10);
        cap.quadTo(left + 0.45f * U, roofTop + 10, left + 0.55f * U, roofTop - 0.22f * U);
        snowCap(c, cap);
    }
    // the round sign that says what the house is
    if (!h.sign.empty()) {
        // The sign is centred just above the line where the walls meet the roof, so it overlaps
        // both and must be drawn after them.
        const QPointF at(c.w() / 2, bodyTop + 0.05f * U);
        c.disc(at, 0.58f * U, rgb(kCream));
        c.emoji(at, 0.62f * U, h.sign);
    }
    return c.done();
}

// Reuses house for the main building and copies that picture into a taller sheet, then adds the
// turret and flag on top.
QImage school(Season season) {
    House h{0xb9a2f2, 0x7cc8f5, 0x9fb5f0, "🏫", 6.4f, 3.3f, 1.3f, 2};
    QImage body = house(h, season);
    // The width must equal the one that house works out, 6.4 + 0.8, for the building to fill the
    // sheet. The height is 5.9 units against the building's 4.9, which leaves one more unit for
    // the turret and flag.
    Canvas c(6.4f + 0.8f, 3.3f + 1.3f + 1.3f);
    c.p.save();
    // The sheet's y runs up, which would put a finished picture on its head. Flipping and shifting
    // gives y running down from the top edge, where the offset of c.h() - body.height() rests the
    // building on the bottom. The save and restore around this bring the upward y back for the
    // turret.
    c.p.scale(1, -1);
    c.p.translate(0, -c.h());
    c.p.drawImage(QPointF(0, c.h() - body.height()), body);
    c.p.restore();
    // a little clock turret on top
    const float cx = c.w() / 2, top = float(body.height()) - 0.35f * U;
    c.box(QRectF(cx - 0.55f * U, top - 0.2f * U, 1.1f * U, 1.0f * U), 10, rgb(kCream));
    c.disc(QPointF(cx, top + 0.3f * U), 0.36f * U, rgb(kWhite));
    // The hands are drawn straight on the painter, so they need a pen set beforehand.
    c.ink(4);
    c.p.drawLine(QPointF(cx, top + 0.3f * U), QPointF(cx, top + 0.55f * U));
    c.p.drawLine(QPointF(cx, top + 0.3f * U), QPointF(cx + 0.18f * U, top + 0.3f * U));
    QPainterPath flag;
    // The pole is a single line with no area, so only its stroke is seen and the fill can be
    // transparent.
    flag.moveTo(cx, top + 0.8f * U);
    flag.lineTo(cx, top + 1.25f * U);
    c.path(flag, Qt::transparent);
    QPainterPath cloth;
    cloth.moveTo(cx, top + 1.25f * U);
    cloth.lineTo(cx + 0.45f * U, top + 1.12f * U);
    cloth.lineTo(cx, top + 0.98f * U);
    c.path(cloth, rgb(kPink));
    if (season == 4) c.box(QRectF(cx - 0.6f * U, top + 0.72f * U, 1.2f * U, 0.14f * U), 6, rgb(kWhite));
    return c.done();
}

// The pieces are stacked by height: the windows start at 0.6, 1.7 and 2.8 units, the last ends at
// 3.4, and the clock face begins at 3.5. Moving one of them means checking its neighbours.
QImage tower(Season season) {
    Canvas c(2.2f, 6.2f);
    const float cx = c.w() / 2;
    c.box(QRectF(cx - 0.7f * U, 4, 1.4f * U, 4.6f * U), 12, rgb(0xfde7c4));
    for (int i = 0; i < 3; ++i)
        c.box(QRectF(cx - 0.22f * U, (0.6f + i * 1.1f) * U, 0.44f * U, 0.6f * U), 12, rgb(0xaee0fb));
    c.disc(QPointF(cx, 4.0f * U), 0.5f * U, rgb(kWhite));
    c.ink(4);
    c.p.drawLine(QPointF(cx, 4.0f * U), QPointF(cx, 4.32f * U));
    c.p.drawLine(QPointF(cx, 4.0f * U), QPointF(cx + 0.24f * U, 3.9f * U));
    QPainterPath roof;
    roof.moveTo(cx - 0.95f * U, 4.6f * U);
    roof.lineTo(cx + 0.95f * U, 4.6f * U);
    roof.lineTo(cx, 6.0f * U);
    roof.closeSubpath();
    c.path(roof, rgb(season == 4 ? kWhite : kPink));
    c.disc(QPointF(cx, 6.0f * U), 0.12f * U, rgb(kSun));
    return c.done();
}

QImage dome(Season season) {
    Canvas c(5.4f, 4.0f);
    const float cx = c.w() / 2;
    c.box(QRectF(0.3f * U, 4, c.w() - 0.6f * U, 1.6f * U), 10, rgb(0xe9e3f2));
    QPainterPath d;
    d.moveTo(0.6f * U, 1.6f * U);
    // Only the upper half of this ellipse is drawn. Its box runs from -0.6 to 3.8 units, so its
    // middle is at 1.6, level with the top of the base on which the dome rests.
    d.arcTo(QRectF(0.6f * U, -0.6f * U, c.w() - 1.2f * U, 4.4f * U), 180, 180);
    d.closeSubpath();
    c.path(d, rgb(season == 4 ? 0xf4f8fd : kLilac));
    c.box(QRectF(cx - 1.6f * U, 2.3f * U, 0.5f * U, 0.14f * U), 6, shade(kLilac, 0.6f), false);
    // The five signs stand at 1.0 to 4.4 units, evenly around the middle of the 5.4 unit sheet,
    // with moons at both ends and in the centre.
    for (int i = 0; i < 5; ++i) c.emoji(QPointF(1.0f * U + i * 0.85f * U, 0.8f * U), 0.45f * U, i % 2 ? "⭐" : "🌙");
    return c.done();
}

// The order builds the depth: side turrets first, then the wall, which overlaps each of them by
// 0.2 units, then the middle turret in front of the wall, and the gate last.
QImage castle(Season season) {
    Canvas c(6.0f, 5.6f);
    const QRgb wall = 0xffe6f0, roof = season == 4 ? kWhite : kLilac;
    // x, width and height are in pixels here, so the calls multiply by U. The roof overhangs by
    // 0.15 units on each side and adds 1.1 on top: the middle turret of 3.8 ends at 4.9, below the
    // crown centred at 5.25.
    const auto turret = [&](float x, float width, float height) {
        c.box(QRectF(x, 4, width, height), 8, rgb(wall));
        QPainterPath cone;
        cone.moveTo(x - 0.15f * U, height);
        cone.lineTo(x + width + 0.15f * U, height);
        cone.lineTo(x + width / 2, height + 1.1f * U);
        cone.closeSubpath();
        c.path(cone, rgb(roof));
        c.box(QRectF(x + width / 2 - 0.16f * U, height * 0.6f, 0.32f * U, 0.5f * U), 10, rgb(0xaee0fb));
    };
    turret(0.3f * U, 1.2f * U, 3.4f * U);
    turret(c.w() - 1.5f * U, 1.2f * U, 3.4f * U);
    c.box(QRectF(1.3f * U, 4, c.w() - 2.6f * U, 2.8f * U), 8, rgb(wall));
    turret(c.w() / 2 - 0.8f * U, 1.6f * U, 3.8f * U);
    c.emoji(QPointF(c.w() / 2, 5.25f * U), 0.5f * U, "👑");
    QPainterPath gate;
    gate.moveTo(c.w() / 2 - 0.5f * U, 4);
    gate.lineTo(c.w() / 2 - 0.5f * U, 0.9f * U);
    gate.arcTo(QRectF(c.w() / 2 - 0.5f * U, 0.4f * U, 1.0f * U, 1.0f * U), 180, 180);
    gate.lineTo(c.w() / 2 + 0.5f * U, 4);
    gate.closeSubpath();
    c.path(gate, rgb(kPeach));
    return c.done();
}

QImage station(Season season) {
    House h{0x7cc8f5, 0xffb184, 0x9fd8f7, "🚉", 6.0f, 2.6f, 0.9f, 2};
    return house(h, season);
}

QImage statue(Season season) {
    Canvas c(2.6f, 2.8f);
    const float cx = c.w() / 2;
    QPainterPath basin;
    basin.moveTo(0.2f * U, 0.6f * U);
    basin.lineTo(c.w() - 0.2f * U, 0.6f * U);
    basin.quadTo(c.w() - 0.3f * U, 4, cx, 4);
    basin.quadTo(0.3f * U, 4, 0.2f * U, 0.6f * U);
    c.path(basin, rgb(0xe9e3f2));
    c.box(QRectF(0.25f * U, 0.5f * U, c.w() - 0.5f * U, 0.16f * U), 8, rgb(season == 4 ? 0xdfeaf7 : 0x9fd8f7), false);
    c.box(QRectF(cx - 0.16f * U, 0.6f * U, 0.32f * U, 1.1f * U), 8, rgb(kCream));
    c.emoji(QPointF(cx, 2.1f * U), 0.8f * U, "💖");
    return c.done();
}

QImage welcome(Season season) {
    // The arch's feet stand behind the walkers, above the street's back edge, so its posts are short enough for the
    // sign to stay clear of the bunting that the months hang over the street.
    Canvas c(4.2f, 3.9f);
    const QRgb arch = season == 4 ? 0xf4f8fd : kPink;
    c.box(QRectF(0.2f * U, 4, 0.4f * U, 2.7f * U), 10, rgb(kCream));
    c.box(QRectF(c.w() - 0.6f * U, 4, 0.4f * U, 2.7f * U), 10, rgb(kCream));
    // The sign's band is wide enough for its word and lies wholly inside the picture.
    QPainterPath bow;
    // A quadratic curve passes halfway between its ends and its control point. The lower edge is
    // therefore at (2.2 + 3.4) / 2 = 2.8 units in the middle and the upper one at (2.9 + 4.3) / 2
    // = 3.6, which puts the word's centre at 3.2.
    bow.moveTo(0.1f * U, 2.2f * U);
    bow.quadTo(c.w() / 2, 3.4f * U, c.w() - 0.1f * U, 2.2f * U);
    bow.lineTo(c.w() - 0.1f * U, 2.9f * U);
    bow.quadTo(c.w() / 2, 4.3f * U, 0.1f * U, 2.9f * U);
    bow.closeSubpath();
    c.path(bow, rgb(arch));
    c.words(QPointF(c.w() / 2, 3.2f * U), 0.44f * U, "Welcome!", season == 4 ? kPink : kCream);
    // These are the middles of the two posts, 0.2 + 0.2 and 4.2 - 0.4. They are written out as
    // numbers, so they must change along with the sheet's width.
    for (float x : {0.4f, 3.8f}) c.disc(QPointF(x * U, 2.65f * U), 0.12f * U, rgb(kSun));
    return c.done();
}

// ---- Trees, plants and props.

void trunk(Canvas& c, float height) {
    // The height is in pixels, unlike the sizes given to Canvas. The trunk is drawn first, so the
    // crown hides its upper end.
    c.box(QRectF(c.w() / 2 - 0.14f * U, 4, 0.28f * U, height), 8, rgb(0xb98a6a));
}

QImage treeBig(Season season) {
    Canvas c(2.0f, 3.3f);
    trunk(c, 1.4f * U);
    const QRgb leaf = leaves(season, kMint);
    c.disc(QPointF(c.w() / 2, 2.15f * U), 0.92f * U, rgb(leaf));
    c.disc(QPointF(c.w() / 2 - 0.35f * U, 2.5f * U), 0.24f * U, shade(leaf, 0.5f), false);
    // White blossoms for spring only. The first number of a pair is the distance from the tree's
    // middle, the second the height from the ground, both in units. The first pair is spelled out
    // to give the list its element type.
    if (season == 1)
        for (auto [x, y] : {std::pair{-0.4f, 1.9f}, {0.3f, 2.4f}, {0.45f, 1.8f}, {-0.1f, 2.7f}})
            c.disc(QPointF(c.w() / 2 + x * U, y * U), 0.08f * U, rgb(kWhite), false);
    return c.done();
}

QImage treeSmall(Season season) {
    Canvas c(1.6f, 2.6f);
    trunk(c, 1.1f * U);
    const QRgb leaf = leaves(season, kPink);
    c.disc(QPointF(c.w() / 2, 1.7f * U), 0.7f * U, rgb(leaf));
    c.disc(QPointF(c.w() / 2 - 0.26f * U, 1.98f * U), 0.18f * U, shade(leaf, 0.5f), false);
    return c.done();
}

QImage treeCone(Season season) {
    Canvas c(1.6f, 3.2f);
    trunk(c, 0.7f * U);
    const QRgb leaf = leaves(season, 0x6fd0a0);
    for (int i = 0; i < 3; ++i) {
        // Each tier starts higher and is narrower than the last: bases at 0.55, 1.27 and 1.99
        // units, half widths 0.72, 0.58 and 0.44. A tip lies 1.05 above its base, so the first, at
        // 1.60, is covered by the second tier, and the last ends at 3.04 in a sheet of 3.2.
        const float base = (0.55f + i * 0.72f) * U, half = (0.72f - i * 0.14f) * U;
        QPainterPath tier;
        tier.moveTo(c.w() / 2 - half, base);
        tier.quadTo(c.w() / 2, base - 0.14f * U, c.w() / 2 + half, base);
        tier.lineTo(c.w() / 2, base + 1.05f * U);
        tier.closeSubpath();
        c.path(tier, rgb(leaf));
    }
    return c.done();
}

// Also draws the hedge, which is a wide bush. The width and height are in units and set both the
// sheet and the shapes in it.
QImage bush(float width, float height, Season season) {
    Canvas c(width, height);
    const QRgb leaf = leaves(season, 0x8fe0b0);
    // The spacing divides by lumps - 1, so there must be at least two lumps.
    const int lumps = width > 1.6f ? 4 : 3;
    for (int i = 0; i < lumps; ++i) {
        // Spreads the lumps from 0.45 units to 0.45 short of the right edge. At a width of 2.2 the
        // four centres are 1.3 / 3, about 0.43, apart, less than a lump's width, so they merge
        // into one mass.
        const float x = (0.45f + i * (width - 0.9f) / float(lumps - 1)) * U;
        c.disc(QPointF(x, (height * 0.45f) * U + (i % 2) * 0.12f * U), height * 0.42f * U, rgb(leaf));
    }
    // Painted after the lumps, this hides their lower outlines and gives the bush a flat foot.
    c.box(QRectF(0.2f * U, 4, c.w() - 0.4f * U, height * 0.42f * U), 14, rgb(leaf));
    // Season 0 has flowers too; only autumn and winter go without.
    if (season != 4 && season != 3)
        for (int i = 0; i < lumps; ++i)
            c.disc(QPointF((0.5f + i * (width - 1.0f) / float(lumps - 1)) * U, height * 0.58f * U), 0.08f * U,
                   rgb(i % 2 ? kPink : kSun), false);
    return c.done();
}

QImage flowers(Season season) {
    Canvas c(1.2f, 0.9f);
    const QRgb petals[] = {kPink, kSun, kWhite, kLilac};
    for (int i = 0; i < 4; ++i) {
        const float x = (0.22f + i * 0.25f) * U, y = (0.35f + (i % 2) * 0.2f) * U;
        c.ink(3);
        c.p.drawLine(QPointF(x, 4), QPointF(x, y));
        // Winter makes all petals white, autumn alternates two oranges, and the other seasons give
        // each of the four flowers its own colour.
        const QRgb petal = season == 4 ? kWhite : season == 3 ? (i % 2 ? kPeach : 0xf28a5c) : petals[i];
        for (int k = 0; k < 5; ++k) {
            // Five petals, 72 degrees apart around the top of the stem; the heart is drawn after
            // them to cover the place where they meet.
            const float a = float(k) * 2 * 3.14159f / 5;
            c.disc(QPointF(x + std::cos(a) * 0.09f * U, y + std::sin(a) * 0.09f * U), 0.075f * U, rgb(petal), false);
        }
        c.disc(QPointF(x, y), 0.05f * U, rgb(season == 4 ? 0xdfeaf7 : kSun), false);
    }
    return c.done();
}

QImage flowerbed(Season season) {
    Canvas c(2.0f, 1.0f);
    c.box(QRectF(0.1f * U, 4, c.w() - 0.2f * U, 0.45f * U), 10, rgb(kPeach));
    const QRgb petals[] = {kPink, kSun, kLilac, kWhite, kPink, kSun};
    for (int i = 0; i < 6; ++i) {
        const QRgb petal = season == 4 ? kWhite : petals[i];
        c.disc(QPointF((0.3f + i * 0.28f) * U, (0.62f + (i % 2) * 0.12f) * U), 0.15f * U, rgb(petal));
    }
    return c.done();
}

// Takes a season it does not use, so that it fits the signature the table of painters expects.
QImage lamp(Season) {
    Canvas c(0.9f, 2.6f);
    const float cx = c.w() / 2;
    c.box(QRectF(cx - 0.07f * U, 4, 0.14f * U, 2.1f * U), 6, rgb(0x8d6f8a));
    c.box(QRectF(cx - 0.22f * U, 4, 0.44f * U, 0.16f * U), 6, rgb(0x8d6f8a));
    c.disc(QPointF(cx, 2.2f * U), 0.26f * U, rgb(kSun));
    c.disc(QPointF(cx - 0.08f * U, 2.28f * U), 0.07f * U, rgb(kWhite), false);
    return c.done();
}

QImage bench(Season season) {
    Canvas c(1.9f, 1.0f);
    c.box(QRectF(0.2f * U, 4, 0.12f * U, 0.45f * U), 4, rgb(0x8d6f8a));
    c.box(QRectF(c.w() - 0.32f * U, 4, 0.12f * U, 0.45f * U), 4, rgb(0x8d6f8a));
    c.box(QRectF(0.1f * U, 0.4f * U, c.w() - 0.2f * U, 0.16f * U), 6, rgb(kPeach));
    c.box(QRectF(0.1f * U, 0.62f * U, c.w() - 0.2f * U, 0.3f * U), 8, rgb(kPeach));
    if (season == 4) c.box(QRectF(0.14f * U, 0.86f * U, c.w() - 0.28f * U, 0.1f * U), 5, rgb(kWhite));
    return c.done();
}

QImage mailbox(Season season) {
    Canvas c(0.9f, 1.6f);
    c.box(QRectF(c.w() / 2 - 0.08f * U, 4, 0.16f * U, 0.7f * U), 4, rgb(0x8d6f8a));
    c.box(QRectF(0.12f * U, 0.65f * U, c.w() - 0.24f * U, 0.8f * U), 14, rgb(0xff6f91));
    c.box(QRectF(0.25f * U, 1.1f * U, c.w() - 0.5f * U, 0.09f * U), 4, rgb(kInk), false);
    if (season == 4) c.box(QRectF(0.1f * U, 1.36f * U, c.w() - 0.2f * U, 0.14f * U), 6, rgb(kWhite));
    return c.done();
}

// The sign stands to the left and the word is centred at 1.18 units. Words are not shrunk to fit,
// so a longer one than the present four letters needs a look at the board's width.
QImage board(const std::string& emoji, const std::string& word) {
    Canvas c(1.8f, 2.0f);
    c.box(QRectF(0.3f * U, 4, 0.14f * U, 1.0f * U), 4, rgb(0xb98a6a));
    c.box(QRectF(c.w() - 0.44f * U, 4, 0.14f * U, 1.0f * U), 4, rgb(0xb98a6a));
    c.box(QRectF(0.1f * U, 0.8f * U, c.w() - 0.2f * U, 1.1f * U), 12, rgb(kCream));
    c.emoji(QPointF(0.5f * U, 1.35f * U), 0.46f * U, emoji);
    c.words(QPointF(1.18f * U, 1.35f * U), 0.3f * U, word);
    return c.done();
}

QImage wall(Season season) {
    Canvas c(3.2f, 0.8f);
    c.box(QRectF(0.1f * U, 4, c.w() - 0.2f * U, 0.6f * U), 10, rgb(0xfde7c4));
    // The last brick spans 2.54 to 2.94 units, inside the wall that ends at 3.1; a sixth one would
    // run over the edge.
    for (int i = 0; i < 5; ++i)
        c.box(QRectF((0.3f + i * 0.56f) * U, 0.22f * U, 0.4f * U, 0.16f * U), 5, rgb(kPeach), false);
    if (season == 4) c.box(QRectF(0.1f * U, 0.52f * U, c.w() - 0.2f * U, 0.16f * U), 8, rgb(kWhite));
    return c.done();
}

QImage fence(Season season) {
    Canvas c(3.0f, 0.9f);
    c.box(QRectF(0.1f * U, 0.3f * U, c.w() - 0.2f * U, 0.12f * U), 4, rgb(kWhite));
    // The posts come after the rail and cover it, so it shows only between them. The seventh spans
    // 2.72 to 2.92 units of the 3.0 wide sheet.
    for (int i = 0; i < 7; ++i) {
        QPainterPath post;
        const float x = (0.2f + i * 0.42f) * U;
        post.moveTo(x, 4);
        post.lineTo(x, 0.62f * U);
        post.lineTo(x + 0.1f * U, 0.76f * U);
        post.lineTo(x + 0.2f * U, 0.62f * U);
        post.lineTo(x + 0.2f * U, 4);
        post.closeSubpath();
        c.path(post, rgb(season == 4 ? 0xeef4fb : kWhite));
    }
    return c.done();
}

QImage schoolRoad(Season) {
    Canvas c(0.9f, 2.0f);
    c.box(QRectF(c.w() / 2 - 0.06f * U, 4, 0.12f * U, 1.3f * U), 4, rgb(0x8d6f8a));
    c.disc(QPointF(c.w() / 2, 1.5f * U), 0.38f * U, rgb(kSun));
    c.emoji(QPointF(c.w() / 2, 1.5f * U), 0.42f * U, "🚸");
    return c.done();
}

// ---- Far away.

QImage sky(Season season) {
    Canvas c(22, 9.2f);
    // With y running up, stop 0 is the horizon at the bottom and stop 1 the top of the sky.
    QLinearGradient g(0, 0, 0, c.h());
    const QRgb low = season == 3 ? 0xffe3c4 : season == 4 ? 0xeef5fb : 0xdff3fb;
    const QRgb high = season == 3 ? 0xa9d6f2 : season == 4 ? 0xbcd9ef : 0x94d3f5;
    g.setColorAt(0, rgb(low));
    g.setColorAt(1, rgb(high));
    c.noInk();
    c.p.setBrush(QBrush(g));
    c.p.drawRect(QRectF(0, 0, c.w(), c.h()));
    // x and y are the centre of the left puff in units, and s scales the whole cloud. The box
    // fills the gaps below the three puffs and gives them a common flat base.
    const auto cloud = [&](float x, float y, float s) {
        c.disc(QPointF(x * U, y * U), 0.55f * s * U, rgb(kWhite, 235), false);
        c.disc(QPointF((x + 0.6f * s) * U, (y + 0.25f * s) * U), 0.7f * s * U, rgb(kWhite, 235), false);
        c.disc(QPointF((x + 1.3f * s) * U, y * U), 0.5f * s * U, rgb(kWhite, 235), false);
        c.box(QRectF((x - 0.4f * s) * U, (y - 0.45f * s) * U, 2.1f * s * U, 0.6f * s * U), 0.3f * s * U,
              rgb(kWhite, 235), false);
    };
    cloud(2.5f, 7.6f, 1.1f);
    cloud(9.5f, 8.1f, 0.8f);
    cloud(14.5f, 7.5f, 1.2f);
    cloud(19.5f, 8.0f, 0.9f);
    // The remainders scatter the flakes without a random source, so each run gives the same
    // picture. Flake 13 lands at 1781 % 1760 = 21 and 300 + 1157 % 420 = 617. These ranges are
    // pixels, so they do not follow a change of U.
    if (season == 4)
        for (int i = 0; i < 40; ++i)
            c.disc(QPointF(float((i * 137) % 1760), float(300 + (i * 89) % 420)), 4 + i % 3, rgb(kWhite, 200), false);
    return c.done();
}

// Draws one closed outline of peaks or of rounded hills across the sheet. Width, height and
// bumpHeight are in units, and bumps must be above zero, since the width is divided by it. Snow is
// drawn only together with peaks.
QImage ridge(float width, float height, int bumps, float bumpHeight, QRgb color, bool snow, bool peaks) {
    Canvas c(width, height);
    QPainterPath land;
    land.moveTo(0, 0);
    const float step = c.w() / float(bumps);
    land.lineTo(0, c.h() - bumpHeight * U);
    for (int i = 0; i < bumps; ++i) {
        // The tops drop by 0, 0.25 and 0.5 units in turn, while all valleys lie bumpHeight below
        // the sheet's top. For the mountains that means tops at 3.0, 2.75 and 2.5 over valleys at
        // 1.6.
        const float x = float(i) * step, top = c.h() - ((i * 7) % 3) * 0.25f * U;
        if (peaks) {
            land.lineTo(x + step / 2, top);
            land.lineTo(x + step, c.h() - bumpHeight * U);
        } else {
            // The control point may lie above the sheet, because the curve rises only halfway to
            // it. For the far hills the highest is 2.2 + 0.4 = 2.6 over valleys at 1.2, so the
            // curve peaks at 1.9 in a sheet of 2.2.
            land.quadTo(x + step / 2, top + bumpHeight * 0.4f * U, x + step, c.h() - bumpHeight * U);
        }
    }
    land.lineTo(c.w(), 0);
    land.closeSubpath();
    c.noInk();
    c.fill(rgb(color));
    c.p.drawPath(land);
    if (snow && peaks)
        for (int i = 0; i < bumps; ++i) {
            // The same sums as in the outline above; both must change together, or the snow leaves
            // the peaks.
            const float x = float(i) * step + step / 2, top = c.h() - ((i * 7) % 3) * 0.25f * U;
            QPainterPath cap;
            cap.moveTo(x, top);
            // The cap is narrower than the mountain at that depth. With 34 units for 9 peaks a
            // step is about 3.78, so the cap reaches 0.76 down and 0.60 to each side, where the
            // highest slope is already about 1.02 out.
            cap.lineTo(x - step * 0.16f, top - step * 0.2f);
            cap.lineTo(x + step * 0.16f, top - step * 0.2f);
            cap.closeSubpath();
            c.fill(rgb(kWhite));
            c.p.drawPath(cap);
        }
    return c.done();
}

QImage farCity(Season season) {
    Canvas c(48, 2.6f);
    const QRgb tone = season == 4 ? 0xe4e9f5 : season == 3 ? 0xf1dcc6 : 0xdcd3f3;
    c.noInk();
    for (int i = 0; i < 40; ++i) {
        // Forty plots of 1.2 units fill the 48 exactly. The widths cycle through 0.7, 0.85, 1.0
        // and 1.15, below the plot's 1.2, so the houses never touch. The tallest is 0.9 + 4 * 0.32
        // = 2.18, and with a roof of 0.35 it still fits under 2.6.
        const float x = float(i) * 1.2f * U, width = (0.7f + (i * 5 % 4) * 0.15f) * U,
                    height = (0.9f + (i * 7 % 5) * 0.32f) * U;
        c.fill(rgb(tone));
        c.p.drawRoundedRect(QRectF(x, 0, width, height), 8, 8);
        if (i % 3 == 0) {
            QPainterPath roof;
            roof.moveTo(x - 4, height);
            roof.lineTo(x + width / 2, height + 0.35f * U);
            roof.lineTo(x + width + 4, height);
            // The path is left open; Qt closes it for filling, and without a pen there is no
            // outline to show the difference.
            c.p.drawPath(roof);
        }
    }
    return c.done();
}

QImage hill(Season season) {
    Canvas c(26, 3.2f);
    c.noInk();
    c.fill(rgb(season == 4 ? 0xf1f6fc : season == 3 ? 0xf5d9a6 : season == 1 ? 0xc7efcf : 0xb0e6c4));
    // Only the cap of a large ellipse shows. Its centre is 3.0 units below the sheet and its
    // radius 6.2, so the top just reaches the sheet's height of 3.2.
    c.p.drawEllipse(QPointF(c.w() / 2, -3.0f * U), c.w() * 0.55f, 6.2f * U);
    return c.done();
}

/// Drawn light and plain: the season's material gives it its colour.
QImage grass(Season) {
    Canvas c(40.5f, 1.6f);
    c.noInk();
    c.fill(rgb(0xf4fff6));
    c.p.drawRect(QRectF(0, 0, c.w(), c.h() - 0.25f * U));
    for (int i = 0; i < 60; ++i)
        c.disc(QPointF(float(i) * 0.68f * U + 20, c.h() - 0.28f * U), 0.3f * U, rgb(0xf4fff6), false);
    c.fill(rgb(0xe3f5e8));
    for (int i = 0; i < 30; ++i)
        c.p.drawRoundedRect(QRectF(float(i) * 1.35f * U + 30, 0.35f * U + (i % 3) * 0.22f * U, 0.5f * U, 0.08f * U), 4,
                            4);
    return c.done();
}

/// The stones repeat across the picture's width, so that two copies laid end to end meet without a seam.
QImage pavement(Season) {
    // Must stay a multiple of 5, because the small shifts of the stones, i * 3 % 5, repeat every
    // five stones. Stone 35 would be shifted just like stone 0, so the next copy carries the
    // pattern on.
    constexpr int kStones = 35;
    constexpr float kPeriod = 1.15f;
    // Tall enough that the back edge lies a little behind the walkers' back row.
    Canvas c(float(kStones) * kPeriod, 4.65f);
    c.noInk();
    c.fill(rgb(0xfde9cf));
    c.p.drawRect(QRectF(0, 0, c.w(), c.h()));
    c.fill(rgb(0xf4c9a0));
    c.p.drawRect(QRectF(0, c.h() - 0.18f * U, c.w(), 0.18f * U));
    c.fill(rgb(0xf7dbb8));
    for (int row = 0; row < 8; ++row)
        for (int i = 0; i < kStones; ++i) {
            const float x = (float(i) * kPeriod + float(row % 2) * 0.55f + float(i * 3 % 5) * 0.05f) * U,
                        y = (0.25f + float(row) * 0.55f) * U;
            // A stone that runs over the right edge goes on at the left.
            for (const float shift : {0.f, -c.w()})
                c.p.drawRoundedRect(QRectF(x + shift, y, 0.62f * U, 0.2f * U), 9, 9);
        }
    return c.done();
}

using Painter = std::function<QImage(Season)>;

// Gives all shops the same height, so that only colours, sign and width tell them apart.
House shop(QRgb wall, QRgb roof, QRgb door, std::string sign, float width = 4.2f) {
    return House{wall, roof, door, std::move(sign), width, 2.7f, 1.1f, 2};
}

const std::map<std::string, Painter>& painters() {
    // Built once, on the first call, and only read afterwards. The language makes that first call
    // safe to race from several threads.
    static const std::map<std::string, Painter> all = [] {
        std::map<std::string, Painter> m;
        // The House is captured by value, because the parameter is gone when the painter is called
        // later.
        const auto add = [&](const std::string& name, House h) { m[name] = [h](Season s) { return house(h, s); }; };
        add("house1", shop(kSun, kPeach, 0xe8b24a, "🍞"));
        add("house2", shop(kMint, kPink, 0x5fc79b, "🌷"));
        add("house3", shop(kSky, kMint, 0x6cb6e6, "🍦"));
        add("house4", shop(kPink, kSun, 0xf07aa0, "🧁"));
        add("house5", shop(kPeach, kSky, 0xf09c6a, "🎨"));
        add("house6", shop(kLilac, kMint, 0xa08ce6, "✂️"));
        add("house7", shop(kSun, kLilac, 0xe8b24a, "🍕"));
        add("house8", shop(kMint, kSky, 0x5fc79b, "🎵"));
        add("house9", shop(kPink, kLilac, 0xf07aa0, "🍭"));
        add("house10", shop(kSky, kPeach, 0x6cb6e6, "🐟"));
        add("house11", shop(kLilac, kPink, 0xa08ce6, "👗"));
        add("house12", shop(kPeach, kMint, 0xf09c6a, "🔭"));
        add("house13", shop(kCream, kSky, 0xf0c08a, "", 3.6f));
        add("toyshop", shop(kPeach, kLilac, 0xf09c6a, "🧸"));
        add("partyhouse", shop(kPink, kPink, 0xf07aa0, "💖", 4.8f));
        add("arcade", shop(kLilac, kLilac, 0xa08ce6, "🎮", 4.8f));
        add("collabshop", shop(kMint, kSun, 0x5fc79b, "🛍️", 4.8f));
        add("cafe", shop(kSun, kSun, 0xe8b24a, "🍰"));
        add("postoffice", shop(kSky, kSky, 0x6cb6e6, "📮"));
        add("bookshop", shop(kMint, kPeach, 0x5fc79b, "📚"));
        add("phoneshop", shop(kSky, kLilac, 0x6cb6e6, "📱"));
        m["school"] = school;
        m["tower"] = tower;
        m["dome"] = dome;
        m["castle"] = castle;
        m["station"] = station;
        m["statue"] = statue;
        m["welcome"] = welcome;
        // The beginnings tree_, bush_ and board_ carry meaning: seasonal sorts pictures by them,
        // so a new name with one of them is treated as its kin.
        m["tree_big"] = treeBig;
        m["tree_small"] = treeSmall;
        m["tree_cone"] = treeCone;
        m["bush_big"] = [](Season s) { return bush(2.2f, 1.1f, s); };
        m["bush_small"] = [](Season s) { return bush(1.4f, 0.9f, s); };
        m["hedge"] = [](Season s) { return bush(2.8f, 0.9f, s); };
        m["flowers"] = flowers;
        m["flowerbed"] = flowerbed;
        m["lamp"] = lamp;
        m["bench"] = bench;
        m["mailbox"] = mailbox;
        m["board_news"] = [](Season) { return board("📰", "News"); };
        m["board_post"] = [](Season) { return board("📬", "Post"); };
        m["wall"] = wall;
        m["fence"] = fence;
        m["schoolroad"] = schoolRoad;
        m["sky"] = sky;
        m["mountains"] = [](Season s) {
            return ridge(34, 3.0f, 9, 1.4f, s == 4 ? 0xc9d6ef : s == 3 ? 0xd9c3e6 : 0xc4cff2, s == 4, true);
        };
        m["farhills"] = [](Season s) {
            return ridge(44, 2.2f, 14, 1.0f,
                         s == 4   ? 0xe6eef8
                         : s == 3 ? 0xf3d8a8
                         : s == 1 ? 0xcdeed2
                                  : 0xbfe8cf,
                         false, false);
        };
        m["farcity"] = farCity;
        m["hill"] = hill;
        m["grass"] = grass;
        m["pavement"] = pavement;
        return m;
    }();
    return all;
}

}  // namespace

// The check to make before scenery, which does not accept unknown names.
bool knowsPicture(const std::string& name) {
    return painters().contains(name);
}

// Throws std::out_of_range for a name that is not in the table. The picture is painted anew on
// each call; nothing is kept here.
QImage scenery(const std::string& name, Season season) {
    return painters().at(name)(season);
}

// A false answer for a name in the table means that its painter gives the same picture as in
// season 0. A painter that begins to look at season 1 or 2 has to be let through here as well. The
// name itself is not checked: an unknown one gets true in seasons 3 and 4.
bool seasonal(const std::string& name, Season season) {
    if (season == 0 || name == "grass" || name == "pavement" || name.starts_with("board_")) return false;
    // In summer only the colours from leaves change, and only the trees, bushes and hedge use
    // them.
    if (season == 2) return name.starts_with("tree_") || name.starts_with("bush_") || name == "hedge";
    if (name == "lamp" || name == "schoolroad") return false;
    // Spring changes the same plants, and also the two hills, which have a spring colour of their
    // own.
    if (season == 1)
        return name.starts_with("tree_") || name.starts_with("bush_") || name == "hedge" || name == "hill" ||
               name == "farhills";
    return true;
}

QImage stamp(const std::string& emoji) {
    Canvas c(2.0f, 2.0f);
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(14, 0.45f * U, c.w() - 28, c.h() - 0.45f * U - 10), 42, 42);
    QPainterPath tail;
    // The tail starts 2 pixels inside the balloon, so that the two overlap and united makes a
    // single shape, with no line drawn between them.
    tail.moveTo(c.w() / 2 - 18, 0.45f * U + 2);
    tail.lineTo(c.w() / 2, 8);
    tail.lineTo(c.w() / 2 + 18, 0.45f * U + 2);
    c.path(balloon.united(tail), rgb(kCream));
    c.emoji(QPointF(c.w() / 2, 1.2f * U), 0.82f * U, emoji);
    return c.done();
}

QImage heart() {
    Canvas c(1.0f, 1.0f);
    c.emoji(QPointF(c.w() / 2, c.h() / 2), 0.72f * U, "💗");
    return c.done();
}

QImage likeBurst() {
    Canvas c(1.6f, 1.6f);
    c.emoji(QPointF(c.w() / 2, c.h() / 2 - 4), 0.78f * U, "💖");
    c.emoji(QPointF(c.w() * 0.18f, c.h() * 0.8f), 0.32f * U, "✨");
    c.emoji(QPointF(c.w() * 0.84f, c.h() * 0.72f), 0.28f * U, "✨");
    return c.done();
}

QImage rankBadge(int rank) {
    Canvas c(1.2f, 1.2f);
    // Rank 1 gets a crown on yellow and rank 2 its number on grey; every other value, not only 3,
    // gets the star on peach.
    const QRgb face = rank == 1 ? kSun : rank == 2 ? 0xdfe3ef : kPeach;
    QPainterPath ribbon;
    ribbon.moveTo(c.w() * 0.32f, c.h() * 0.45f);
    ribbon.lineTo(c.w() * 0.22f, 4);
    ribbon.lineTo(c.w() * 0.38f, 14);
    ribbon.lineTo(c.w() * 0.5f, 4);
    ribbon.lineTo(c.w() * 0.62f, 14);
    ribbon.lineTo(c.w() * 0.78f, 4);
    ribbon.lineTo(c.w() * 0.68f, c.h() * 0.45f);
    // The ribbon comes before the medal, which hides its upper edge.
    c.path(ribbon, rgb(kPink));
    c.disc(QPointF(c.w() / 2, c.h() * 0.58f), 0.4f * U, rgb(face));
    if (rank == 1)
        c.emoji(QPointF(c.w() / 2, c.h() * 0.58f), 0.42f * U, "👑");
    else
        c.words(QPointF(c.w() / 2, c.h() * 0.58f), 0.46f * U, rank == 2 ? "2" : "★");
    return c.done();
}

QImage digit(char ch) {
    Canvas c(0.36f, 0.5f);
    // The text is a single byte read as UTF-8, so ch has to be an ASCII character.
    const std::string text(1, ch);
    // Nine copies, shifted by -3, 0 and 3 pixels each way, form a light rim around the dark digit,
    // which must be drawn last.
    for (int dx = -3; dx <= 3; dx += 3)
        for (int dy = -3; dy <= 3; dy += 3) c.words(QPointF(c.w() / 2 + dx, c.h() / 2 + dy), 0.46f * U, text, kCream);
    c.words(QPointF(c.w() / 2, c.h() / 2), 0.46f * U, text, kInk);
    return c.done();
}

QImage edgeArrow() {
    Canvas c(1.0f, 1.0f);
    c.disc(QPointF(c.w() / 2, c.h() / 2), 0.42f * U, rgb(kCream));
    QPainterPath arrow;
    // Points right, towards larger x.
    arrow.moveTo(c.w() * 0.4f, c.h() * 0.28f);
    arrow.lineTo(c.w() * 0.68f, c.h() * 0.5f);
    arrow.lineTo(c.w() * 0.4f, c.h() * 0.72f);
    arrow.closeSubpath();
    c.path(arrow, rgb(kPink));
    return c.done();
}

QImage bunting(int month) {
    static constexpr QRgb tones[12][3] = {
        {0xff6f91, kWhite, kSun}, {kPink, 0xff6f91, kCream}, {kPink, kMint, kSun},     {0xffb7cf, kWhite, kMint},
        {kSky, kMint, kSun},      {kSky, kLilac, kWhite},    {kSky, kSun, kMint},      {kSun, kPeach, kSky},
        {kPeach, kSun, kLilac},   {kPeach, kLilac, kSun},    {0xf28a5c, kSun, kPeach}, {0xff6f91, kMint, kSun}};
    Canvas c(12, 1.2f);
    QPainterPath string;
    string.moveTo(0, c.h() - 6);
    string.quadTo(c.w() / 2, c.h() - 0.7f * U, c.w(), c.h() - 6);
    c.ink(4);
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(string);
    // Nineteen flags at twentieths of the width; 0 and 20 are left out, so no flag is cut by the
    // picture's edge.
    for (int i = 1; i < 20; ++i) {
        const float t = float(i) / 20, x = t * c.w();
        const float y = c.h() - 6 - 4 * t * (1 - t) * (0.7f * U - 6);
        QPainterPath flag;
        flag.moveTo(x - 0.2f * U, y);
        flag.lineTo(x + 0.2f * U, y);
        flag.lineTo(x, y - 0.42f * U);
        flag.closeSubpath();
        // Months count from 1: month 1 takes the first row, month 12 the last, and 13 would begin
        // again at the first. The row's three colours alternate from flag to flag.
        c.path(flag, rgb(tones[(month - 1) % 12][i % 3]));
    }
    return c.done();
}

QImage ornament(const std::string& emoji) {
    Canvas c(0.9f, 0.9f);
    c.disc(QPointF(c.w() / 2, c.h() / 2), 0.38f * U, rgb(kCream));
    c.emoji(QPointF(c.w() / 2, c.h() / 2), 0.44f * U, emoji);
    return c.done();
}

QImage flake(unsigned color) {
    Canvas c(0.3f, 0.3f);
    c.disc(QPointF(c.w() / 2, c.h() / 2), c.w() * 0.42f, rgb(color, 230), false);
    return c.done();
}

// Shows the emojis of a list separated by spaces, side by side on a tinted card. Repeated spaces
// do no harm, as empty parts are skipped, and with no parts at all the card stays plain.
QImage tutorialCut(const std::string& emojis, unsigned tone) {
    Canvas c(6.0f, 3.4f);
    c.box(QRectF(6, 6, c.w() - 12, c.h() - 12), 36, shade(tone, 0.7f));
    const QString all = QString::fromStdString(emojis);
    QStringList parts = all.split(' ', Qt::SkipEmptyParts);
    // Dividing by one more than the count leaves equal room at both ends. Three emojis stand at
    // 1.5, 3.0 and 4.5 units with a size of 1.2; four are only 1.2 apart, which is why the size
    // drops to 0.95 beyond three. With six or more the step falls below that size.
    const float step = c.w() / float(parts.size() + 1);
    for (int i = 0; i < parts.size(); ++i)
        c.emoji(QPointF(step * float(i + 1), c.h() / 2), (parts.size() > 3 ? 0.95f : 1.2f) * U, parts[i].toStdString());
    return c.done();
}

}  // namespace content::town
