/*
 * Paints the arcade's pictures from shapes, gradients and emoji. A drawing function sets up a
 * Canvas of fixed pixel size, paints it from back to front and returns what done() gives. Later
 * strokes cover earlier ones, so the order of the calls is part of the picture. The catch game's
 * looks come from one constant table through catchSeason, while the café, banner and stall take a
 * tone and derive their lighter and darker parts with shade. No state passes from one picture to
 * the next.
 */
#include "content/builder/games_art.h"
#include "content/builder/ink.h"
#include "content/builder/sheet.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace content::games {
namespace {

using namespace content::ink;

constexpr float kOutline = 6;

/// A sheet of the games' art, with their fat rimmed lettering and glossy shine.
struct Canvas : Sheet {
    Canvas(int width, int height) : Sheet(width, height, kOutline) {}

    /// A soft white shine across the upper half of a rounded shape.
    void shine(QRectF r, float radius) {
        // The pen and brush stay changed afterwards, so code that paints through p directly has to
        // set its own. The band runs from 8% to 42% of the height: on a board 220 high it starts
        // 17.6 down and is 74.8 high.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(kWhite, 90));
        p.drawRoundedRect(
            QRectF(r.x() + r.width() * 0.06, r.y() + r.height() * 0.08, r.width() * 0.88, r.height() * 0.34),
            radius * 0.7, radius * 0.7);
    }
};

// The shape reaches 1.45 sizes left of the given point, 1.3 right, 0.85 up and 0.55 down. In
// cloud(), size 120 at (210, 120) spans x 36 to 366 and y 18 to 186, inside its 420 by 220 sheet.
void puffyCloud(Canvas& c, QPointF at, float size, int alpha = 255) {
    QPainterPath shape;
    // The default odd-even rule would leave holes where two of the puffs overlap.
    shape.setFillRule(Qt::WindingFill);
    shape.addEllipse(at + QPointF(-0.9 * size, 0.1 * size), 0.55 * size, 0.45 * size);
    shape.addEllipse(at + QPointF(-0.2 * size, -0.25 * size), 0.7 * size, 0.6 * size);
    shape.addEllipse(at + QPointF(0.7 * size, 0.05 * size), 0.6 * size, 0.5 * size);
    shape.addRoundedRect(QRectF(at.x() - 1.3 * size, at.y(), 2.6 * size, 0.5 * size), 0.25 * size, 0.25 * size);
    c.path(shape.simplified(), rgb(kWhite, alpha), false);
}

// The ridge stays between baseY - height and baseY, as the sine is scaled to 0..1. The backdrop's
// far hill (650, 130) keeps to y 520..650 and the near one (760, 90) to 670..760, so the near one
// never hides the far ridge.
void hill(Canvas& c, float baseY, float height, float phase, const QColor& color) {
    QPainterPath shape;
    shape.moveTo(0, c.h());
    // Steps of 16 land exactly on the right edge only if the width is a multiple of 16, as 2048
    // is.
    for (int x = 0; x <= int(c.w()); x += 16)
        shape.lineTo(x, baseY - height * (0.5f + 0.5f * std::sin(float(x) / c.w() * 6.28f * 1.3f + phase)));
    shape.lineTo(c.w(), c.h());
    shape.closeSubpath();
    c.path(shape, color, false);
}

// The row number is the season. The order within items matters: the callers treat the last as the
// bad one, and catchTitle shows items 0 and 4. An empty name means no season plate. Closures in
// planGames hold a reference into this table, so it has to outlive them.
const std::vector<CatchSeason> kSeasons = {
    {"", 0x9fd8f7, 0xbfeccb, 0xa9e6bb, {"🍎", "🍬", "🍓", "⭐", "💎", "💣"}, "🌼"},
    {"Spring", 0xa8dcfb, 0xc9f0cf, 0xb8ecc0, {"🌸", "🍓", "🍡", "🦋", "💎", "💣"}, "🌸"},
    {"Summer", 0x7fcdf8, 0xa4e5b8, 0x8fdba6, {"🍉", "🍦", "🐚", "🌻", "💎", "💣"}, "🌻"},
    {"Autumn", 0xb8d9f0, 0xf3d9a0, 0xf1cf8e, {"🍁", "🍎", "🍄", "🍇", "💎", "💣"}, "🍁"},
    {"Winter", 0xc4dff5, 0xf4f8fd, 0xeef4fb, {"❄️", "🍊", "🧣", "🎁", "💎", "💣"}, "❄️"},
};

}  // namespace

const CatchSeason& catchSeason(int season) {
    // at() throws for a season outside the table; a negative one becomes a huge index in the cast
    // and throws too.
    return kSeasons.at(std::size_t(season));
}

QImage catchBackdrop(int season) {
    const CatchSeason& look = catchSeason(season);
    Canvas c(2048, 1024);
    QLinearGradient sky(0, 0, 0, c.h());
    sky.setColorAt(0, shade(look.sky, -0.05f));
    // Below 70% of the height the gradient keeps this last colour.
    sky.setColorAt(0.7, shade(look.sky, 0.55f));
    c.p.fillRect(QRectF(0, 0, c.w(), c.h()), sky);
    c.disc(QPointF(1760, 150), 70, rgb(kSun), false);
    c.disc(QPointF(1760, 150), 95, rgb(kSun, 60), false);
    hill(c, 650, 130, 0.4f, shade(look.hill, 0.15f));
    hill(c, 760, 90, 2.1f, rgb(look.hill));
    // The meadow the pet walks on, with a path of stepping stones.
    QPainterPath field;
    field.addRect(QRectF(0, 800, c.w(), c.h() - 800));
    c.path(field, rgb(look.ground), false);
    c.p.setPen(QPen(shade(look.ground, -0.2f), 5));
    c.p.drawLine(QPointF(0, 800), QPointF(c.w(), 800));
    for (int i = 0; i < 14; ++i)
        c.box(QRectF(40 + i * 148, 880 + (i % 2) * 26, 96, 34), 17, shade(look.ground, 0.35f), false);
    if (season == 4) {
        // The flakes are scattered by remainders instead of random numbers, so the picture is the
        // same on every run. Flake 7 lands at x 2359 - 2048 = 311 and y 1337 - 700 = 637. The
        // limit of 700 keeps their centres above the meadow, which begins at 800.
        for (int i = 0; i < 60; ++i)
            c.disc(QPointF(std::fmod(i * 337.f, c.w()), std::fmod(i * 191.f, 700.f)), 5 + (i % 3) * 2, rgb(kWhite, 200),
                   false);
    }
    return c.done();
}

QImage catchTitle(int season) {
    const CatchSeason& look = catchSeason(season);
    Canvas c(1000, 340);
    const QRectF board(30, 30, 940, 220);
    // A darker copy, 14 lower and painted first, shows below the board as its thick edge.
    c.box(board.translated(0, 14), 90, shade(kPink, -0.25f));
    c.box(board, 90, rgb(kPink));
    c.shine(board, 90);
    c.words(QPointF(500, 140), 150, "Catch It!", kCream, 16);
    c.emoji(QPointF(95, 140), 86, look.items[0]);
    c.emoji(QPointF(905, 140), 86, look.items[4]);
    if (*look.name) {
        // The plate starts at 232 while the board ends at 250, so it has to be painted after the
        // board to lie over its lower rim.
        const QRectF plate(330, 232, 340, 90);
        c.box(plate, 45, rgb(kSun));
        c.words(plate.center(), 54, look.name, kInk, 0.1f);
    }
    return c.done();
}

QImage garland(int season) {
    const CatchSeason& look = catchSeason(season);
    Canvas c(420, 420);
    QPainterPath vine;
    vine.moveTo(0, 30);
    vine.cubicTo(160, 60, 300, 160, 390, 420);
    c.p.setPen(QPen(rgb(0x6bbf7a), 10, Qt::SolidLine, Qt::RoundCap));
    // With a brush set, drawPath would also fill the area between the curve and its chord.
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(vine);
    for (int i = 0; i < 6; ++i) {
        // The last emoji sits at 0.08 + 0.17 * 5 = 0.93, within the 0..1 that pointAtPercent
        // accepts; a seventh would pass 1. On a curve Qt's percentage isn't linear in length, so
        // the gaps differ a little.
        const QPointF at = vine.pointAtPercent(0.08 + 0.17 * i);
        c.emoji(at, 58 + (i % 2) * 14, look.garland);
    }
    return c.done();
}

QImage cloud() {
    Canvas c(420, 220);
    puffyCloud(c, QPointF(210, 120), 120);
    return c.done();
}

QImage prize(const std::string& emoji, bool bad) {
    Canvas c(160, 160);
    QRadialGradient glow(QPointF(80, 80), 78);
    glow.setColorAt(0, bad ? rgb(0x8d7e99, 220) : rgb(kWhite, 235));
    glow.setColorAt(0.75, bad ? rgb(0x6d5f7a, 160) : rgb(kSun, 120));
    // The gradient's radius equals the disc's, so the glow reaches full transparency just at the
    // rim and shows no hard edge.
    glow.setColorAt(1, rgb(kWhite, 0));
    c.disc(QPointF(80, 80), 78, glow, false);
    c.emoji(QPointF(80, 84), 96, emoji);
    return c.done();
}

QImage cafeBackdrop(unsigned tone) {
    Canvas c(2048, 1024);
    // Striped wallpaper, a window on the sky, bunting, and the counter along the bottom. The window is on the right
    // only: the menu takes the left of the wall at every shape of screen, and would hide half of a window there.
    for (int i = 0; i < 32; ++i)
        c.p.fillRect(QRectF(i * 64, 0, 64, c.h()), i % 2 ? shade(tone, 0.78f) : shade(tone, 0.88f));
    constexpr float x = 1748;
    c.box(QRectF(x - 170, 120, 340, 300), 30, rgb(kSky));
    c.p.setPen(QPen(rgb(kInk), 6));
    c.p.drawLine(QPointF(x, 120), QPointF(x, 420));
    c.p.drawLine(QPointF(x - 170, 270), QPointF(x + 170, 270));
    puffyCloud(c, QPointF(x - 40, 200), 40);
    QPainterPath string;
    string.moveTo(0, 40);
    // The control point at 140 only pulls the curve: the string hangs lowest at y 90, halfway
    // between the control point and the ends at 40.
    string.quadTo(c.w() / 2, 140, c.w(), 40);
    c.p.setPen(QPen(rgb(kInk), 4));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(string);
    const QRgb flags[] = {kPink, kSun, kMint, kSky, kLilac, kPeach};
    for (int i = 0; i < 24; ++i) {
        // The half step centres each flag in its share of the string, from 1/48 to 47/48, so none
        // hangs on the sheet's edge.
        const QPointF at = string.pointAtPercent((i + 0.5) / 24.0);
        QPainterPath flag;
        flag.moveTo(at + QPointF(-30, 0));
        flag.lineTo(at + QPointF(30, 0));
        flag.lineTo(at + QPointF(0, 56));
        flag.closeSubpath();
        c.path(flag, rgb(flags[i % 6]));
    }
    // The floor the guests queue on.
    c.p.fillRect(QRectF(0, 640, c.w(), c.h() - 640), shade(0xe8b98a, 0.2f));
    for (int i = 0; i < 17; ++i) c.p.fillRect(QRectF(i * 128, 640, 4, c.h()), shade(0xe8b98a, -0.08f));
    c.p.setPen(QPen(rgb(kInk), 6));
    c.p.drawLine(QPointF(0, 640), QPointF(c.w(), 640));
    return c.done();
}

QImage cafeTitle(const std::string& text, unsigned tone) {
    Canvas c(1000, 300);
    const QRectF board(30, 40, 940, 210);
    c.box(board.translated(0, 14), 80, shade(tone, -0.3f));
    c.box(board, 80, rgb(tone));
    c.shine(board, 80);
    c.words(QPointF(500, 145), 120, text, kCream, 14);
    c.emoji(QPointF(100, 145), 80, "☕");
    c.emoji(QPointF(900, 145), 80, "🍰");
    return c.done();
}

QImage banner(const std::string& text, const std::string& emojis, unsigned tone) {
    Canvas c(1400, 300);
    QPainterPath ribbon;
    ribbon.moveTo(20, 60);
    ribbon.lineTo(1380, 60);
    ribbon.lineTo(1320, 150);
    // The middle points lie 60 further in than the corners, which cuts a notch into both ends of
    // the ribbon.
    ribbon.lineTo(1380, 240);
    ribbon.lineTo(20, 240);
    ribbon.lineTo(80, 150);
    ribbon.closeSubpath();
    c.path(ribbon.translated(0, 12), shade(tone, -0.3f));
    c.path(ribbon, rgb(tone));
    c.words(QPointF(700, 150), 96, text, kCream, 14);
    c.emoji(QPointF(200, 150), 70, emojis);
    c.emoji(QPointF(1200, 150), 70, emojis);
    return c.done();
}

QImage treat(const std::string& emoji) {
    Canvas c(176, 176);
    // The shadow is the plate's disc moved down by 8; the plate painted next leaves only a
    // crescent of it.
    c.disc(QPointF(88, 96), 70, shade(kInk, 0.8f), false);
    c.disc(QPointF(88, 88), 70, rgb(kWhite));
    c.disc(QPointF(88, 88), 52, shade(kSky, 0.75f), false);
    c.emoji(QPointF(88, 86), 92, emoji);
    return c.done();
}

QImage orderBubble(int shape) {
    Canvas c(300, 300);
    const QRgb tones[] = {kWhite, 0xfff2c4, 0xe6f7ff, 0xffe8f0};
    QPainterPath bubble;
    bubble.setFillRule(Qt::WindingFill);
    const QRectF body(20, 16, 260, 210);
    // Shapes repeat after four, so 5 looks like 1. The number must not be negative, because its
    // remainder would be negative too and is also the index into tones.
    switch (shape % 4) {
        case 1: bubble.addEllipse(body); break;
        case 2:
            // A cloud of thought.
            for (int i = 0; i < 8; ++i) {
                const float a = float(i) / 8 * 6.283f;
                bubble.addEllipse(body.center() + QPointF(std::cos(a) * 100, std::sin(a) * 72), 48, 48);
            }
            // The ring of circles leaves the middle open; this ellipse fills it.
            bubble.addEllipse(body.adjusted(30, 30, -30, -30));
            break;
        case 3: bubble.addRoundedRect(body, 30, 30); break;
        default: bubble.addRoundedRect(body, 90, 90); break;
    }
    QPainterPath tail;
    tail.moveTo(120, 210);
    tail.lineTo(150, 290);
    tail.lineTo(185, 210);
    tail.closeSubpath();
    // The tail starts at y 210, inside the body, and the union turns both into one contour with no
    // seam where they meet.
    c.path((bubble + tail).simplified(), rgb(tones[shape % 4]));
    return c.done();
}

QImage answerMark(bool right) {
    Canvas c(200, 200);
    if (right) {
        c.p.setBrush(Qt::NoBrush);
        c.p.setPen(QPen(rgb(kInk), 46, Qt::SolidLine, Qt::RoundCap));
        c.p.drawEllipse(QPointF(100, 100), 70, 70);
        c.p.setPen(QPen(rgb(0xff5d8f), 30, Qt::SolidLine, Qt::RoundCap));
        c.p.drawEllipse(QPointF(100, 100), 70, 70);
    } else {
        // Both ink strokes come before both coloured ones, so no ink cuts through the colour at
        // the crossing. Width 46 under 30 leaves a rim of 8 on each side.
        for (const QRgb color : {kInk, QRgb(0x5b8fe0)}) {
            c.p.setPen(QPen(rgb(color), color == kInk ? 46 : 30, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(QPointF(40, 40), QPointF(160, 160));
            c.p.drawLine(QPointF(160, 40), QPointF(40, 160));
        }
    }
    return c.done();
}

QImage chest(bool open) {
    Canvas c(320, 320);
    // The glow and sparkles go first so that they stay behind the chest.
    if (open) {
        QRadialGradient glow(QPointF(160, 150), 160);
        glow.setColorAt(0, rgb(kSun, 230));
        glow.setColorAt(1, rgb(kSun, 0));
        c.disc(QPointF(160, 150), 160, glow, false);
        for (int i = 0; i < 8; ++i) {
            const float a = float(i) / 8 * 6.283f;
            c.emoji(QPointF(160 + std::cos(a) * 120, 140 + std::sin(a) * 100), 34, "✨");
        }
    }
    const QRectF body(40, 170, 240, 120);
    c.box(body, 24, rgb(0xd98b4e));
    c.p.fillRect(QRectF(40, 200, 240, 20), shade(0xd98b4e, -0.2f));
    c.box(QRectF(140, 180, 40, 56), 10, rgb(kSun));
    if (open) {
        QPainterPath lid;
        lid.moveTo(40, 150);
        lid.lineTo(70, 60);
        lid.lineTo(250, 60);
        lid.lineTo(280, 150);
        lid.closeSubpath();
        c.path(lid, shade(0xd98b4e, 0.15f));
        c.emoji(QPointF(160, 150), 70, "💎");
    } else {
        const QRectF lid(34, 100, 252, 90);
        c.box(lid, 40, shade(0xd98b4e, 0.1f));
        c.box(QRectF(140, 100, 40, 90), 8, rgb(kSun));
        c.shine(lid, 40);
    }
    return c.done();
}

QImage shopStall(const std::string& text, unsigned tone) {
    Canvas c(1400, 1000);
    // The shelf's back wall, then an awning of scallops with the sign above it.
    c.box(QRectF(30, 180, 1340, 790), 60, shade(tone, 0.82f));
    for (int i = 0; i < 3; ++i) c.box(QRectF(60, 420 + i * 200, 1280, 24), 12, shade(0xe8b98a, -0.05f), false);
    QPainterPath awning;
    awning.moveTo(10, 140);
    awning.lineTo(1390, 140);
    awning.lineTo(1390, 250);
    // Scallops run from right to left because each arc starts at its right end, where the previous
    // one stopped; the other order would add connecting lines. A sweep of -180 goes through the
    // bottom, as Qt counts positive angles anticlockwise. Eleven of 125.45 make up the awning's
    // width of 1380.
    for (int i = 10; i >= 0; --i) awning.arcTo(QRectF(10 + i * 125.45, 200, 125.45, 100), 0, -180);
    awning.closeSubpath();
    c.path(awning, rgb(tone));
    for (int i = 0; i < 11; i += 2) c.p.fillRect(QRectF(10 + i * 125.45 + 4, 144, 121, 100), rgb(kWhite, 150));
    // The sign reaches 10 below the awning's top edge, so it's painted last.
    const QRectF sign(350, 10, 700, 140);
    c.box(sign, 70, rgb(kCream));
    c.words(sign.center(), 76, text, tone, 10);
    return c.done();
}

}  // namespace content::games
