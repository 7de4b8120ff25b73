/*
 * Paints the events' pictures in code: named figures, props, 2400 by 1024 backdrops and profile
 * cards, each built on a Sheet that wraps a QPainter. A figure's name picks a look, a face and an
 * arm position from the pose table, and character() lays these down from back to front. Finished
 * pictures are reused as parts: the egg painter serves two props and a backdrop, and a profile
 * card holds a whole figure. Pen and brush stay set between steps, so a step that draws directly
 * with the painter first chooses its own ink or calls noInk().
 */
#include "content/builder/event_art.h"
#include "content/builder/ink.h"
#include "content/builder/sheet.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>

namespace content::events {
namespace {

using namespace content::ink;

// The usual outline width, in canvas pixels. Small features such as eyes, mouths and chest bands
// pass a thinner or thicker width of their own.
constexpr float kOutline = 9;
constexpr float pi = std::numbers::pi_v<float>;

/// A sheet of the events' art, with its curves in ink and lettering in a box.
struct Sheet : ink::Sheet {
    // Within this namespace the plain name Sheet finds this type before the one that the
    // using-directive brings in, so the base has to be written as ink::Sheet.
    Sheet(int width, int height) : ink::Sheet(width, height, kOutline) {}
    void shape(const QPainterPath& outline, const QBrush& brush, bool rimmed = true) { path(outline, brush, rimmed); }
    /// A curve from a through the control point to b, in ink.
    void arc(QPointF a, QPointF control, QPointF b, float width = kOutline) {
        QPainterPath path(a);
        // The curve is drawn towards the control point but doesn't reach it. A happy eye has its
        // ends 6 below the eye's centre and its control 18 above, and the middle of the arc lands
        // at 6 above: half the ends' height plus half the control's.
        path.quadTo(control, b);
        ink(width);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    void words(QRectF box, float size, const std::string& text, QRgb color = kInk) {
        QFont font("M PLUS 2");
        // The size is cut to whole pixels. No wrap flag is passed to drawText below, so a long
        // text isn't broken to fit; the box and the size have to suit the longest name expected.
        font.setPixelSize(int(size));
        font.setWeight(QFont::ExtraBold);
        p.setFont(font);
        p.setPen(rgb(color));
        p.drawText(box, Qt::AlignCenter, QString::fromStdString(text));
    }
};

/// A glossy fill: lighter at the top left.
QBrush gloss(QRgb color, QPointF centre, float radius) {
    // The focus sits up and to the left of the centre, so the gradient reaches 1.5 radii to cover
    // the far lower right side. Past that distance Qt goes on with the last, darker colour, so a
    // shape larger than `radius` still gets filled.
    QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.45), radius * 1.5);
    g.setColorAt(0, shade(color, 0.45f));
    g.setColorAt(0.55, rgb(color));
    g.setColorAt(1, shade(color, -0.12f));
    return g;
}

// Walks ten corners, 36 degrees apart, that alternate between the outer and the inner radius. With
// no turn the first one is an outer tip straight up, because y grows downwards and the walk starts
// at minus 90 degrees. `turn` is in radians, unlike the painter's rotate().
QPainterPath star(QPointF c, float outer, float inner, float turn = 0) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const float a = turn - pi / 2 + float(i) * pi / 5;
        const float r = i % 2 ? inner : outer;
        const QPointF point(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
        i ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    return path;
}

// Goes from the lower tip up one side to the notch and down the other. The point `c` lies between
// the two: for size 56 at (210, 250) the tip is at y 275.2 and the notch at y 233.2.
QPainterPath heart(QPointF c, float size) {
    QPainterPath path;
    const float s = size;
    path.moveTo(c.x(), c.y() + s * 0.45);
    path.cubicTo(c.x() - s * 0.9, c.y() - s * 0.1, c.x() - s * 0.45, c.y() - s * 0.75, c.x(), c.y() - s * 0.3);
    path.cubicTo(c.x() + s * 0.45, c.y() - s * 0.75, c.x() + s * 0.9, c.y() - s * 0.1, c.x(), c.y() + s * 0.45);
    return path;
}

// ---- The characters.

enum class Ears { Bunny, Cat, Spikes, Crest, Horns, Tuft };
// A face steers the eyes, the cheeks, the mouth and the lettering beside the head. A value added
// here falls through to the round eyes, but gets no mouth until the switch in mouth() has a case
// for it.
enum class Face { Normal, Happy, Surprised, Grumpy, Sleepy, Wink, Pout };
// In the painters below side 1 is the viewer's right. Up raises both arms, Wave and Cast raise
// just the right one, and Hold lifts both halfway towards a thing in front of the belly.
enum class Arms { Down, Up, Wave, Cast, Hold };

// What stays the same for one character in all its poses. `accent` colours what it wears, apart
// from the bell, which has its own colour; `beak` changes the mouth and also the shape and colour
// of the wings.
struct Look {
    QRgb body, belly, accent;
    Ears ears;
    bool wings = false;
    bool beak = false;
    /// What it wears on its chest: "bow", "tie", "bell", "scarf", "vest".
    std::string wear;
    /// What it holds in a raised hand, as emoji, or empty.
    std::string prop;
};

const Look kHoplin{0xfff3e6, kCream, kLilac, Ears::Bunny, false, false, "vest", "🧺"};
const Look kQuil{0x8fe0bd, 0xfff1dc, kSun, Ears::Spikes, false, false, "scarf", "🎁"};
const Look kZel{0xffd66b, 0xfff4cc, kPink, Ears::Crest, false, false, "tie", "🎤"};
const Look kPikoran{0xc9b2f7, 0xfff0fb, kSun, Ears::Horns, true, false, "bow", "🪄"};
const Look kPurrl{0xe7a3d8, 0xfff0f7, kSun, Ears::Cat, false, false, "bell", ""};
const Look kMyjingle{0x8fd3f7, 0xfffbe8, kSun, Ears::Tuft, true, true, "bell", ""};

// The body's centre and its two radii on the 400 by 400 canvas: it covers x 72 to 328 and y 120 to
// 356. Most other features use plain numbers fitted to this oval, so moving or resizing it means
// adjusting them as well.
constexpr QPointF kBody{200, 238};
constexpr float kRx = 128, kRy = 118;

// Runs before the body is painted. The lower ends of the ears reach below the body's upper edge,
// and the body then covers them, so no joint shows.
void ears(Sheet& s, const Look& look) {
    const QBrush body = gloss(look.body, kBody, kRx);
    switch (look.ears) {
        case Ears::Bunny:
            for (const int side : {-1, 1}) {
                s.p.save();
                s.p.translate(200 + side * 52, 118);
                // Turning by the side's sign tilts the two ears away from each other. The save and
                // restore around it keep the shift and the turn of one ear from adding to the
                // next.
                s.p.rotate(side * 12);
                s.oval({0, -62}, 34, 86, body);
                s.oval({0, -58}, 17, 62, rgb(kPink), false);
                s.p.restore();
            }
            break;
        case Ears::Cat:
            for (const int side : {-1, 1}) {
                QPainterPath ear;
                ear.moveTo(200 + side * 40, 140);
                ear.lineTo(200 + side * 112, 62);
                ear.lineTo(200 + side * 118, 170);
                ear.closeSubpath();
                s.shape(ear, body);
                QPainterPath inner;
                inner.moveTo(200 + side * 64, 146);
                inner.lineTo(200 + side * 104, 96);
                inner.lineTo(200 + side * 106, 158);
                inner.closeSubpath();
                s.shape(inner, rgb(kPink), false);
            }
            break;
        case Ears::Spikes: {
            QPainterPath spikes;
            spikes.moveTo(86, 250);
            const int n = 9;
            for (int i = 0; i <= n; ++i) {
                // The angles run from 189 to 351 degrees, which is over the top of the head since
                // y grows downwards. Ten spikes stand 18 degrees apart; each one adds a valley
                // near the body's edge (radius 118) just before its tip (radius 150).
                const float a = pi * (1.05f + 0.9f * float(i) / n);
                const float r1 = 150, r0 = 118;
                spikes.lineTo(kBody.x() + std::cos(a - 0.08f) * r0, kBody.y() - 6 + std::sin(a - 0.08f) * r0);
                spikes.lineTo(kBody.x() + std::cos(a) * r1, kBody.y() - 6 + std::sin(a) * r1 * 1.02f);
            }
            spikes.lineTo(314, 250);
            spikes.closeSubpath();
            s.shape(spikes, shade(look.body, -0.28f));
            break;
        }
        case Ears::Crest: {
            QPainterPath tuft(QPointF(186, 128));
            tuft.cubicTo(150, 60, 210, 40, 214, 92);
            tuft.cubicTo(236, 56, 276, 78, 236, 128);
            tuft.closeSubpath();
            s.shape(tuft, gloss(shade(look.body, -0.1f).rgb(), {210, 90}, 50));
            break;
        }
        case Ears::Horns:
            for (const int side : {-1, 1}) {
                QPainterPath horn;
                horn.moveTo(200 + side * 40, 132);
                horn.quadTo(200 + side * 62, 70, 200 + side * 86, 64);
                horn.quadTo(200 + side * 80, 110, 200 + side * 80, 142);
                horn.closeSubpath();
                // The `f` in 200.f is needed: inside braces C++ refuses to turn a computed int
                // into the point's floating type, while a float converts without complaint. The
                // same holds for the other braced points that use `side` or a loop counter.
                s.shape(horn, gloss(kSun, {200.f + side * 70, 90}, 40));
            }
            break;
        case Ears::Tuft:
            for (const int i : {-1, 0, 1}) {
                s.p.save();
                s.p.translate(200 + i * 22, 128);
                s.p.rotate(i * 24);
                s.oval({0, -30}, 15, 36, gloss(shade(look.body, -0.15f).rgb(), {0, -30}, 30));
                s.p.restore();
            }
            break;
    }
}

// Painted first of all, so that the body hides the roots: they start 96 from the middle, and the
// body reaches out to 128. A beaked look gets rounded wings in a darker body colour, any other
// winged look gets notched ones in pale pink.
void wings(Sheet& s, const Look& look) {
    for (const int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(200 + side * 96, 210);
        if (look.beak) {
            wing.cubicTo(200 + side * 190, 150, 200 + side * 210, 240, 200 + side * 160, 290);
            wing.cubicTo(200 + side * 140, 270, 200 + side * 120, 260, 200 + side * 100, 262);
        } else {
            wing.cubicTo(200 + side * 150, 120, 200 + side * 200, 150, 200 + side * 196, 168);
            wing.lineTo(200 + side * 168, 196);
            wing.lineTo(200 + side * 180, 224);
            wing.lineTo(200 + side * 146, 236);
            wing.lineTo(200 + side * 110, 262);
        }
        wing.closeSubpath();
        s.shape(wing, gloss(look.beak ? shade(look.body, -0.12f).rgb() : shade(kPink, 0.35f).rgb(),
                            {200.f + side * 150, 190}, 70));
    }
}

void eyes(Sheet& s, Face face) {
    const float y = 226;
    for (const int side : {-1, 1}) {
        const QPointF c(200 + side * 46, y);
        // Only the right eye closes in a wink. The left one matches none of the special cases and
        // ends up in the last branch as a plain open eye, as both do for Normal and Pout.
        const bool wink = face == Face::Wink && side == 1;
        if (face == Face::Happy || wink) {
            s.arc({c.x() - 16, c.y() + 6}, {c.x(), c.y() - 18}, {c.x() + 16, c.y() + 6}, 8);
        } else if (face == Face::Sleepy) {
            s.arc({c.x() - 16, c.y() - 2}, {c.x(), c.y() + 12}, {c.x() + 16, c.y() - 2}, 8);
        } else if (face == Face::Grumpy) {
            s.line({c.x() - 16, c.y() + side * -8 + 0.f}, {c.x() + 16, c.y() + side * 8 + 0.f}, 8);
            s.oval({c.x(), c.y() + 10}, 9, 11, rgb(kInk), false);
        } else {
            const float r = face == Face::Surprised ? 17 : 14;
            s.oval(c, r * 0.82f, r, rgb(kInk), false);
            s.oval({c.x() - r * 0.28, c.y() - r * 0.4}, r * 0.32f, r * 0.34f, rgb(kWhite), false);
            s.oval({c.x() + r * 0.3, c.y() + r * 0.4}, r * 0.14f, r * 0.14f, rgb(kWhite), false);
        }
    }
    // Cheeks.
    const int alpha = face == Face::Pout ? 230 : 150;
    for (const int side : {-1, 1})
        s.oval({200.f + side * 82, y + 34}, face == Face::Pout ? 26 : 20, face == Face::Pout ? 17 : 12,
               rgb(kPink, alpha), false);
}

void mouth(Sheet& s, const Look& look, Face face) {
    const QPointF c(200, 268);
    // A beak replaces the whole mouth and returns before the switch, so for beaked looks the face
    // only decides between open and shut. When open, the upper half ends at 4 below the centre
    // instead of 14, which leaves room for the lower half that starts at 8.
    if (look.beak) {
        QPainterPath beak;
        const bool open = face == Face::Happy || face == Face::Surprised;
        beak.moveTo(c.x() - 22, c.y() - 14);
        beak.lineTo(c.x() + 22, c.y() - 14);
        beak.lineTo(c.x(), c.y() + (open ? 4 : 14));
        beak.closeSubpath();
        s.shape(beak, gloss(0xffb347, c, 20));
        if (open) {
            QPainterPath low;
            low.moveTo(c.x() - 14, c.y() + 8);
            low.lineTo(c.x() + 14, c.y() + 8);
            low.lineTo(c.x(), c.y() + 22);
            low.closeSubpath();
            s.shape(low, gloss(0xffb347, c, 20));
        }
        return;
    }
    switch (face) {
        case Face::Happy:
        case Face::Wink: {
            QPainterPath open(QPointF(c.x() - 22, c.y() - 6));
            open.quadTo(c.x(), c.y() + 34, c.x() + 22, c.y() - 6);
            open.closeSubpath();
            s.shape(open, rgb(0xe0566f));
            s.oval({c.x(), c.y() + 12}, 9, 5, rgb(kPink), false);
            break;
        }
        case Face::Surprised: s.oval({c.x(), c.y() + 6}, 13, 17, rgb(0xe0566f)); break;
        case Face::Grumpy: s.arc({c.x() - 18, c.y() + 10}, {c.x(), c.y() - 8}, {c.x() + 18, c.y() + 10}, 7); break;
        case Face::Pout: s.oval({c.x(), c.y() + 2}, 9, 7, rgb(0xe0566f)); break;
        case Face::Sleepy: s.arc({c.x() - 10, c.y()}, {c.x(), c.y() + 8}, {c.x() + 10, c.y()}, 7); break;
        case Face::Normal:
            s.arc({c.x() - 20, c.y() - 4}, {c.x() - 10, c.y() + 10}, {c.x(), c.y() - 2}, 7);
            s.arc({c.x(), c.y() - 2}, {c.x() + 10, c.y() + 10}, {c.x() + 20, c.y() - 4}, 7);
            break;
    }
}

// The chest piece is picked by its text, and a text that matches no branch draws nothing. Bow and
// tie share one drawing: two triangles that meet at the neck point, with a knot over the place
// where they touch.
void wear(Sheet& s, const Look& look) {
    const QPointF neck(200, 318);
    if (look.wear == "bow" || look.wear == "tie") {
        for (const int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(neck);
            wing.lineTo(neck.x() + side * 44, neck.y() - 22);
            wing.lineTo(neck.x() + side * 44, neck.y() + 22);
            wing.closeSubpath();
            s.shape(wing, gloss(look.accent, neck, 40));
        }
        s.oval(neck, 12, 12, gloss(look.accent, neck, 14));
    } else if (look.wear == "bell") {
        s.arc({140, 304}, {200, 330}, {260, 304}, 14);
        s.oval({200, 330}, 24, 22, gloss(kSun, {200, 330}, 24));
        s.line({188, 334}, {212, 334}, 5);
    } else if (look.wear == "scarf") {
        QPainterPath scarf(QPointF(120, 300));
        scarf.quadTo(200, 340, 280, 300);
        scarf.lineTo(284, 322);
        scarf.quadTo(200, 362, 116, 322);
        scarf.closeSubpath();
        s.shape(scarf, gloss(look.accent, {200, 320}, 80));
        // This path is left unclosed. Qt fills such a path as if it were closed but strokes no
        // line along the missing edge, so the end of the scarf has no inked border where it leaves
        // the band.
        QPainterPath tail(QPointF(236, 330));
        tail.lineTo(262, 384);
        tail.lineTo(232, 384);
        tail.lineTo(218, 334);
        s.shape(tail, gloss(look.accent, {240, 360}, 30));
    } else if (look.wear == "vest") {
        for (const int side : {-1, 1}) {
            QPainterPath vest;
            vest.moveTo(200 + side * 8, 300);
            vest.lineTo(200 + side * 100, 286);
            vest.quadTo(200 + side * 118, 330, 200 + side * 90, 352);
            vest.lineTo(200 + side * 14, 356);
            vest.closeSubpath();
            s.shape(vest, gloss(look.accent, {200.f + side * 60, 320}, 60));
        }
        s.shape(heart({200, 320}, 26), rgb(kPink));
    }
}

void arm(Sheet& s, const Look& look, int side, Arms arms) {
    const QBrush brush = gloss(look.body, kBody, kRx);
    float angle = 20;  // degrees from hanging down, outwards
    // 150 degrees from hanging down is almost straight up. The `raised` test below asks for more
    // than 100, so Hold with its 70 degrees doesn't count and its prop is left to character().
    if (arms == Arms::Up || (arms == Arms::Wave && side == 1) || (arms == Arms::Cast && side == 1)) angle = 150;
    if (arms == Arms::Hold) angle = 70;
    s.p.save();
    s.p.translate(200 + side * 112, 276);
    // Qt turns clockwise for positive angles, so the sign has to be opposite to the side for the
    // arm to swing outwards.
    s.p.rotate(-side * angle);
    s.oval({0, 30}, 24, 40, brush);
    s.p.restore();
    const bool raised = angle > 100;
    const float a = (angle)*pi / 180;
    // The painter's turn has been undone by now, so the hand is worked out again in canvas
    // coordinates, 58 from the shoulder. For the right arm at 150 degrees that gives about (341,
    // 226), and the prop is centred near (349, 200). Shoulder or angle changes have to be made in
    // both places.
    const QPointF hand(200 + side * 112 + side * std::sin(a) * 58, 276 + std::cos(a) * 58);
    if (raised && !look.prop.empty() && (arms == Arms::Cast || arms == Arms::Up) && side == 1)
        s.emoji({hand.x() + 8, hand.y() - 26}, 58, look.prop);
    if (arms == Arms::Cast && side == 1) {
        for (int i = 0; i < 3; ++i)
            s.shape(star({hand.x() + 30.f + i * 18, hand.y() - 70.f - i * 22}, 16.f - i * 3, 7.f - i), rgb(kSun),
                    false);
    }
}

// The order of the calls is the depth of the picture. Wings and ears go behind the body, belly and
// arms go over it, and the face and the clothes come after the arms. A held prop follows the
// clothes and covers them, and a look without a prop simply shows its arms held out.
QImage character(const Look& look, Face face, Arms arms) {
    Sheet s(400, 400);
    if (look.wings) wings(s, look);
    ears(s, look);
    // Feet.
    for (const int side : {-1, 1})
        s.oval({200.f + side * 56, 356}, 40, 22, gloss(shade(look.body, -0.08f).rgb(), {200, 356}, 40));
    // Body and belly.
    s.oval(kBody, kRx, kRy, gloss(look.body, kBody, kRx));
    s.oval({200, 300}, 74, 48, rgb(look.belly), false);
    arm(s, look, -1, arms);
    arm(s, look, 1, arms);
    eyes(s, face);
    mouth(s, look, face);
    wear(s, look);
    if (arms == Arms::Hold && !look.prop.empty()) s.emoji({200, 300}, 70, look.prop);
    if (face == Face::Sleepy) s.words(QRectF(270, 60, 120, 80), 44, "z z");
    if (face == Face::Surprised) s.words(QRectF(290, 70, 90, 90), 80, "!", 0xe0566f);
    return s.done();
}

// One entry of the table below. It points to its look and doesn't own it, which works because the
// looks are constants that last as long as the program.
struct Pose {
    const Look* look;
    Face face;
    Arms arms;
};

// Built on the first call and shared by knowsFigure() and figure(), so the two can't disagree
// about which names exist. A new picture of a known character needs only a new row here.
const std::map<std::string, Pose>& poses() {
    static const std::map<std::string, Pose> table = {
        {"hoplin_no", {&kHoplin, Face::Normal, Arms::Down}},
        {"hoplin_yo", {&kHoplin, Face::Happy, Arms::Up}},
        {"hoplin_wo", {&kHoplin, Face::Wink, Arms::Wave}},
        {"quil", {&kQuil, Face::Normal, Arms::Down}},
        {"quil_sa", {&kQuil, Face::Surprised, Arms::Up}},
        {"quil_hp", {&kQuil, Face::Happy, Arms::Hold}},
        {"zel", {&kZel, Face::Normal, Arms::Wave}},
        {"zel_sa", {&kZel, Face::Surprised, Arms::Up}},
        {"zel_ku", {&kZel, Face::Grumpy, Arms::Down}},
        {"fpikoran_no", {&kPikoran, Face::Normal, Arms::Down}},
        {"fpikoran_non", {&kPikoran, Face::Sleepy, Arms::Down}},
        {"fpikoran_yo", {&kPikoran, Face::Happy, Arms::Up}},
        {"fpikoran_si", {&kPikoran, Face::Normal, Arms::Cast}},
        {"fpikoran_siy", {&kPikoran, Face::Wink, Arms::Cast}},
        {"purrl_no", {&kPurrl, Face::Normal, Arms::Down}},
        {"purrl_yo", {&kPurrl, Face::Happy, Arms::Up}},
        {"purrl_pu", {&kPurrl, Face::Pout, Arms::Hold}},
        {"myjingle_no", {&kMyjingle, Face::Normal, Arms::Down}},
        {"myjingle_yo", {&kMyjingle, Face::Happy, Arms::Up}},
        {"myjingle_pu", {&kMyjingle, Face::Pout, Arms::Down}},
    };
    return table;
}

// ---- Props.

QImage egg(QRgb color, int pattern, float width, float height) {
    // `width` and `height` describe the frame of the shell's control points, and the sheet adds 24
    // to each. The curve stays inside that frame at the sides: its widest part is about 0.84 of
    // `width`, so an egg asked for at 110 comes out about 92 wide.
    Sheet s(int(width + 24), int(height + 24));
    const QPointF c(s.image.width() / 2.0, s.image.height() / 2.0 + height * 0.05);
    QPainterPath shell;
    shell.moveTo(c.x(), c.y() - height / 2);
    shell.cubicTo(c.x() + width * 0.62, c.y() - height / 2, c.x() + width / 2, c.y() + height / 2, c.x(),
                  c.y() + height / 2);
    shell.cubicTo(c.x() - width / 2, c.y() + height / 2, c.x() - width * 0.62, c.y() - height / 2, c.x(),
                  c.y() - height / 2);
    s.shape(shell, gloss(color, c, width / 2));
    s.p.save();
    // Stripes and zigzags are drawn straight across the full width and cut to the egg by this
    // clip. The restore after the loop lifts the clip again.
    s.p.setClipPath(shell);
    s.noInk();
    // Pattern 1, the zigzag, is lighter than the shell; 0 (dots) and 2 (stripes) are darker. Each
    // pattern is repeated in three rows, at the middle and at a fifth of the height above and
    // below it.
    const QColor mark = shade(color, pattern % 2 ? 0.6f : -0.25f);
    for (int i = 0; i < 3; ++i) {
        const float y = c.y() - height * 0.2f + float(i) * height * 0.2f;
        if (pattern == 0) {
            for (int k = -2; k <= 2; ++k)
                s.oval({c.x() + k * width * 0.2, y}, width * 0.05f, width * 0.05f, mark, false);
        } else if (pattern == 1) {
            QPainterPath zig(QPointF(c.x() - width / 2, y));
            for (int k = 0; k <= 8; ++k)
                zig.lineTo(c.x() - width / 2 + k * width / 8, y + (k % 2 ? -height * 0.05 : height * 0.05));
            s.p.setPen(QPen(mark, width * 0.05));
            s.p.setBrush(Qt::NoBrush);
            s.p.drawPath(zig);
        } else {
            s.p.setBrush(mark);
            s.p.drawRect(QRectF(c.x() - width / 2, y - height * 0.03, width, height * 0.06));
        }
    }
    s.p.restore();
    return s.done();
}

QImage eggCluster() {
    Sheet s(520, 300);
    const QRgb colors[] = {kPink, kSun, kMint, kSky, kLilac};
    const QPointF at[] = {{90, 170}, {190, 140}, {300, 150}, {410, 172}, {250, 200}};
    for (int i = 0; i < 5; ++i) {
        const QImage one = egg(colors[i], i % 3, 110, 140);
        // The positions are the eggs' centres, so half of the picture's size is taken off. Later
        // eggs cover earlier ones, which puts the fifth, at (250, 200), in front of its
        // neighbours.
        s.p.drawImage(at[i] - QPointF(one.width() / 2.0, one.height() / 2.0), one);
    }
    // A tuft of grass in front.
    for (int i = 0; i < 12; ++i) {
        const float x = 30 + i * 40;
        QPainterPath blade(QPointF(x - 16, 296));
        blade.quadTo(x - 6, 240, x + 4, 214);
        blade.quadTo(x + 8, 250, x + 18, 296);
        blade.closeSubpath();
        s.shape(blade, gloss(0x6cc992, {x, 260}, 30), false);
    }
    return s.done();
}

QImage eggBig() {
    QImage big = egg(kLilac, 0, 260, 330);
    // This draws onto the finished egg picture with a fresh painter, which starts without
    // smoothing and without the sheet's ink. Both have to be set again here for the star to match
    // the rest.
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rgb(kInk), 8));
    p.setBrush(rgb(kSun));
    p.drawPath(star({big.width() / 2.0, big.height() / 2.0 + 10}, 50, 22));
    return big;
}

QImage starProp() {
    Sheet s(160, 160);
    s.shape(star({80, 84}, 66, 30), gloss(kSun, {80, 80}, 66));
    s.oval({60, 66}, 8, 10, rgb(kWhite, 200), false);
    return s.done();
}

QImage smoke() {
    Sheet s(300, 240);
    const QPointF puffs[] = {{90, 140}, {150, 100}, {210, 140}, {150, 160}, {70, 180}, {230, 180}};
    QPainterPath cloud;
    // With Qt's default odd-even rule the overlaps of the puffs would become holes. The winding
    // rule keeps them filled, and simplified() then merges the circles into one outline, so no ink
    // lines cross the inside of the cloud.
    cloud.setFillRule(Qt::WindingFill);
    for (const QPointF& c : puffs) cloud.addEllipse(c, 62, 56);
    s.shape(cloud.simplified(), gloss(0xe9ddff, {150, 130}, 120));
    return s.done();
}

/// A chest of peach wood with golden bands and a heart lock; the open one spills light and sparkles.
QImage chest(bool open) {
    Sheet s(420, 400);
    const QRectF body(50, 200, 320, 170);
    // An open lid is painted before the box, which hides its lower edge; a closed lid is painted
    // after the box and overlaps its top by 20. That's why the two lids sit in separate branches
    // on either side of the box.
    if (open) {
        QRadialGradient glow(QPointF(210, 190), 220);
        glow.setColorAt(0, rgb(0xfff6b8, 240));
        glow.setColorAt(1, rgb(0xfff6b8, 0));
        s.noInk();
        s.p.setBrush(glow);
        s.p.drawEllipse(QPointF(210, 170), 210, 170);
        // The lid, tipped back.
        QPainterPath lid;
        lid.moveTo(60, 200);
        lid.lineTo(90, 60);
        lid.quadTo(210, 20, 330, 60);
        lid.lineTo(360, 200);
        lid.closeSubpath();
        s.shape(lid, gloss(0xc9845c, {210, 120}, 160));
        for (int i = 0; i < 5; ++i)
            s.shape(star({110.f + i * 50, 150.f - (i % 2) * 40}, 22, 10), rgb(i % 2 ? kPink : kSun), false);
    }
    QPainterPath box;
    box.addRoundedRect(body, 26, 26);
    s.shape(box, gloss(kPeach, body.center(), 180));
    if (!open) {
        QPainterPath lid;
        lid.moveTo(50, 220);
        lid.cubicTo(60, 110, 360, 110, 370, 220);
        lid.closeSubpath();
        s.shape(lid, gloss(shade(kPeach, -0.1f).rgb(), {210, 170}, 160));
    }
    for (const float x : {110.f, 310.f}) {
        s.ink(7);
        s.p.setBrush(gloss(kSun, {x, 280}, 30));
        // Both versions of the band end at y 370, the bottom of the box. The open chest starts
        // them at the box's rim (200 + 170), the closed one higher up so that they run over the
        // lid (140 + 230).
        s.p.drawRect(QRectF(x - 16, open ? 200 : 140, 32, open ? 170 : 230));
    }
    s.shape(heart({210, open ? 250.f : 230.f}, 56), gloss(kPink, {210, 230}, 40));
    return s.done();
}

/// The pumpkin coach: a round pumpkin with a stem and a leaf, a window in front and wheels.
QImage coach() {
    Sheet s(640, 560);
    // The outer lobes lie behind the middle one.
    for (const int i : {-2, 2, -1, 1, 0}) {
        // The lobes shrink with their distance from the middle: the factor is 260, 210 and then
        // 160, which gives half-widths of 143, about 115 and 88.
        const float w = 260 - float(std::abs(i)) * 50;
        s.oval({320.f + float(i) * 70, 290}, w * 0.55f, 196 - float(std::abs(i)) * 12,
               gloss(0xf6a34b, {320.f + float(i) * 70, 290}, 200));
    }
    for (const float x : {170.f, 470.f}) {
        s.oval({x, 480}, 58, 58, gloss(kLilac, {x, 480}, 58));
        s.oval({x, 480}, 18, 18, rgb(kSun));
    }
    QPainterPath stem(QPointF(300, 110));
    stem.quadTo(300, 60, 340, 40);
    stem.lineTo(352, 60);
    stem.quadTo(330, 80, 340, 112);
    stem.closeSubpath();
    s.shape(stem, gloss(0x6cbf7a, {320, 80}, 40));
    QPainterPath leaf(QPointF(340, 80));
    leaf.cubicTo(400, 30, 460, 70, 440, 100);
    leaf.cubicTo(410, 110, 380, 100, 340, 80);
    s.shape(leaf, gloss(kMint, {400, 80}, 50));
    // The window, where a passenger looks out.
    s.oval({320, 270}, 108, 100, rgb(0x3d2a55));
    s.oval({320, 270}, 92, 84, QBrush(rgb(0x5a3f7a)), false);
    // A star-shaped door knocker and a step.
    s.shape(star({320, 420}, 26, 12), rgb(kSun));
    return s.done();
}

// ---- Backdrops.

QImage sky(QRgb top, QRgb bottom) {
    // A new QImage of this kind holds undefined pixels, so the gradient has to cover all of it.
    // The size matches the sheet in backdropOf(), which places this picture at its corner without
    // scaling.
    QImage image(2400, 1024, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 1024);
    g.setColorAt(0, rgb(top));
    g.setColorAt(1, rgb(bottom));
    p.fillRect(image.rect(), g);
    return image;
}

void cloud(Sheet& s, QPointF c, float size, const QColor& color) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(c, size, size * 0.6);
    path.addEllipse(c + QPointF(-size * 0.7, size * 0.15), size * 0.6, size * 0.45);
    path.addEllipse(c + QPointF(size * 0.7, size * 0.18), size * 0.55, size * 0.42);
    // The three ellipses are merged and filled once. Painted one by one, a see-through colour such
    // as white at 235 would show denser patches where they overlap.
    s.shape(path.simplified(), color, false);
}

void hills(Sheet& s, QRgb far, QRgb near, float y) {
    QPainterPath back(QPointF(0, y - 60));
    // Seven arcs, each 400 wide, go past the right edge at 2400. Their controls alternate between
    // 170 and 80 above `y`, so for y 720 the crests lie at about 605 and 650, and the dips between
    // them at 660. The ground painted next covers everything from `y` down.
    for (int i = 0; i <= 6; ++i) back.quadTo(200 + i * 400, y - 170 + (i % 2) * 90, 400 + i * 400, y - 60);
    back.lineTo(2400, 1024);
    back.lineTo(0, 1024);
    s.shape(back, rgb(far), false);
    QRectF ground(0, y, 2400, 1024 - y);
    QLinearGradient g(0, y, 0, 1024);
    g.setColorAt(0, rgb(near));
    g.setColorAt(1, shade(near, -0.1f));
    s.noInk();
    s.p.setBrush(g);
    s.p.drawRect(ground);
}

QImage backdropOf(const std::string& event) {
    // The seed comes from the event's name, so each event gets its own scatter. All calls of
    // between() draw from this one sequence; adding or removing one moves everything that is
    // scattered after it in the same backdrop.
    std::mt19937 random(uint32_t(std::hash<std::string>{}(event)));
    const auto between = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    Sheet s(2400, 1024);
    const auto paint = [&](QRgb top, QRgb bottom) { s.p.drawImage(0, 0, sky(top, bottom)); };
    const float ground = 720;
    if (event == "easter") {
        paint(0x9fd8fb, 0xe6f7ff);
        for (int i = 0; i < 6; ++i)
            cloud(s, {between(100, 2300), between(80, 330)}, between(60, 110), rgb(kWhite, 235));
        hills(s, 0xbfeccb, 0xa9e6bb, ground);
        for (int i = 0; i < 70; ++i)
            s.emoji({between(0, 2400), between(ground + 20, 1010)}, between(28, 46), i % 3 ? "🌼" : "🌷");
        const QRgb eggs[] = {kPink, kSun, kSky, kLilac};
        for (int i = 0; i < 10; ++i) {
            // Colours repeat every four eggs and patterns every three, so a pair would only come
            // back at the thirteenth; these ten all differ.
            const QImage one = egg(eggs[i % 4], i % 3, 60, 76);
            s.p.drawImage(QPointF(between(0, 2340), between(ground - 10, 960)), one);
        }
    } else if (event == "ev99") {
        paint(0x5a3f7a, 0x8a5a8e);
        // A stage with velvet drapes and a wooden floor under two spotlights.
        QLinearGradient floor(0, ground, 0, 1024);
        floor.setColorAt(0, rgb(0xe0a56b));
        floor.setColorAt(1, rgb(0xb9784c));
        s.noInk();
        s.p.setBrush(floor);
        s.p.drawRect(QRectF(0, ground, 2400, 1024 - ground));
        for (int i = 0; i < 24; ++i) s.line({i * 100.f, ground}, {i * 100.f - 60, 1024}, 4);
        // The floor's lines have just set a pen, and without this call the two pools of light
        // would get an inked rim.
        s.noInk();
        for (const float x : {850.f, 1550.f}) {
            QRadialGradient light(QPointF(x, ground + 40), 460);
            light.setColorAt(0, rgb(0xfff3b0, 150));
            light.setColorAt(1, rgb(0xfff3b0, 0));
            s.p.setBrush(light);
            s.p.drawEllipse(QPointF(x, ground + 40), 460, 200);
        }
        for (const int side : {-1, 1}) {
            for (int fold = 0; fold < 5; ++fold) {
                const float inward = float(-side);
                // The widest fold comes first and each later one is 60 narrower and lies on top,
                // so a strip of every fold stays visible. On the left x goes 240, 180, 120, 60, 0;
                // the right side mirrors this from 2400.
                const float x = side < 0 ? float(4 - fold) * 60.f : 2400 - float(4 - fold) * 60.f;
                QPainterPath drape(QPointF(side < 0 ? 0.f : 2400.f, 0));
                drape.lineTo(x + inward * 40, 0);
                drape.quadTo(x + inward * 10, 500, x - inward * 60, ground + 20);
                drape.lineTo(side < 0 ? 0.f : 2400.f, ground + 20);
                drape.closeSubpath();
                s.shape(drape, shade(0xd94f7a, fold % 2 ? -0.15f : 0.05f), false);
            }
        }
        QPainterPath valance(QPointF(0, 0));
        valance.lineTo(2400, 0);
        valance.lineTo(2400, 90);
        // Goes from right to left, since the path has just come down the right edge. A scallop
        // hangs between points at y 90, and its control at 170 pulls the middle down to 130.
        for (int i = 12; i >= 0; --i) valance.quadTo(i * 200 + 100, 170, i * 200, 90);
        valance.closeSubpath();
        s.shape(valance, gloss(0xd94f7a, {1200, 40}, 1200), false);
        for (int i = 0; i < 24; ++i) s.oval({50.f + i * 100, 150}, 10, 10, rgb(kSun), false);
    } else if (event == "fantasy") {
        paint(0x7b6fd1, 0xf6c6e8);
        for (int i = 0; i < 60; ++i)
            s.shape(star({between(0, 2400), between(0, 500)}, between(4, 12), between(2, 5)), rgb(kWhite, 220), false);
        // A castle far away on a hill.
        s.noInk();
        s.p.setBrush(rgb(0xa58de0));
        for (const float x : {1640.f, 1760.f, 1880.f}) {
            s.p.drawRect(QRectF(x, 360, 80, 300));
            QPainterPath roof(QPointF(x - 14, 360));
            roof.lineTo(x + 40, 250);
            roof.lineTo(x + 94, 360);
            s.p.drawPath(roof);
        }
        // The main wall covers the feet of all three towers, which end at 660. It reaches 680
        // itself, below the lowest dip of the far hills at 660, so the hills painted next hide its
        // bottom edge.
        s.p.drawRect(QRectF(1640, 480, 320, 200));
        hills(s, 0xc7b5f0, 0xb7e8c9, ground);
        for (int i = 0; i < 60; ++i)
            s.emoji({between(0, 2400), between(ground + 20, 1010)}, between(26, 42), i % 2 ? "🍄" : "🌸");
    } else if (event == "halloween") {
        paint(0x2e2152, 0x6b4a8e);
        s.oval({1850, 230}, 150, 150, rgb(0xfff2b3), false);
        s.oval({1800, 200}, 26, 20, rgb(0xf5e39a), false);
        for (int i = 0; i < 40; ++i)
            s.shape(star({between(0, 2400), between(0, 450)}, between(4, 10), between(2, 4)), rgb(kWhite, 200), false);
        for (int i = 0; i < 5; ++i) s.emoji({between(200, 2200), between(100, 420)}, between(40, 64), "🦇");
        hills(s, 0x4a3670, 0x5d4a80, ground);
        for (int i = 0; i < 16; ++i) s.emoji({between(0, 2400), between(ground + 30, 1000)}, between(44, 70), "🎃");
        for (int i = 0; i < 20; ++i) s.emoji({between(0, 2400), between(ground + 20, 1010)}, 34, "🍬");
    } else if (event == "plumo1") {
        paint(0xf7a6c9, 0xffe3c7);
        for (int i = 0; i < 5; ++i)
            cloud(s, {between(100, 2300), between(80, 330)}, between(60, 100), rgb(0xfff0f5, 220));
        hills(s, 0xe8b6e0, 0xf3d0e6, ground);
        for (int i = 0; i < 50; ++i)
            s.emoji({between(0, 2400), between(ground + 20, 1010)}, between(28, 44), i % 2 ? "🌸" : "💮");
        for (int i = 0; i < 8; ++i) s.emoji({between(0, 2400), between(ground - 150, ground - 40)}, 48, "🍑");
    } else {
        // Any event name without a branch of its own ends up here, with clouds and music notes. An
        // unknown name is therefore no error for a backdrop, unlike for a prop or a figure.
        paint(0x7cc8f5, 0xdff3ff);
        for (int i = 0; i < 7; ++i)
            cloud(s, {between(100, 2300), between(60, 380)}, between(60, 120), rgb(kWhite, 235));
        for (int i = 0; i < 14; ++i)
            s.emoji({between(0, 2400), between(60, 520)}, between(36, 60), i % 2 ? "🎵" : "🎶");
        hills(s, 0xbfeccb, 0x9fdcb0, ground);
        for (int i = 0; i < 50; ++i) s.emoji({between(0, 2400), between(ground + 20, 1010)}, between(26, 40), "🌼");
    }
    return s.done();
}

}  // namespace

bool knowsFigure(const std::string& name) {
    return poses().contains(name);
}

// at() throws std::out_of_range for a name that isn't in the table, so ask knowsFigure() first
// when the name may be something else.
QImage figure(const std::string& name) {
    const Pose& pose = poses().at(name);
    return character(*pose.look, pose.face, pose.arms);
}

// Each call paints the picture anew; nothing is kept. A name that isn't listed throws, with the
// name in the message.
QImage prop(const std::string& name) {
    if (name == "takara") return chest(false);
    if (name == "takara_op") return chest(true);
    if (name == "egg_cluster") return eggCluster();
    if (name == "egg_big") return eggBig();
    if (name == "star") return starProp();
    if (name == "kemuri") return smoke();
    if (name == "coach") return coach();
    throw std::invalid_argument("no event prop " + name);
}

QImage backdrop(const std::string& event) {
    return backdropOf(event);
}

// `figureName` has to be a key of the pose table, or figure() throws; `name` is just the text on
// the plate. The figure is scaled into a 440 square and covers the stars behind it, and the
// lettering uses the same box as the plate, which centres it there.
QImage profileCard(const std::string& figureName, const std::string& name, unsigned tone) {
    Sheet s(600, 640);
    QPainterPath card;
    card.addRoundedRect(QRectF(14, 14, 572, 612), 48, 48);
    QLinearGradient g(0, 0, 0, 640);
    g.setColorAt(0, shade(tone, 0.55f));
    g.setColorAt(1, shade(tone, 0.2f));
    s.shape(card, g);
    for (int i = 0; i < 8; ++i)
        s.shape(star({70.f + (i % 4) * 150, i < 4 ? 70.f : 470.f}, 16, 7), rgb(kWhite, 200), false);
    s.p.drawImage(QRectF(80, 40, 440, 440), figure(figureName));
    QPainterPath plate;
    plate.addRoundedRect(QRectF(70, 500, 460, 100), 50, 50);
    s.shape(plate, rgb(kCream));
    s.words(QRectF(70, 500, 460, 100), 56, name);
    return s.done();
}

}  // namespace content::events
