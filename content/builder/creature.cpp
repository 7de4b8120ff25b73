/*
 * Reads creature descriptions and draws the creatures from them as pictures of tones instead of
 * colours. For a base picture, a frame number gives a Pose, the pose and the creature's sizes give
 * a Layout, and the shapes are painted from back to front by its measures. Head pieces, faces and
 * clothes are drawn on canvases of their own around a fixed anchor, and placePart moves that
 * anchor onto a marker which the base carries. drawWhole joins all parts this way into one
 * picture. Shapes are chosen by name, so the names that readCreatures accepts and those that the
 * drawing code tests have to be kept in step.
 */
#include "content/builder/creature.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace content {
namespace {

constexpr int kSide = ToneImage::kSide;
// The point, in both directions, from which separate parts hang on their own canvas: the middle of
// the eye line, the top of the head, or the neck. placePart subtracts it from a marker, so parts
// drawn around any other point would land beside the figure.
constexpr float kAnchor = 22;

// These helpers give all masks the canvas size, so that masks can be joined, cut and intersected
// pixel by pixel. An oval takes its centre and radii, a box its four edges.
Mask oval(float cx, float cy, float rx, float ry, float degrees = 0) {
    return ellipse(kSide, kSide, cx, cy, rx, ry, degrees);
}
Mask box(float l, float t, float r, float b, float radius = 0) {
    return roundRect(kSide, kSide, l, t, r, b, radius);
}
Mask poly(std::vector<std::array<float, 2>> corners) {
    return polygon(kSide, kSide, corners);
}
Mask line(float x0, float y0, float x1, float y1, float thickness = 1) {
    return stroke(kSide, kSide, x0, y0, x1, y1, thickness);
}
void dot(ToneImage& image, float x, float y, Tone tone) {
    // Rounds down rather than towards zero, so that -0.5 falls on -1, off the picture, and not on
    // column 0.
    image.set(int(std::floor(x)), int(std::floor(y)), tone);
}

/// Pixels from rows of letters, with the letter at (column, row) = `centre` landing on (x, y): 'o' ink, 'w' white,
/// 'd' deep, 'a' accent, 't' trim, 'l' light; any other letter leaves the pixel. `mirrored` flips it left to right
/// about the centre pixel's middle, for the other eye.
void pattern(ToneImage& img, int x, int y, std::initializer_list<std::string_view> rows, std::array<int, 2> centre,
             bool mirrored = false) {
    static const std::map<char, Tone> kLetters{{'o', kInk},    {'w', kWhite}, {'d', kDeep},
                                               {'a', kAccent}, {'t', kTrim},  {'l', kLight}};
    int row = 0;
    for (const std::string_view line : rows) {
        for (int column = 0; column < int(line.size()); ++column) {
            const auto tone = kLetters.find(line[std::size_t(column)]);
            if (tone == kLetters.end()) continue;
            const int dx = column - centre[0];
            // Mirrored, an offset of 0 lands on x + 1 and an offset of 1 on x, so a shape two
            // pixels wide keeps its two columns and only swaps them.
            img.set(mirrored ? x + 1 - dx : x + dx, y + row - centre[1], tone->second);
        }
        ++row;
    }
}

int stageOf(int id) {
    // The stage follows from the id alone: 0 and 1 are stage 1, 2 to 5 stage 2, 6 to 11 stage 3,
    // and the rest grown up. Since sizes, feet, arms and face all depend on the stage, giving a
    // creature another id can redraw it.
    return id < 2 ? 1 : id < 6 ? 2 : id < 12 ? 3 : 4;
}

// ----------------------------------------------------------------------------------------------------------------
// Poses of the base, by base frame.

enum class Arms { Down, Up, Cheeks, Fists, SwingA, SwingB, Rest, Behind };
enum class Feet { Together, Hop, StepA, StepB, Sit, Kick, Stomp, Tiptoe };

struct Pose {
    float lift = 0;  // the whole figure, upwards
    // Pixels to the right and down, so a negative headDx moves the head forward, towards the side
    // the face is set on.
    float headDx = 0, headDy = 0;
    Arms arms = Arms::Down;
    Feet feet = Feet::Together;
    float sink = 0;       // sitting lowers the body onto the ground
    float stretch = 0;    // the little ones squash (below 0) and stretch (above 0) as they bounce
    bool fuming = false;  // the cross of a cross character, on the head
};

// Each base frame serves several motions (see the motion tables), so a pose must read for all of them: frame 3, hands
// to the cheeks, is shy, shocked and crying alike; frame 2 is a happy hop.
Pose poseOf(int frame) {
    // Fields that a case doesn't name keep the defaults of Pose, and frame 1, like any number
    // without a case, stands still. Frames 5 and 6 are the two halves of a walk: arms and feet
    // change over, and the stretch changes its sign.
    switch (frame) {
        case 2: return {.lift = 3, .arms = Arms::Up, .feet = Feet::Hop, .stretch = 1};
        case 3: return {.headDy = 1, .arms = Arms::Cheeks};
        case 4: return {.headDx = -1, .arms = Arms::Fists, .feet = Feet::Stomp, .fuming = true};
        case 5: return {.lift = 1, .headDx = -1, .arms = Arms::SwingA, .feet = Feet::StepA, .stretch = 1};
        case 6: return {.headDy = 1, .arms = Arms::SwingB, .feet = Feet::StepB, .stretch = -1};
        case 7: return {.arms = Arms::Rest, .feet = Feet::Sit, .sink = 2};
        case 8: return {.headDx = -1, .headDy = 1, .arms = Arms::Rest, .feet = Feet::Kick, .sink = 2};
        case 9: return {.lift = 1, .headDx = -2, .arms = Arms::Behind, .feet = Feet::Tiptoe};
        default: return {};
    }
}

/// Where the parts of a figure lie in one pose.
struct Layout {
    // Canvas pixels, with y growing downwards. Tops are upper edges and the Cx values are middles.
    float headCx, headTop, headW, headH;
    // The neck is where clothes hang, which is not the torso's top: the head covers the rows in
    // between.
    float torsoCx, torsoTop, torsoW, torsoH, neck;
    float feetH;
    // The middle of the eye line, from which the face and several markings are placed.
    float faceX, faceY;
};

// Builds the figure from the ground up: feet, torso, neck, head, and the face within the head. A
// pose that moves the ground thus moves everything above it. For a standing grown-up of the
// default size on a side of 44, the torso runs from 32 to 41, the neck is at 35, the head runs
// from 14 to 35 and the eyes are at 26.
Layout layoutOf(const Creature& c, const Pose& pose) {
    Layout l{};
    // Only the little ones, whose every part is drawn with the base, squash and stretch: a grown-up's parts are drawn
    // for the head they came with.
    const float give = c.stage == 1 ? 2 * pose.stretch : c.stage == 2 ? pose.stretch : 0;
    // What the width loses the height gains. The stage 1 head of 20 by 17 becomes 18 by 19 in
    // frame 5 and 22 by 15 in frame 6.
    l.headW = float(c.headWidth) - give;
    l.headH = float(c.headHeight) + give;
    l.torsoW = float(c.torsoWidth);
    l.torsoH = float(c.torsoHeight);
    l.feetH = c.stage == 4 ? 4 : c.stage == 1 ? 2 : 3;
    // A lift raises the ground line of the body, and a sink pushes it below the canvas edge;
    // drawFeet works from the edge itself, so a sitting figure's feet don't sink with it.
    const float ground = kSide - pose.lift + pose.sink;
    // the feet peep out under the clothes, so that a step can be seen
    const float torsoBottom = c.stage == 1 ? ground - 1 : ground - (l.feetH - 1);
    l.torsoCx = kAnchor;
    // Stage 1 is a head on feet. Its torso has no height, so top, bottom and neck all fall on one
    // line.
    l.torsoTop = c.stage == 1 ? torsoBottom : torsoBottom - l.torsoH;
    // The head ends three pixels below the torso's top, so no gap opens at the neck.
    l.neck = c.stage == 1 ? torsoBottom : l.torsoTop + 3;
    // Only the head takes headDy. The neck stays where it is, and the clothes with it, when the
    // head nods.
    const float headBottom = (c.stage == 1 ? torsoBottom : l.torsoTop + 3) + pose.headDy;
    l.headTop = headBottom - l.headH;
    l.headCx = kAnchor + pose.headDx;
    // Left of the head's middle, which turns the figure to the left. Tails and things worn on one
    // side of the back are therefore drawn on the right.
    l.faceX = l.headCx - (c.stage == 1 ? 1 : 2);
    // Rounded to a whole pixel, so that the cast to int for the face marker loses nothing.
    l.faceY = std::round(l.headTop + l.headH * (c.stage == 1 ? 0.5f : 0.56f));
    return l;
}

// ----------------------------------------------------------------------------------------------------------------
// Base shapes.

Mask headShape(const Creature& c, const Layout& l) {
    // Each shape is fitted to the box of headW by headH, so the layout's top and bottom hold
    // whichever is chosen. "round" has no case of its own and takes the plain oval at the end.
    const float cx = l.headCx, cy = l.headTop + l.headH / 2, rx = l.headW / 2, ry = l.headH / 2;
    const std::string& kind = c.head;
    if (kind == "wide") return oval(cx, cy + 1, rx, ry - 1) |= box(cx - rx + 1, cy - ry + 2, cx + rx - 1, cy + ry, 6);
    if (kind == "square") return box(cx - rx, l.headTop, cx + rx, l.headTop + l.headH, 7);
    if (kind == "egg") {
        // The wide oval starts four pixels below the top and reaches the bottom edge; the narrower
        // one reaches the top. Together they fill the full height with the weight low down. The
        // pear works the same way with a slimmer upper oval.
        Mask m = oval(cx, cy + 2, rx, ry - 2);
        m |= oval(cx, cy - 1, rx - 3, ry - 1);
        return m;
    }
    if (kind == "drop") {
        // The wide oval leaves the top six pixels free for the tip, whose corners lie near the
        // upper edge.
        Mask m = oval(cx, cy + 3, rx, ry - 3);
        m |= poly({{cx - rx * 0.7f, cy}, {cx + rx * 0.7f, cy}, {cx + 2, l.headTop + 1}, {cx - 1, l.headTop}});
        return m;
    }
    if (kind == "pear") {
        Mask m = oval(cx, cy + 2, rx, ry - 2);
        m |= oval(cx, cy - 2, rx - 4, ry - 2);
        return m;
    }
    if (kind == "bean") return oval(cx, cy, rx, ry, -6);
    if (kind == "mochi")
        return box(cx - rx, l.headTop + 2, cx + rx, l.headTop + l.headH, l.headH / 2.2f) |= oval(cx, cy, rx - 2, ry);
    return oval(cx, cy, rx, ry);
}

void drawTail(ToneImage& img, const Creature& c, const Layout& l, int frame) {
    // The root sits on the right edge of the torso, a little below half its height. Tails are
    // painted before the torso, so the root may reach into it.
    const float x = l.torsoCx + l.torsoW / 2, y = l.torsoTop + l.torsoH * 0.55f;
    // Negative is up: the tip rises in the hop and the first step and drops in the second step.
    // Other frames hold it still.
    const float wag = (frame == 5 || frame == 2) ? -1.f : frame == 6 ? 1.f : 0.f;
    const std::string& t = c.tail;
    if (t == "puff") img.paint(oval(x + 1, y + 1, 3.2f, 3.2f), {.fill = kLight});
    if (t == "fluffy") img.paint(oval(x + 3, y - 3 + wag, 4.5f, 6.5f, 25), {.fill = kMain, .shine = true});
    if (t == "long") {
        Mask m = line(x - 1, y + 2, x + 5, y - 2, 3);
        m |= line(x + 5, y - 2, x + 6 + wag, y - 8, 3);
        img.paint(m, {.fill = kMain, .shade = false});
        img.paint(oval(x + 6 + wag, y - 9, 2.2f, 2.2f), {.fill = kAccent, .shade = false});
    }
    if (t == "curl") {
        img.paint(oval(x + 3, y - 1, 4, 4), {.fill = kMain});
        img.fill(oval(x + 3, y - 1, 1.6f, 1.6f), kShade);
    }
    // The two lobes get the wag with opposite signs, so the fin opens and closes instead of moving
    // as a whole.
    if (t == "fin")
        img.paint(poly({{x - 2, y - 1}, {x + 6, y - 6 + wag}, {x + 5, y + 1}, {x + 7, y + 5 - wag}, {x - 1, y + 3}}));
    if (t == "leaf") {
        img.paint(oval(x + 4, y - 3 + wag, 2.8f, 5.5f, 40), {.fill = kMain});
        img.fill(line(x + 1, y + 1, x + 6, y - 6 + wag), kShade);
    }
    if (t == "bolt")
        img.paint(poly({{x - 1, y + 2},
                        {x + 3, y - 2},
                        {x + 2, y - 4},
                        {x + 7, y - 9 + wag},
                        {x + 6, y - 4},
                        {x + 7, y - 3},
                        {x + 2, y + 4}}),
                  {.fill = kMain, .shade = false});
}

void drawFeet(ToneImage& img, const Creature& c, const Layout& l, const Pose& pose) {
    if (c.feet == "none") return;
    // Half the distance between the feet, from the middle of the torso.
    const float spread = c.stage == 4 ? 3.5f : c.stage == 1 ? 4.5f : 3;
    float rx = c.stage == 4 ? 3 : 2.5f;
    const float ry = l.feetH / 2;
    if (c.feet == "paws" || c.feet == "boots") rx += 0.5f;
    // a foot rests on the ground, or hangs under a figure that is off it
    const float ground = kSide - ry, under = kSide - pose.lift - ry;
    const float left = l.torsoCx - l.torsoW / 2, right = l.torsoCx + l.torsoW / 2;
    struct Foot {
        float x, y;
        bool sole = false;  // turned to the viewer, as when sitting
    };
    // The default pose keeps both feet under the body; without a lift, that is the ground.
    Foot back{l.torsoCx + spread, under}, front{l.torsoCx - spread, under};
    switch (pose.feet) {
        case Feet::Hop:
            front = {front.x - 1, under + 0.5f};
            back = {back.x + 1, under + 0.5f};
            break;
        case Feet::StepA:  // the front foot swings forward off the ground
            front = {front.x - 3.5f, ground - 1.5f};
            back = {back.x + 1.5f, ground};
            break;
        case Feet::StepB:  // and lands in a wide stride
            front = {front.x - 2, ground};
            back = {back.x + 2.5f, ground - 0.5f};
            break;
        case Feet::Stomp:
            front = {front.x - 2, ground - 1.5f};
            back = {back.x + 2, ground};
            break;
        case Feet::Tiptoe:
            front = {front.x + 0.5f, ground};
            back = {back.x + 2, ground - 2.5f};
            break;
        case Feet::Sit:
        case Feet::Kick: {
            // legs stretched out either side of the lap, soles to the viewer; a happy kick lifts the front one
            const float kick = pose.feet == Feet::Kick ? 2.5f : 0;
            // Measured from the torso's edges instead of its middle, so the legs show beside a
            // broad body too. Only the front foot takes the kick, 2.5 up and 1 outwards.
            front = {left - 3.5f - kick * 0.4f, ground - 0.5f - kick, true};
            back = {right + 3.5f, ground - 0.5f, true};
            break;
        }
        default: break;
    }
    // The back foot comes first, so that the front one covers it where a stride brings them
    // together.
    for (const Foot& foot : {back, front}) {
        const float fry = foot.sole ? ry + 0.7f : ry;
        // A boot reaches one pixel higher than a foot, for the shaft.
        Mask m = c.feet == "boots" ? box(foot.x - rx, foot.y - fry - 1, foot.x + rx, foot.y + fry, 1.5f)
                                   : oval(foot.x, foot.y, rx, fry + 0.3f);
        img.paint(m, {.fill = c.feet == "boots" ? kTrim : kMain, .shade = false});
        if (foot.sole) {
            // The sole is the foot's oval made smaller, with two dots above it for toes.
            img.fillInside(oval(foot.x, foot.y + 0.5f, rx - 1.6f, fry - 1.4f), kLight);
            dot(img, foot.x - 1, foot.y - fry + 1.2f, kAccent);
            dot(img, foot.x + 0.8f, foot.y - fry + 1.2f, kAccent);
        } else if (c.feet == "paws") {
            dot(img, foot.x - 1, foot.y + ry - 1, kShade);
        }
    }
}

/// The arms, drawn before the head; hands raised to the cheeks are drawn after it (`overHead`).
void drawArms(ToneImage& img, const Creature& c, const Layout& l, const Pose& pose, bool overHead) {
    // Stage 1 has no torso to hang arms from, and hands behind the back don't show.
    if (c.arms == "none" || c.stage == 1 || pose.arms == Arms::Behind) return;
    // baseOf calls this twice, before and after the head. Raised hands pass this line in the
    // second call and all other arms in the first, so no pose paints its arms twice.
    if ((pose.arms == Arms::Cheeks) != overHead) return;
    // The shoulder line, just below the neck; all arm heights except those at the cheeks are
    // measured from it.
    const float s = l.neck + 1.5f;
    const float left = l.torsoCx - l.torsoW / 2 - 0.5f, right = l.torsoCx + l.torsoW / 2 + 0.5f;
    const bool wings = c.arms == "wings";
    // The pose may still change these radii below, so the kind of arm only sets the starting size.
    float rx = wings ? 2.2f : c.arms == "paws" ? 2.6f : 2.1f, ry = wings ? 3.6f : c.arms == "long" ? 3.4f : 2.6f;
    struct Arm {
        float x, y, degrees;
    };
    // `a` is the arm on the left and `b` the one on the right. Their angles are usually mirrored,
    // and the swinging poses break that on purpose, one arm forward and one back.
    Arm a{left, s + 2, 20}, b{right, s + 2, -20};
    switch (pose.arms) {
        case Arms::Up:  // flung out and up
            a = {left - 2, s - 1.5f, -55};
            b = {right + 2, s - 1.5f, 55};
            ry += 0.6f;
            break;
        case Arms::Cheeks: {
            // Hands end two pixels inside the head's edge, so they follow the head's width and its
            // shift, not the torso.
            const float reach = l.headW / 2 - 2;
            a = {l.headCx - reach, l.faceY + 3.5f, -20};
            b = {l.headCx + reach, l.faceY + 3.5f, 20};
            rx = 2.4f;
            ry = 2.5f;
            break;
        }
        case Arms::Fists:  // stiff at the sides, clenched
            a = {left - 1.5f, s + 1, 35};
            b = {right + 1.5f, s + 1, -35};
            rx += 0.6f;
            ry -= 0.2f;
            break;
        case Arms::SwingA:
            a = {left - 1.5f, s + 0.5f, 60};
            b = {right + 0.5f, s + 2.5f, -5};
            break;
        case Arms::SwingB:
            a = {left + 0.5f, s + 2.5f, 5};
            b = {right + 1.5f, s + 0.5f, -60};
            break;
        case Arms::Rest:  // hands down on the ground beside the lap
            a = {left - 0.5f, s + 3.5f, 5};
            b = {right + 0.5f, s + 3.5f, -5};
            break;
        default: break;
    }
    // The right arm goes first, so that the left one lies in front.
    for (const Arm& arm : {b, a}) {
        img.paint(oval(arm.x, arm.y, rx, ry, arm.degrees), {.fill = wings ? kLight : kMain, .shade = !wings});
    }
}

/// The little cross of a cross character, on the upper side of the head, in the rosy accent.
void drawFuming(ToneImage& img, const Layout& l) {
    // Placed by the head's width and top, so that it follows the head when the pose moves it.
    const int x = int(std::floor(l.headCx + l.headW * 0.26f)), y = int(std::floor(l.headTop + 3));
    // Four small corners around a point. The middle row and column stay empty, and that gap makes
    // the cross; filling it would leave a blot.
    for (const auto [dx, dy] : {std::array<int, 2>{-1, -2},
                                {1, -2},
                                {-2, -1},
                                {-1, -1},
                                {1, -1},
                                {2, -1},
                                {-2, 1},
                                {-1, 1},
                                {1, 1},
                                {2, 1},
                                {-1, 2},
                                {1, 2}})
        img.set(x + dx, y + dy, kAccent);
}

void drawMarking(ToneImage& img, const Creature& c, const Layout& l, const Mask& head) {
    Mask inner = head;
    Mask shrunk(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // A pixel stays only if its four neighbours belong to the head as well, which takes
            // one pixel off all round. This reads one pixel past the border, so `at` has to accept
            // such coordinates.
            shrunk.set(
                x, y,
                head.at(x, y) && head.at(x - 1, y) && head.at(x + 1, y) && head.at(x, y - 1) && head.at(x, y + 1));
        }
    }
    inner = shrunk;
    const std::string& m = c.marking;
    // Stays empty for "none", so that the fill at the end paints nothing.
    Mask patch(kSide, kSide);
    Tone tone = kLight;
    // The marks around the face are placed from the eye line, so they keep their place beneath the
    // features when the pose moves the head.
    if (m == "muzzle") patch = oval(l.faceX, l.faceY + 3.5f, l.headW * 0.2f + 1, 3);
    if (m == "mask") patch = oval(l.faceX, l.faceY + 1, l.headW * 0.36f, l.headH * 0.32f);
    if (m == "belly") patch = oval(l.faceX + 1, l.faceY + 3, l.headW * 0.3f, l.headH * 0.28f);
    if (m == "forehead") {
        patch = poly({{l.faceX - 1, l.headTop + 3},
                      {l.faceX + 1.5f, l.headTop + 5.5f},
                      {l.faceX - 1, l.headTop + 8},
                      {l.faceX - 3.5f, l.headTop + 5.5f}});
        tone = kAccent;
    }
    if (m == "stripes") {
        for (float dx : {-3.f, 0.f, 3.f})
            patch |= line(l.faceX + dx + 1, l.headTop + 1, l.faceX + dx + 1, l.headTop + 4, 1.2f);
        tone = kShade;
    }
    if (m == "spots") {
        // The spots keep to the middle and right of the head, away from the face on the left.
        patch = oval(l.headCx + l.headW * 0.28f, l.headTop + l.headH * 0.3f, 2.2f, 1.8f);
        patch |= oval(l.headCx + l.headW * 0.36f, l.headTop + l.headH * 0.6f, 1.5f, 1.5f);
        patch |= oval(l.headCx + l.headW * 0.1f, l.headTop + 2.5f, 1.5f, 1.2f);
        tone = kShade;
    }
    if (m == "patch") {
        patch = oval(l.faceX + 4.5f, l.faceY, 3.2f, 3);
        tone = kShade;
    }
    // Cut to the shrunken head: a mark that reaches the rim would otherwise paint over the
    // outline.
    patch &= inner;
    img.fill(patch, tone);
}

// ----------------------------------------------------------------------------------------------------------------
// Faces: drawn around the eye line's centre (ax, ay), with the expression of a face frame.

enum class Look { Plain, Blink, Shy, Glad, Cry, Angry, Shock, Walk, Smile, Kiss };

Look lookOf(int frame) {
    // Each of the ten frames that framesOf lists for grown-up faces has a look of its own, with
    // frame 1 as the plain one. Numbers in the gaps, such as 6 or 14, come out plain too.
    switch (frame) {
        case 2: return Look::Blink;
        case 3: return Look::Shy;
        case 4: return Look::Glad;
        case 5: return Look::Cry;
        case 7: return Look::Angry;
        case 8: return Look::Shock;
        case 12: return Look::Walk;
        case 13: return Look::Smile;
        case 15: return Look::Kiss;
        default: return Look::Plain;
    }
}

void drawEye(ToneImage& img, const Creature& c, float x, float y, Look look, bool leftEye) {
    // The position is brought to whole pixels once, and all strokes are offsets from it, so an eye
    // keeps its shape wherever it lands.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    auto px = [&](int dx, int dy, Tone t) { img.set(ix + dx, iy + dy, t); };
    // A strong expression replaces the creature's own eye and returns. Plain, Glad, Walk and Smile
    // go on to the eye the creature was described with.
    switch (look) {
        case Look::Blink:
            px(-1, 1, kInk);
            px(0, 1, kInk);
            px(1, 1, kInk);
            return;
        case Look::Shy:
        case Look::Kiss:
            // closed and content: a small arch
            px(-1, 1, kInk);
            px(0, 0, kInk);
            px(1, 1, kInk);
            return;
        case Look::Cry:
            // squeezed shut, with tears running down the cheeks
            pattern(img, ix, iy, {"oo..", "..oo", "oo..", "tt..", "wt..", "tt..", ".t.."}, {1, 1}, !leftEye);
            return;
        case Look::Shock:
            // wide open, the pupils shrunk to a dot
            pattern(img, ix, iy, {".ooo.", "owwwo", "owowo", "owwwo", ".ooo."}, {2, 2}, !leftEye);
            return;
        case Look::Angry:
            // a thick brow slanting down to the nose over a narrowed eye
            pattern(img, ix, iy, {"oo...", ".ooo.", "...o.", ".....", ".oo..", ".oo.."}, {1, 3}, !leftEye);
            return;
        default: break;
    }
    const std::string& e = c.eyes;
    // Walking moves the pupils one pixel to the left, the way the figure is heading.
    const int shift = look == Look::Walk ? -1 : 0;
    if (e == "dot") {
        px(shift, 0, kInk);
        px(shift + 1, 0, kInk);
        px(shift, 1, kInk);
        px(shift + 1, 1, kInk);
    } else if (e == "sleepy") {
        px(-1, 1, kInk);
        px(0, 1, kInk);
        px(1, 1, kInk);
        // The lash sits on the outer end of the closed eye, so the two eyes need opposite sides.
        px(leftEye ? -2 : 2, 0, kInk);
    } else if (e == "round" || e == "sparkle" || e == "big") {
        // The rows run from -1 to h - 2: three for round and sparkling eyes, four for big ones.
        // The eye grows downwards and its upper edge stays put.
        const int h = e == "big" ? 4 : 3;
        for (int dy = -1; dy < h - 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) px(dx + shift, dy, kInk);
        }
        // The glint is set after the ink, which would cover it otherwise.
        px(-1 + shift, -1, kWhite);
        if (e == "sparkle") {
            px(1 + shift, h - 2, kTrim);
            px(0 + shift, h - 2, kTrim);
        }
        if (e == "big") px(1 + shift, 1, kWhite);
    } else {
        // "tall" and "lash": two wide, three high, with a glint
        for (int dy = -1; dy <= 1; ++dy) {
            px(shift, dy, kInk);
            px(shift + 1, dy, kInk);
        }
        px(shift, -1, kWhite);
        if (e == "lash") {
            // The ink fills the columns `shift` and `shift + 1`, so the lash goes one to the left
            // of them for the left eye and one to the right for the right eye.
            px(leftEye ? shift - 1 : shift + 2, -1, kInk);
            px(leftEye ? shift - 1 : shift + 2, -2, kInk);
        }
    }
    // A second glint beside the first makes the eyes shine. Dot eyes have no glint and get none
    // here.
    if (look == Look::Glad && e != "dot") px(shift + 1, -1, kWhite);
}

void drawMouth(ToneImage& img, const Creature& c, float x, float y, Look look) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    auto px = [&](int dx, int dy, Tone t) { img.set(ix + dx, iy + dy, t); };
    // As with the eyes, a strong expression has a mouth of its own and returns; Plain, Blink, Walk
    // and Smile use the creature's.
    switch (look) {
        case Look::Glad:
            px(-2, 0, kInk);
            px(-1, 0, kInk);
            px(0, 0, kInk);
            px(1, 0, kInk);
            px(2, 0, kInk);
            px(-1, 1, kDeep);
            px(0, 1, kDeep);
            px(1, 1, kDeep);
            px(-2, 1, kInk);
            px(2, 1, kInk);
            px(-1, 2, kInk);
            px(0, 2, kAccent);
            px(1, 2, kInk);
            return;
        case Look::Cry:
            // a wobbly wail
            pattern(img, ix, iy, {".o.o.", "o.o.o"}, {2, 0});
            return;
        case Look::Angry:
            // a pout
            pattern(img, ix, iy, {".ooo.", "o...o"}, {2, 0});
            return;
        case Look::Shock: pattern(img, ix, iy, {".o.", "odo", ".o."}, {1, 0}); return;
        case Look::Kiss:
            // puckered lips, and a heart floating off in front of them
            pattern(img, ix, iy, {".o", "o.", ".o"}, {1, 0});
            // The heart's centre lies 13 left and 5 up from the mouth. With the mouth at column 22
            // it covers columns 6 to 12.
            pattern(img, ix - 13, iy - 5, {".oo.oo.", "oaaoaao", "oawaaao", ".oaaao.", "..oao..", "...o..."}, {3, 2});
            return;
        case Look::Shy:
            px(-1, 0, kInk);
            px(0, 1, kInk);
            px(1, 0, kInk);
            return;
        default: break;
    }
    const std::string& m = c.mouth;
    // Tested before the Smile look below, so these two keep their shape even when smiling; other
    // mouths open.
    if (m == "w" || m == "cat") {
        px(-2, 0, kInk);
        px(-1, 1, kInk);
        px(0, 0, kInk);
        px(1, 1, kInk);
        px(2, 0, kInk);
    } else if (m == "open" || look == Look::Smile) {
        px(-1, 0, kInk);
        px(0, 0, kInk);
        px(1, 0, kInk);
        px(-1, 1, kInk);
        px(0, 1, kDeep);
        px(1, 1, kInk);
        px(0, 2, kInk);
    } else if (m == "fang") {
        px(-2, 0, kInk);
        px(-1, 1, kInk);
        px(0, 1, kInk);
        px(1, 1, kInk);
        px(2, 0, kInk);
        px(1, 2, kWhite);
    } else if (m == "dot") {
        px(0, 1, kInk);
    } else if (m == "tongue") {
        px(-1, 0, kInk);
        px(0, 1, kInk);
        px(1, 0, kInk);
        px(0, 2, kAccent);
        px(1, 2, kAccent);
    } else if (m == "beak") {
        px(-1, 0, kTrim);
        px(0, 0, kTrim);
        px(1, 0, kTrim);
        px(0, 1, kTrim);
        px(-2, 0, kInk);
        px(2, 0, kInk);
        px(0, 2, kInk);
    } else {
        // "smile" has no case of its own and ends here.
        px(-1, 0, kInk);
        px(0, 1, kInk);
        px(1, 0, kInk);
    }
}

void drawCheeks(ToneImage& img, const Creature& c, float leftX, float rightX, float y, Look look) {
    std::string style = c.cheeks;
    // Flushed looks bring their own cheeks, even to a creature described with "none". This has to
    // come before the test for "none".
    if (look == Look::Shy || look == Look::Kiss || look == Look::Angry || look == Look::Cry) style = "big";
    if (style == "none") return;
    // Two pixels outside each eye.
    for (const float x : {leftX - 2.f, rightX + 2.f}) {
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        if (style == "lines") {
            img.set(ix - 1, iy + 1, kAccent);
            img.set(ix, iy, kAccent);
            img.set(ix + 1, iy + 1, kAccent);
            img.set(ix + 2, iy, kAccent);
        } else if (style == "ovals" || style == "big") {
            // The comparison adds one for "big": ovals are three pixels wide and big cheeks four,
            // and both are two high.
            for (int dx = -1; dx <= 1 + (style == "big"); ++dx) {
                img.set(ix + dx, iy, kAccent);
                img.set(ix + dx, iy + 1, kAccent);
            }
        } else if (style == "freckles") {
            img.set(ix - 1, iy, kShade);
            img.set(ix + 1, iy, kShade);
            img.set(ix, iy + 1, kShade);
        } else {
            // "dots" ends here: two pixels in a row.
            img.set(ix, iy, kAccent);
            img.set(ix + 1, iy, kAccent);
        }
    }
}

void drawFaceAt(ToneImage& img, const Creature& c, float ax, float ay, Look look) {
    // The distance between the eyes by stage. For a grown-up face around column 22, the eyes are
    // at 17.5 and 26.5 and land on columns 17 and 26.
    const float gap = c.stage == 4 ? 9 : c.stage == 1 ? 7 : 8;
    const float leftX = ax - gap / 2, rightX = ax + gap / 2;
    // Cheeks go first, so that eyes and tears lie over them. The half pixel matters at the even
    // gap of stage 3: around column 22 the left cheek falls on 15 instead of 16.
    drawCheeks(img, c, leftX - (c.stage < 3 ? 0.f : 0.5f), rightX, ay + 2, look);
    drawEye(img, c, leftX, ay, look, true);
    drawEye(img, c, rightX, ay, look, false);
    // The mouth sits two pixels below the eye line, and three on the larger grown-up face.
    drawMouth(img, c, ax, ay + 2 + (c.stage == 4 ? 1.f : 0.f), look);
    if (look == Look::Shock) {
        // a bead of sweat by the temple
        const int x = int(std::floor(rightX + gap * 0.75f)), y = int(std::floor(ay - gap * 0.6f));
        pattern(img, x, y, {"..o..", ".oto.", "ottto", "otwto", ".ooo."}, {2, 0});
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Head pieces, hanging from the top of the head at (22, 22), in head-piece frames 1 to 7.

struct HeadPose {
    float spread = 0;  // degrees, outwards
    float lift = 0;    // pixels, upwards
    float sway = 0;    // pixels at the tips, to the right
};

HeadPose headPoseOf(int frame) {
    // The values are in the order spread, lift, sway. Frames 5 and 6 sway to either side for
    // walking, and frame 3 has the widest spread and drops the piece by a pixel. Frame 1 and
    // unlisted numbers leave the piece at rest.
    switch (frame) {
        case 2: return {-6, 1, 0};
        case 3: return {28, -1, 0};
        case 4: return {14, 0, 1};
        case 5: return {0, 0, -1};
        case 6: return {0, 0, 1};
        case 7: return {4, 0, -2};
        default: return {};
    }
}

/// An ear from its root, leaning `degrees` from upright (positive leans right).
void ear(ToneImage& img, float x, float y, float length, float width, float degrees, Tone inner = kAccent) {
    // The ear's direction is (sin a, -cos a), as y grows downwards, and the oval's centre lies
    // half a length along it. At 0 degrees, an ear of 16 is centred 8 above its root; past 90
    // degrees it hangs.
    const float a = degrees * float(M_PI) / 180;
    const float cx = x + std::sin(a) * length / 2, cy = y - std::cos(a) * length / 2;
    img.paint(oval(cx, cy, width / 2, length / 2, degrees), {.fill = kMain, .shine = true});
    // The inner oval is 1.8 narrower on each side, so a slimmer ear would have almost nothing left
    // to fill.
    if (inner != kEmpty && width >= 5) {
        img.fill(oval(cx + std::sin(a) * 0.8f, cy - std::cos(a) * 0.8f, width / 2 - 1.8f, length / 2 - 2.5f, degrees),
                 inner);
    }
}

void triangleEar(ToneImage& img, float x, float y, float height, float width, float lean, Tone tip = kEmpty) {
    // Only the tip takes the lean, in pixels and not degrees; the foot of the ear stays on the
    // head.
    const float tx = x + lean, ty = y - height;
    img.paint(poly({{x - width / 2, y + 2}, {x + width / 2, y + 2}, {tx + 0.5f, ty}, {tx - 0.5f, ty}}),
              {.fill = kMain, .shine = true});
    img.fillInside(poly({{x - width / 2 + 2.2f, y + 1}, {x + width / 2 - 2.2f, y + 1}, {tx, ty + 3}}), kAccent);
    // The tip's patch starts above the ear's point, so the colour reaches right to the end.
    if (tip != kEmpty) img.fillInside(poly({{tx - 2.5f, ty + 3.5f}, {tx + 2.5f, ty + 3.5f}, {tx, ty - 1}}), tip);
}

using PieceDrawer = void (*)(ToneImage&, float w, const HeadPose&);

// The table is built once, on first use. Its keys are also the names that readCreatures accepts
// for a piece, so an entry added here can be used in the creature file at once. The drawers get
// the head's full width, even for children, because drawHeadPiece shrinks the finished drawing
// afterwards.
const std::map<std::string, PieceDrawer, std::less<>>& pieces() {
    static const std::map<std::string, PieceDrawer, std::less<>> table{
        {"none", [](ToneImage&, float, const HeadPose&) {}},
        {"bunny",
         [](ToneImage& img, float w, const HeadPose& p) {
             // Ears stand apart by a share of the head's width. Spread has opposite signs on the
             // two sides and opens them, while sway has the same sign and tips both one way. In
             // frame 7, with spread 4 and sway -2, the right ear leans 6 degrees and the left one
             // -18.
             const float dx = w * 0.22f;
             ear(img, kAnchor + dx, kAnchor + 3 - p.lift, 16, 7, 8 + p.spread + p.sway * 3);
             ear(img, kAnchor - dx, kAnchor + 3 - p.lift, 16, 7, -8 - p.spread + p.sway * 3);
         }},
        {"shortbunny",
         [](ToneImage& img, float w, const HeadPose& p) {
             // The rest angles differ, 22 and -14 degrees, so the pair looks uneven even when
             // still.
             const float dx = w * 0.2f;
             ear(img, kAnchor + dx, kAnchor + 3 - p.lift, 11, 6, 22 + p.spread + p.sway * 3);
             ear(img, kAnchor - dx, kAnchor + 3 - p.lift, 11, 6, -14 - p.spread + p.sway * 3);
         }},
        {"lop",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w * 0.4f;
             // At 160 degrees the ears point down. Spread takes away from the angle here, so a
             // wide spread lifts them outwards: 28 brings them to 151.6.
             ear(img, kAnchor + dx, kAnchor + 4 - p.lift, 13, 6, 160 - p.spread * 0.3f + p.sway * 2);
             ear(img, kAnchor - dx, kAnchor + 4 - p.lift, 13, 6, -160 + p.spread * 0.3f + p.sway * 2);
         }},
        {"cat",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w * 0.3f;
             // triangleEar wants pixels, so the degrees of the spread are scaled down: 28 moves
             // each tip 3.5 pixels outwards.
             triangleEar(img, kAnchor + dx, kAnchor + 3 - p.lift, 9, 8, 1.5f + p.spread / 8 + p.sway);
             triangleEar(img, kAnchor - dx, kAnchor + 3 - p.lift, 9, 8, -1.5f - p.spread / 8 + p.sway);
         }},
        {"fox",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w * 0.28f;
             triangleEar(img, kAnchor + dx, kAnchor + 3 - p.lift, 12, 8, 2 + p.spread / 6 + p.sway, kDeep);
             triangleEar(img, kAnchor - dx, kAnchor + 3 - p.lift, 12, 8, -2 - p.spread / 6 + p.sway, kDeep);
         }},
        {"bear",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w * 0.34f, y = kAnchor + 2 - p.lift + p.spread / 10;
             // `s` is the side, -1 left and 1 right, here and in the pieces below. A term
             // multiplied by it mirrors, like the spread; one without it moves both sides alike,
             // like the sway.
             for (float s : {-1.f, 1.f}) {
                 img.paint(oval(kAnchor + s * (dx + p.spread / 12) + p.sway * 0.5f, y, 4.2f, 4.2f), {.fill = kMain});
                 img.fill(oval(kAnchor + s * (dx + p.spread / 12) + p.sway * 0.5f, y + 0.5f, 2, 2), kAccent);
             }
         }},
        {"mouse",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w * 0.42f, y = kAnchor + 1 - p.lift + p.spread / 8;
             for (float s : {-1.f, 1.f}) {
                 img.paint(oval(kAnchor + s * dx + p.sway * 0.5f, y, 6, 6), {.fill = kMain, .shine = true});
                 img.fill(oval(kAnchor + s * dx + p.sway * 0.5f, y + 0.5f, 3.6f, 3.6f), kAccent);
             }
         }},
        {"sprout",
         [](ToneImage& img, float, const HeadPose& p) {
             // Stem and leaves are both measured from `top`, so they stay joined when the piece
             // lifts.
             const float top = kAnchor - 6 - p.lift;
             img.paint(line(kAnchor, kAnchor + 2, kAnchor + p.sway, top, 2.2f), {.fill = kShade, .shade = false});
             img.paint(oval(kAnchor - 4 + p.sway, top - 1, 4.5f, 2.4f, -20 - p.spread / 2),
                       {.fill = kMain, .shine = true});
             img.paint(oval(kAnchor + 4 + p.sway, top - 1, 4.5f, 2.4f, 20 + p.spread / 2),
                       {.fill = kMain, .shine = true});
         }},
        {"flower",
         [](ToneImage& img, float, const HeadPose& p) {
             const float cx = kAnchor - 2 + p.sway, cy = kAnchor - 5 - p.lift;
             img.paint(line(kAnchor, kAnchor + 2, cx, cy, 2), {.fill = kShade, .shade = false});
             for (int i = 0; i < 5; ++i) {
                 // Five petals, 72 degrees apart. The spread is used as a turn here, in radians:
                 // 28 / 30 is about 53 degrees.
                 const float a = float(i) * 2 * float(M_PI) / 5 + p.spread / 30;
                 img.paint(oval(cx + std::cos(a) * 3.2f, cy + std::sin(a) * 3.2f, 2.4f, 2.4f),
                           {.fill = kAccent, .shade = false});
             }
             // The centre is painted after the petals, whose inner ends it covers.
             img.paint(oval(cx, cy, 2, 2), {.fill = kTrim, .shade = false});
         }},
        {"horns",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w * 0.26f;
             for (float s : {-1.f, 1.f}) {
                 img.paint(
                     oval(kAnchor + s * dx + p.sway * 0.3f, kAnchor - 1 - p.lift, 2.2f, 4.4f, s * (18 + p.spread / 3)),
                     {.fill = kLight});
             }
         }},
        {"ram",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w / 2 - 2;
             for (float s : {-1.f, 1.f}) {
                 // The curls sit at the sides of the head and below its top, so they need the
                 // head's full width, less two pixels.
                 const float cx = kAnchor + s * dx, cy = kAnchor + 4 - p.lift + p.spread / 12;
                 img.paint(oval(cx, cy, 4.6f, 4.6f), {.fill = kLight});
                 img.fill(oval(cx + s * 0.5f, cy + 0.5f, 2.2f, 2.2f), kShade);
                 img.set(int(cx + s * 0.5f), int(std::lround(cy)), kLight);
             }
         }},
        {"antenna",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w * 0.18f;
             for (float s : {-1.f, 1.f}) {
                 const float tx = kAnchor + s * (dx + 2 + p.spread / 10) + p.sway,
                             ty = kAnchor - 8 - p.lift + p.spread / 8;
                 // The stalk comes first, so that the bead covers its end.
                 img.paint(line(kAnchor + s * dx, kAnchor + 2, tx, ty, 2), {.fill = kInk, .shade = false});
                 img.paint(oval(tx, ty - 1, 2.4f, 2.4f), {.fill = kAccent, .shade = false});
             }
         }},
        {"curl",
         [](ToneImage& img, float, const HeadPose& p) {
             const float cx = kAnchor - 1 + p.sway, cy = kAnchor - 3 - p.lift;
             img.paint(oval(cx, cy, 3.6f, 3.6f), {.fill = kMain});
             img.paint(oval(cx + 1, cy + 0.5f, 1.6f, 1.6f), {.fill = kShade, .shade = false, .outline = kShade});
             img.paint(line(kAnchor + 1, kAnchor + 2, cx + 2, cy + 2, 2.6f), {.fill = kMain, .shade = false});
         }},
        {"crest",
         [](ToneImage& img, float, const HeadPose& p) {
             const float heights[] = {8, 6.5f, 5};
             // From right to left, so that each taller spike in front covers the foot of the one
             // behind it.
             for (int i = 2; i >= 0; --i) {
                 const float x = kAnchor - 4 + float(i) * 4.5f, h = heights[i] - p.spread / 10 + p.lift;
                 img.paint(poly({{x - 2.8f, kAnchor + 3},
                                 {x + 2.8f, kAnchor + 3},
                                 {x + 0.5f + p.sway, kAnchor + 1 - h},
                                 {x - 0.8f + p.sway, kAnchor + 1 - h}}),
                           {.fill = kTrim});
             }
         }},
        {"mushroom",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float rx = w / 2 + 3, cy = kAnchor + 5 - p.lift + p.spread / 20;
             Mask cap = oval(kAnchor + p.sway * 0.5f, cy, rx, 8.5f);
             // A full oval with everything below its middle cut away gives a flat underside. The
             // fringe, the bob and the beanie are cut in the same way.
             cap -= box(0, cy + 1, kSide, kSide);
             img.paint(cap, {.fill = kMain, .shine = true});
             for (auto [dx, dy, r] :
                  {std::array<float, 3>{-5, -4, 1.8f}, {3, -5.5f, 1.5f}, {7, -2, 1.4f}, {-9, -1, 1.2f}}) {
                 img.fillInside(oval(kAnchor + dx + p.sway * 0.5f, cy + dy, r, r), kWhite);
             }
         }},
        {"cloud",
         [](ToneImage& img, float w, const HeadPose& p) {
             // The puffs are joined into one mask and painted once, which makes them a single
             // shape and not four balls.
             Mask puff(kSide, kSide);
             // The two inner puffs sit 1.5 pixels higher, for a rounded top.
             for (float dx : {-0.36f, -0.12f, 0.12f, 0.36f})
                 puff |= oval(kAnchor + dx * w + p.sway * 0.3f,
                              kAnchor + 1 - p.lift - (std::abs(dx) < 0.2f ? 1.5f : 0.f), 4.2f, 4);
             img.paint(puff, {.fill = kLight});
         }},
        {"fins",
         [](ToneImage& img, float w, const HeadPose& p) {
             for (float s : {-1.f, 1.f}) {
                 // The side fins are rooted below the top of the head, at its edges; the small fin
                 // in the middle is the one that sways.
                 const float x = kAnchor + s * (w / 2 - 1), y = kAnchor + 8 - p.lift;
                 img.paint(poly({{x, y - 3},
                                 {x + s * (6 + p.spread / 8), y - 6 + p.spread / 6},
                                 {x + s * 4, y + 1},
                                 {x, y + 3}}),
                           {.fill = kTrim});
             }
             img.paint(poly({{kAnchor - 3, kAnchor + 2},
                             {kAnchor + 3, kAnchor + 2},
                             {kAnchor + 1 + p.sway, kAnchor - 5 - p.lift}}),
                       {.fill = kTrim});
         }},
        {"star",
         [](ToneImage& img, float, const HeadPose& p) {
             const float cx = kAnchor + 1 + p.sway, cy = kAnchor - 7 - p.lift;
             img.paint(line(kAnchor, kAnchor + 2, cx, cy + 2, 1.6f), {.fill = kInk, .shade = false});
             std::vector<std::array<float, 2>> star;
             for (int i = 0; i < 10; ++i) {
                 // Ten corners, 36 degrees apart, starting straight up; even ones lie 5 from the
                 // centre and odd ones 2.2, which gives five points.
                 const float a = float(i) * float(M_PI) / 5 - float(M_PI) / 2 + p.spread / 40, r = i % 2 ? 2.2f : 5;
                 star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
             }
             img.paint(poly(star), {.fill = kTrim, .shade = false});
         }},
        {"feathers",
         [](ToneImage& img, float, const HeadPose& p) {
             for (float a : {-28.f, 0.f, 26.f}) {
                 // The middle feather stays upright whatever the spread. In frame 3 with spread
                 // 28, the outer two go from -28 and 26 to -56 and 54 degrees.
                 const float d = a + (a == 0 ? 0 : (a > 0 ? p.spread : -p.spread)) + p.sway * 6;
                 const float r = d * float(M_PI) / 180;
                 img.paint(oval(kAnchor + std::sin(r) * 5.5f, kAnchor + 1 - p.lift - std::cos(r) * 5.5f, 2, 5.5f, d),
                           {.fill = a == 0 ? kAccent : kMain});
             }
         }},
        {"cherry",
         [](ToneImage& img, float, const HeadPose& p) {
             const float top = kAnchor - 7 - p.lift;
             img.paint(oval(kAnchor + 3 + p.sway, top - 1, 3, 1.6f, 30), {.fill = kMain, .shade = false});
             for (float s : {-1.f, 1.f}) {
                 const float bx = kAnchor + s * 3.5f + p.sway * 0.5f, by = kAnchor - 1 - p.lift + (s > 0 ? 1 : 0);
                 img.paint(line(kAnchor + p.sway, top, bx, by, 1.3f), {.fill = kInk, .shade = false});
                 img.paint(oval(bx, by + 1, 2.8f, 2.8f), {.fill = kAccent, .shine = true});
             }
         }},
        {"spikes",
         [](ToneImage& img, float w, const HeadPose& p) {
             for (int i = -1; i <= 1; ++i) {
                 // The middle spike is two pixels taller, and a wide spread flattens all three.
                 const float x = kAnchor + float(i) * w * 0.22f, h = (i == 0 ? 8 : 6) + p.lift - p.spread / 8;
                 img.paint(poly({{x - 3, kAnchor + 3},
                                 {x + 3, kAnchor + 3},
                                 {x + 0.5f + p.sway + float(i), kAnchor + 2 - h},
                                 {x - 0.5f + p.sway + float(i), kAnchor + 2 - h}}),
                           {.fill = kMain, .shine = true});
             }
         }},
        {"flame",
         [](ToneImage& img, float, const HeadPose& p) {
             const float s = p.sway;
             // The foot is fixed, the middle follows the sway and the two long tongues go half as
             // far again, so the flame bends instead of sliding.
             img.paint(poly({{kAnchor - 5, kAnchor + 3},
                             {kAnchor + 5, kAnchor + 3},
                             {kAnchor + 4 + s, kAnchor - 3},
                             {kAnchor + 2 + s, kAnchor - 1 - p.lift},
                             {kAnchor + 1 + s * 1.5f, kAnchor - 9 - p.lift},
                             {kAnchor - 1 + s, kAnchor - 3},
                             {kAnchor - 4 + s * 1.5f, kAnchor - 6 - p.lift}}),
                       {.fill = kAccent});
             img.fillInside(
                 poly(
                     {{kAnchor - 2, kAnchor + 2}, {kAnchor + 3, kAnchor + 2}, {kAnchor + 1 + s, kAnchor - 4 - p.lift}}),
                 kTrim);
         }},
        {"pigtails",
         [](ToneImage& img, float w, const HeadPose& p) {
             for (float s : {-1.f, 1.f}) {
                 img.paint(oval(kAnchor + s * (w / 2 + 1.5f) + p.sway * 0.5f, kAnchor + 9 - p.lift + p.spread / 6, 3.6f,
                                5.2f, s * (25 + p.spread)),
                           {.fill = kMain, .shine = true});
                 img.paint(oval(kAnchor + s * (w / 2 - 1.5f), kAnchor + 5, 1.6f, 1.6f),
                           {.fill = kTrim, .shade = false});
             }
             // The fringe is painted after the tails, so it lies over their upper ends.
             Mask bangs = oval(kAnchor - 0.5f, kAnchor + 4, w / 2 - 1.5f, 5.5f);
             bangs -= box(0, kAnchor + 6, kSide, kSide);
             img.paint(bangs, {.fill = kMain, .shine = true});
         }},
        {"bob",
         [](ToneImage& img, float w, const HeadPose& p) {
             Mask hair = oval(kAnchor, kAnchor + 8, w / 2 + 1.5f, 9.5f);
             // The first cut opens the hair for the face, and the second trims everything below
             // the ends. Sway moves only the opening, and a lift lowers the cut line.
             hair -= box(kAnchor - w / 2 + 3 + p.sway, kAnchor + 7, kAnchor + w / 2 - 4 + p.sway, kSide);
             hair -= box(0, kAnchor + 15 + p.lift, kSide, kSide);
             img.paint(hair, {.fill = kMain, .shine = true});
         }},
        {"beanie",
         [](ToneImage& img, float w, const HeadPose& p) {
             Mask cap = oval(kAnchor, kAnchor + 4 - p.lift, w / 2 - 0.5f, 7.5f);
             // The dome is cut within the band's height, so that the band painted next hides the
             // cut edge.
             cap -= box(0, kAnchor + 5 - p.lift, kSide, kSide);
             img.paint(cap, {.fill = kMain});
             img.paint(
                 box(kAnchor - w / 2 + 0.5f, kAnchor + 2 - p.lift, kAnchor + w / 2 - 0.5f, kAnchor + 6 - p.lift, 1.5f),
                 {.fill = kTrim, .shade = false});
             img.paint(oval(kAnchor + 1 + p.sway, kAnchor - 4 - p.lift, 2.8f, 2.8f), {.fill = kWhite, .shade = false});
         }},
        {"tuft",
         [](ToneImage& img, float, const HeadPose& p) {
             for (float a : {-30.f, -5.f, 22.f}) {
                 const float r = (a + p.sway * 8 + (a < 0 ? -p.spread : p.spread) / 2) * float(M_PI) / 180;
                 img.paint(line(kAnchor, kAnchor + 2, kAnchor + std::sin(r) * 6, kAnchor + 1 - p.lift - std::cos(r) * 6,
                                2.6f),
                           {.fill = kMain, .shade = false});
             }
         }},
        {"droplet",
         [](ToneImage& img, float, const HeadPose& p) {
             const float cx = kAnchor + 1 + p.sway, cy = kAnchor - 3 - p.lift;
             Mask drop = oval(cx, cy, 3.4f, 3.4f);
             // The point takes the sway twice, through `cx` and once more here, so the tip trails
             // beyond the drop.
             drop |= poly({{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx + 1 + p.sway, cy - 8}});
             img.paint(drop, {.fill = kTrim, .shine = true});
             img.set(int(cx - 1), int(cy - 1), kWhite);
         }},
        {"headwings",
         [](ToneImage& img, float w, const HeadPose& p) {
             for (float s : {-1.f, 1.f}) {
                 // Both feathers of a wing start from the head's edge. The second lies flatter,
                 // farther out, and is painted over the first.
                 const float x = kAnchor + s * (w / 2), y = kAnchor + 6 - p.lift;
                 img.paint(oval(x + s * 3, y - 3, 2.6f, 5, s * (40 + p.spread)), {.fill = kLight});
                 img.paint(oval(x + s * 5, y - 1, 2, 4, s * (65 + p.spread)), {.fill = kLight});
             }
         }},
        {"leafhat",
         [](ToneImage& img, float w, const HeadPose& p) {
             img.paint(oval(kAnchor + 1 + p.sway, kAnchor - 0.5f - p.lift, w / 2 - 1, 4, -8 + p.spread / 4),
                       {.fill = kMain, .shine = true});
             img.fill(
                 line(kAnchor - w / 2 + 4, kAnchor + 1 - p.lift, kAnchor + w / 2 - 2 + p.sway, kAnchor - 2 - p.lift),
                 kShade);
             img.paint(line(kAnchor + w / 2 - 2 + p.sway, kAnchor - 2 - p.lift, kAnchor + w / 2 + 1 + p.sway,
                            kAnchor - 5 - p.lift, 1.5f),
                       {.fill = kShade, .shade = false});
         }},
        {"lynx",
         [](ToneImage& img, float w, const HeadPose& p) {
             const float dx = w * 0.3f;
             for (float s : {-1.f, 1.f}) {
                 triangleEar(img, kAnchor + s * dx, kAnchor + 3 - p.lift, 10, 8, s * (1 + p.spread / 8) + p.sway);
                 // The first point repeats the lean given to triangleEar, so the tuft stays on the
                 // ear's tip in all poses. Change both together.
                 img.paint(line(kAnchor + s * dx + s * (1 + p.spread / 8) + p.sway, kAnchor - 6 - p.lift,
                                kAnchor + s * (dx + 1) + p.sway, kAnchor - 10 - p.lift, 1.2f),
                           {.fill = kInk, .shade = false});
             }
         }},
    };
    return table;
}

// ----------------------------------------------------------------------------------------------------------------
// Clothes, hanging from the neck at (22, 22), in clothes frames 1 to 4.

struct Cut {
    // `top` is the neck, so the box covers the visible part of the torso and not the rows under
    // the head.
    float left, right, top, hem;  // the torso's box below the head
    float flare;                  // how far a skirt spreads at the hem
    float skew;                   // the hem's shift to the right
};

// `cloth` is the area that the caller leaves for stripes, dots and hem; hearts and stars go to a
// fixed place on the chest. "plain" matches no case and adds nothing.
void trimOver(ToneImage& img, const Mask& cloth, const std::string& trim, const Cut& cut) {
    if (trim == "stripes") {
        for (float y = cut.top + 2; y < cut.hem; y += 2.5f) img.fillInside(cloth & box(0, y, kSide, y + 1), kTrim);
    } else if (trim == "dots") {
        for (float y = cut.top + 2; y < cut.hem - 0.5f; y += 2.5f) {
            // Shifts the rows against each other. From a top of 22 the rows are 24, 26.5 and 29,
            // and their first dots move right by 0, 0.75 and 1.5.
            for (float x = cut.left + 2 + std::fmod(y, 2.f) * 1.5f; x < cut.right - 1; x += 3) {
                // Asks for cloth on both sides as well, which keeps the dots off the left and
                // right edges.
                if (cloth.at(int(x), int(y)) && cloth.at(int(x) + 1, int(y)) && cloth.at(int(x) - 1, int(y)))
                    img.set(int(x), int(y), kWhite);
            }
        }
    } else if (trim == "hem") {
        // A strip around the hem, from which the loop below drops pixels without cloth to the
        // left, right or below. That leaves the garment's outline showing under the trim.
        Mask band = cloth;
        band &= box(0, cut.hem - 1.5f, kSide, cut.hem + 3);
        Mask inner(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                inner.set(x, y, band.at(x, y) && cloth.at(x - 1, y) && cloth.at(x + 1, y) && cloth.at(x, y + 1));
        }
        img.fill(inner, kTrim);
    } else if (trim == "heart" || trim == "star") {
        const int x = int(kAnchor - 2), y = int(cut.top + 3);
        const Tone t = trim == "heart" ? kAccent : kTrim;
        img.set(x - 1, y, t);
        img.set(x + 1, y, t);
        img.set(x - 1, y + 1, t);
        img.set(x, y + 1, t);
        img.set(x + 1, y + 1, t);
        img.set(x, y + 2, t);
        // The star starts from the heart's pixels and reworks them: it gains a point on top,
        // longer arms and two feet.
        if (trim == "star") {
            img.set(x, y - 1, t);
            img.set(x, y, t);
            img.set(x - 2, y, t);
            img.set(x + 2, y, t);
            img.set(x, y + 2, kEmpty);
            img.set(x - 1, y + 2, t);
            img.set(x + 1, y + 2, t);
        }
    }
}

void drawClothesInto(ToneImage& img, const Creature& c, int frame) {
    const float tw = float(c.torsoWidth);
    // The head covers the torso's upper rows, so the clothes get the height less 3.5: a torso of 9
    // shows 5.5. The floor of 3 keeps a garment visible on very short bodies, such as one of 6
    // high.
    const float visible = std::max(3.f, float(c.torsoHeight) - 3.5f);
    Cut cut{kAnchor - tw / 2, kAnchor + tw / 2, kAnchor, kAnchor + visible, 2, 0};
    // Frame 2 is half a pixel wider on each side and a pixel shorter, as if the clothes were
    // pulled up. drawWhole uses it for hands at the cheeks.
    if (frame == 2) {
        cut.left -= 0.5f;
        cut.right += 0.5f;
        cut.hem -= 1;
    }
    // Shows only on garments that use the flare, and likewise the skew below; a plain tee looks
    // the same in frames 1, 3 and 4.
    if (frame == 3) cut.flare += 1;
    if (frame == 4) cut.skew = 1;
    const std::string& k = c.clothes;
    const float L = cut.left, R = cut.right, T = cut.top, H = cut.hem, F = cut.flare, S = cut.skew;
    // The plain trunk. A negative inset makes it wider than the torso.
    auto body = [&](float inset = 0) { return box(L + inset, T, R - inset, H + 1, 2); };
    // Only the lower corners take flare and skew, so the waist stays on the body. A negative
    // `extra` narrows the hem, as for the raincoat and the kimono.
    auto skirt = [&](float extra) {
        return poly({{L + 1, T}, {R - 1, T}, {R + F + extra + S, H + 1.5f}, {L - F - extra + S, H + 1.5f}});
    };
    // Each garment leaves in here the area that trimOver may decorate, which need not be all that
    // it paints. "none" matches no branch, so the mask stays empty.
    Mask cloth(kSide, kSide);
    if (k == "dress" || k == "apron" || k == "jumper") {
        cloth = skirt(0);
        img.paint(cloth, {.fill = kMain});
        if (k == "apron")
            img.paint(box(L + 3 + S / 2, T + 2, R - 3 + S / 2, H + 1, 1.5f), {.fill = kWhite, .shade = false});
        if (k == "jumper") {
            img.fill(line(L + 2, T, L + 3, T + 3), kWhite);
            img.paint(box(kAnchor - 3, T + 3, kAnchor + 1, H, 1), {.fill = kLight, .shade = false});
        }
        if (k == "dress") img.fill(cloth & box(0, T, kSide, T + 1), kWhite);
    } else if (k == "tutu") {
        // The mask covers the bodice alone, so stripes, dots and hem stay off the frill that is
        // painted below.
        cloth = box(L + 1, T, R - 1, H - 1, 2);
        img.paint(cloth, {.fill = kMain});
        Mask frill = oval(kAnchor + S, H - 1, tw / 2 + F + 1.5f, 2.4f);
        img.paint(frill, {.fill = kLight, .shade = false});
        for (float x = L - F; x < R + F; x += 3) img.set(int(x + S), int(H - 1), kAccent);
    } else if (k == "overalls" || k == "shorts") {
        cloth = box(L, H - 2.5f, R, H + 1, 1.5f);
        // Joined to the trousers before painting, so bib and legs become one piece of cloth.
        if (k == "overalls") cloth |= box(kAnchor - 4, T + 1, kAnchor + 3, H, 1);
        img.paint(cloth, {.fill = kMain});
        for (float s : {-1.f, 1.f})
            img.fill(line(kAnchor + s * 3.5f - 0.5f, T, kAnchor + s * (tw / 2 - 1.5f), T + 2.5f, 1.2f), kInk);
        if (k == "overalls") {
            img.set(int(kAnchor - 3), int(T + 2), kWhite);
            img.set(int(kAnchor + 1), int(T + 2), kWhite);
        }
        img.set(int(kAnchor - 1 + S), int(H), kShade);
    } else if (k == "tee" || k == "sweater" || k == "romper" || k == "tunic") {
        cloth = body(k == "tunic" ? -0.5f : 0);
        // Of the skirt only the part around the hem is added, so the tunic stays straight above
        // and flares at the end.
        if (k == "tunic") cloth |= skirt(0.5f) & box(0, H - 1, kSide, kSide);
        // Sleeves belong to the same mask, so the paint runs from trunk to sleeve without a seam.
        for (float s : {-1.f, 1.f}) cloth |= oval(kAnchor + s * (tw / 2 + 0.5f), T + 1.5f, 2.4f, 2);
        img.paint(cloth, {.fill = kMain});
        if (k == "sweater") img.fill(box(kAnchor - 3, T, kAnchor + 2, T + 1), kLight);
        if (k == "romper") img.paint(oval(kAnchor - 0.5f, T + 0.5f, 3.5f, 1.8f), {.fill = kWhite, .shade = false});
        if (k == "tunic") img.fill(cloth & box(0, H - 2, kSide, H - 1), kTrim);
    } else if (k == "sailor") {
        cloth = body();
        img.paint(cloth, {.fill = kWhite});
        img.paint(poly({{L - 0.5f, T}, {R + 0.5f, T}, {kAnchor + 2, T + 4}, {kAnchor - 3, T + 4}}),
                  {.fill = kMain, .shade = false});
        img.paint(poly({{kAnchor - 2.5f, T + 3}, {kAnchor + 1.5f, T + 3}, {kAnchor - 0.5f, T + 6}}),
                  {.fill = kTrim, .shade = false});
        img.fill(cloth & box(0, H - 1, kSide, H), kMain);
    } else if (k == "hoodie" || k == "raincoat" || k == "cardigan") {
        const bool coat = k == "raincoat";
        cloth = coat ? skirt(-1) : body();
        img.paint(cloth, {.fill = kMain});
        img.fill(line(kAnchor - 0.5f + S, T + 1, kAnchor - 0.5f + S, H + (coat ? 1 : 0)), kShade);
        for (float y = T + 2; y < H; y += 2.5f) img.set(int(kAnchor + 1 + S), int(y), k == "cardigan" ? kTrim : kWhite);
        if (k == "hoodie") {
            img.paint(box(kAnchor - 4, H - 3, kAnchor + 3, H, 1), {.fill = kShade, .shade = false, .outline = kInk});
            img.set(int(kAnchor - 3), int(T + 1), kWhite);
            img.set(int(kAnchor - 3), int(T + 2), kWhite);
        }
    } else if (k == "vest" || k == "bowtie") {
        cloth = body();
        img.paint(cloth, {.fill = k == "vest" ? kMain : kWhite});
        if (k == "vest") img.fill(poly({{kAnchor - 3, T}, {kAnchor + 2, T}, {kAnchor - 0.5f, H}}), kWhite);
        // Both loops of the bow meet at (kAnchor - 0.5, T + 1.5), which the outline passes twice.
        // The vest gets the bow as well.
        img.paint(poly({{kAnchor - 4.5f, T - 0.5f},
                        {kAnchor - 0.5f, T + 1.5f},
                        {kAnchor + 3.5f, T - 0.5f},
                        {kAnchor + 3.5f, T + 3.5f},
                        {kAnchor - 0.5f, T + 1.5f},
                        {kAnchor - 4.5f, T + 3.5f}}),
                  {.fill = kTrim, .shade = false});
    } else if (k == "kimono") {
        cloth = skirt(-1.5f);
        img.paint(cloth, {.fill = kMain});
        // The collar's two sides cross, and the light one is drawn second and lies on top.
        img.fill(line(L + 2, T, kAnchor + 2, T + 4, 1.2f), kWhite);
        img.fill(line(R - 2, T, kAnchor, T + 3, 1.2f), kLight);
        img.fillInside(box(0, T + 4, kSide, T + 6), kTrim);
    } else if (k == "scarf") {
        cloth = box(L - 0.5f, T - 0.5f, R + 0.5f, T + 3, 1.5f);
        cloth |= box(kAnchor - 5 + S, T + 1, kAnchor - 2 + S, H + 0.5f, 1);
        img.paint(cloth, {.fill = kMain});
        img.fillInside(box(0, T + 4.5f, kSide, T + 5.5f) & box(kAnchor - 4.5f, 0, kAnchor - 2, kSide), kTrim);
    } else if (k == "poncho") {
        cloth = poly({{L + 1, T}, {R - 1, T}, {R + 2 + S, H - 1}, {kAnchor - 1 + S, H + 1.5f}, {L - 2 + S, H - 1}});
        img.paint(cloth, {.fill = kMain});
        img.fillInside(poly({{L, T + 3}, {R, T + 3}, {R + 1, T + 4}, {L - 1, T + 4}}), kTrim);
        for (float x = L - 1; x < R + 2; x += 2) img.set(int(x + S), int(H), kShade);
    } else if (k == "bib") {
        cloth = oval(kAnchor - 0.5f, T + 2.5f, tw / 2 - 1.5f, 3.5f);
        img.paint(cloth, {.fill = kWhite, .shade = false});
        img.fill(line(L + 3, T + 0.5f, R - 3, T + 0.5f), kMain);
    } else if (k == "leafskirt") {
        for (int i = -2; i <= 2; ++i) {
            // Five leaves, fanned out by 14 degrees each from -28 to 28.
            img.paint(oval(kAnchor + float(i) * (tw / 5) + S, H - 1, 2.2f, 3.4f, float(i) * 14), {.fill = kMain});
        }
        // Set after the leaves and never painted; it only tells trimOver where the skirt is.
        cloth = box(L, H - 4, R, H + 2);
    } else if (k == "sash") {
        cloth = body();
        img.paint(cloth, {.fill = kMain});
        img.fillInside(line(R - 1, T, L + 1, H, 2.5f), kTrim);
    } else if (k == "cape" || k == "wings" || k == "shell" || k == "backpack") {
        // worn on the back, drawn behind the body
        if (k == "cape") cloth = poly({{L, T - 1}, {R, T - 1}, {R + 4 + F + S, H + 2}, {L - 4 - F + S, H + 2}});
        if (k == "wings") {
            // In frame 3 the wings beat: they rise by one pixel and turn from 48 to 60 degrees.
            for (float s : {-1.f, 1.f})
                cloth |= oval(kAnchor + s * (tw / 2 + 3), T + 1 - (frame == 3 ? 1.f : 0.f), 3.6f, 5.8f,
                              s * (48 + (frame == 3 ? 12.f : 0.f)));
        }
        // Centred just past the torso's right edge, on the figure's back, so that it shows beside
        // the body that covers its left half.
        if (k == "shell") cloth = oval(kAnchor + tw / 2 + 1, T + 2.5f, 6, 6);
        if (k == "backpack") cloth = box(kAnchor + tw / 2 - 3, T - 1, kAnchor + tw / 2 + 4, H, 2.5f);
        img.paint(cloth, {.fill = k == "wings" ? kLight : kMain, .shine = k == "shell"});
        if (k == "shell") {
            img.fill(oval(kAnchor + tw / 2 + 1.5f, T + 3, 3, 3), kShade);
            img.fill(oval(kAnchor + tw / 2 + 1.5f, T + 3, 1.4f, 1.4f), kMain);
        }
        if (k == "cape") img.paint(oval(kAnchor - 0.5f, T + 0.5f, 2, 1.6f), {.fill = kTrim, .shade = false});
    }
    trimOver(img, cloth, c.trim, cut);
}

// ----------------------------------------------------------------------------------------------------------------

ToneImage baseOf(const Creature& c, int frame, bool withFace) {
    // The order of the calls is the order of depth: tail, torso, feet, hanging arms, head with its
    // marking, raised hands, the cross, and the face on top. Moving a call changes what covers
    // what.
    ToneImage img;
    const Pose pose = poseOf(frame);
    const Layout l = layoutOf(c, pose);
    drawTail(img, c, l, frame);
    if (c.stage > 1)
        img.paint(box(l.torsoCx - l.torsoW / 2, l.torsoTop, l.torsoCx + l.torsoW / 2,
                      std::min<float>(l.torsoTop + l.torsoH, kSide - 0.5f), 3),
                  {.fill = kMain});
    drawFeet(img, c, l, pose);
    drawArms(img, c, l, pose, false);
    // Kept, because the marking needs the same mask to stay inside the head.
    const Mask head = headShape(c, l);
    img.paint(head, {.fill = kMain, .shine = true});
    drawMarking(img, c, l, head);
    drawArms(img, c, l, pose, true);
    if (pose.fuming) drawFuming(img, l);
    if (withFace) {
        // Maps base frames to face frames for creatures whose face is part of the base: the hop is
        // glad (4), the steps are walking (12) and smiling (13), hands at the cheeks are shy (3),
        // and the rest are plain (1).
        const int faceFrame = frame == 2 ? 4 : frame == 5 ? 12 : frame == 6 ? 13 : frame == 3 ? 3 : 1;
        drawFaceAt(img, c, l.faceX, l.faceY, lookOf(faceFrame));
    }
    // The markers are where placePart hangs the other parts, so they come from the same layout as
    // the shapes and move with the pose.
    img.mark(Marker::Head, int(l.headCx), int(l.headTop));
    img.mark(Marker::Face, int(l.faceX), int(l.faceY));
    img.mark(Marker::Body, int(l.torsoCx), int(l.neck));
    img.setMarked(true);
    return img;
}

}  // namespace

void placePart(ToneImage& onto, const ToneImage& part, Marker marker, bool behind) {
    // Marker minus anchor is the shift that brings the part's (22, 22) onto the marker: a head
    // marker at (22, 14) moves the piece up by 8.
    const auto [mx, my] = onto.marker(marker);
    if (!behind) {
        onto.stamp(part, mx - int(kAnchor), my - int(kAnchor));
        return;
    }
    // Nothing can be stamped beneath an existing picture, so a new one is built with the part
    // first and the old picture over it.
    ToneImage under;
    under.stamp(part, mx - int(kAnchor), my - int(kAnchor));
    under.stamp(onto);
    // The new picture knows nothing of the old one's markers. Without this copy, a part placed
    // afterwards would hang from the wrong point.
    for (const Marker m : {Marker::Head, Marker::Face, Marker::Body})
        under.mark(m, onto.marker(m)[0], onto.marker(m)[1]);
    under.setMarked(onto.hasMarkers());
    onto = under;
}

// Below stage 4 the face is painted in, which is why framesOf lists no face frames for children.
// Grown-ups get theirs from drawFace.
ToneImage drawBase(const Creature& creature, int frame) {
    return baseOf(creature, frame, creature.stage < 4);
}

ToneImage drawFace(const Creature& creature, int frame) {
    // Around the anchor rather than a layout's face point, since placePart moves it later.
    ToneImage img;
    drawFaceAt(img, creature, kAnchor, kAnchor, lookOf(frame));
    return img;
}

ToneImage drawHeadPiece(const Creature& creature, int frame) {
    ToneImage img;
    // The result is used without a test: readCreatures has already refused pieces that the table
    // doesn't hold.
    const auto found = pieces().find(creature.piece);
    const float scale = creature.stage == 4 ? 1.f : creature.stage == 3 ? 0.85f : 0.75f;
    found->second(img, float(creature.headWidth), headPoseOf(frame));
    if (scale < 1) {
        // a child's piece: the same drawing, smaller, still hanging from the anchor
        ToneImage small;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Goes from each target pixel back to its source, so that no holes appear. At a
                // scale of 0.75, column 25 reads column 26. The corners read beyond the picture,
                // column 0 asking for -7, so `at` has to accept that.
                const float sx = kAnchor + (x + 0.5f - kAnchor) / scale, sy = kAnchor + (y + 0.5f - kAnchor) / scale;
                small.set(x, y, img.at(int(std::floor(sx)), int(std::floor(sy))));
            }
        }
        return small;
    }
    return img;
}

ToneImage drawClothes(const Creature& creature, int frame) {
    ToneImage img;
    drawClothesInto(img, creature, frame);
    return img;
}

ToneImage drawWhole(const Creature& creature, int frame) {
    // Frame 3 stands for shy, shocked and crying at once: flushed and in tears, hands to the cheeks.
    static constexpr int faceOf[] = {0, 1, 4, 5, 7, 12, 13, 12, 13, 15};
    // Indexed by base frame, as is the face table above; entry 0 only fills the place, and frames
    // must stay within 1 to 9. The cross frame 4 takes face 7, head piece 4 and clothes 1.
    static constexpr int headOf[] = {0, 1, 2, 4, 4, 5, 6, 6, 5, 7};
    static constexpr int clothesOf[] = {0, 1, 1, 2, 1, 3, 3, 3, 3, 4};
    // Without a face even for a child, since the face comes from the table and would otherwise be
    // drawn twice.
    ToneImage img = baseOf(creature, frame, false);
    placePart(img, drawHeadPiece(creature, headOf[frame]), Marker::Head);
    // After the head piece, so that a fringe or a hat doesn't hide the eyes.
    placePart(img, drawFace(creature, faceOf[frame]), Marker::Face);
    // Clothes worn on the back go beneath all that has been stamped so far, which works whatever
    // comes before.
    placePart(img, drawClothes(creature, clothesOf[frame]), Marker::Body, creature.clothesBehind);
    return img;
}

std::vector<Creature> readCreatures(const std::filesystem::path& file) {
    std::vector<Creature> creatures;
    for (const Block& block : readBlocks(file)) {
        if (block.word(0) != "creature") block.fail("expected 'creature ID NAME SEX'");
        block.allowOnly({"colors", "headcolor", "gene", "whole", "head", "torso", "marking", "feet", "arms", "tail",
                         "eyes", "mouth", "cheeks", "piece", "clothes", "trim"});
        Creature c;
        c.id = block.wordNumber(1);
        c.name = block.word(2);
        const std::string& sex = block.word(3);
        if (sex != "male" && sex != "female") block.fail("the sex is 'male' or 'female'");
        c.sex = sex == "female" ? 1 : 0;
        // Set early, because the default gene and sizes below depend on it.
        c.stage = stageOf(c.id);
        const std::vector<int> colors = block.numbers("colors");
        if (colors.size() != 2) block.fail("'colors' takes two palette numbers");
        c.colorA = colors[0];
        c.colorB = colors[1];
        c.headColor = block.number("headcolor", 0);
        c.gene = block.number("gene", c.stage == 4 ? 100 : 0);
        c.whole = block.has("whole");
        // Head width and height, then torso width and height, by stage; row 0 is there only
        // because stages start at 1. Creature 7 is of stage 3 and starts with a head of 22 by 18
        // on a torso of 12 by 7.
        static constexpr int kHeads[][4] = {
            {0, 0, 0, 0}, {20, 17, 0, 0}, {20, 16, 10, 6}, {22, 18, 12, 7}, {26, 21, 14, 9}};
        c.headWidth = kHeads[c.stage][0];
        c.headHeight = kHeads[c.stage][1];
        c.torsoWidth = kHeads[c.stage][2];
        c.torsoHeight = kHeads[c.stage][3];
        if (block.has("head")) {
            const auto& v = block.values("head");
            c.head = v.at(0);
            // One value changes the shape and keeps the stage's size, three change both, and two
            // are refused.
            if (v.size() == 3) {
                c.headWidth = toNumber(file, block.find("head")->line, v[1]);
                c.headHeight = toNumber(file, block.find("head")->line, v[2]);
            } else if (v.size() != 1) {
                block.fail(*block.find("head"), "'head' takes a shape, then optionally width and height");
            }
        }
        if (block.has("torso")) {
            const std::vector<int> torso = block.numbers("torso");
            if (torso.size() != 2) block.fail(*block.find("torso"), "'torso' takes width and height");
            c.torsoWidth = torso[0];
            c.torsoHeight = torso[1];
        }
        // A line left out of the block keeps the default that Creature itself sets.
        c.marking = block.text("marking", c.marking);
        c.feet = block.text("feet", c.feet);
        c.arms = block.text("arms", c.arms);
        c.tail = block.text("tail", c.tail);
        c.eyes = block.text("eyes", c.eyes);
        c.mouth = block.text("mouth", c.mouth);
        c.cheeks = block.text("cheeks", c.cheeks);
        c.piece = block.text("piece", c.piece);
        c.clothes = block.text("clothes", c.clothes);
        c.trim = block.text("trim", c.trim);
        // Decided from the final clothes, so it has to follow the line that reads them.
        c.clothesBehind =
            c.clothes == "cape" || c.clothes == "wings" || c.clothes == "shell" || c.clothes == "backpack";
        // Tested even when the block names no piece, since drawHeadPiece relies on the table
        // holding it.
        if (!pieces().contains(c.piece)) block.fail(fmt::format("unknown head piece '{}'", c.piece));
        const auto known = [&](const std::string& key, const std::string& value,
                               std::initializer_list<std::string_view> names) {
            // Looks up the line only to report it, so `key` must be present in the block; hence
            // the `has` before each call.
            if (std::find(names.begin(), names.end(), value) == names.end()) {
                block.fail(*block.find(key), fmt::format("unknown {} '{}'", key, value));
            }
        };
        // These lists repeat names that the drawing code compares against. A shape added there
        // stays refused until it is listed here, and a name listed only here would draw nothing or
        // the fallback shape.
        if (block.has("head"))
            known("head", c.head, {"round", "wide", "square", "egg", "drop", "pear", "bean", "mochi"});
        if (block.has("clothes")) {
            known("clothes", c.clothes,
                  {"none",   "dress",  "apron",  "jumper",    "tutu",     "overalls", "shorts", "tee",    "sweater",
                   "romper", "tunic",  "sailor", "hoodie",    "raincoat", "cardigan", "vest",   "bowtie", "kimono",
                   "scarf",  "poncho", "bib",    "leafskirt", "sash",     "cape",     "wings",  "shell",  "backpack"});
        }
        if (block.has("eyes")) known("eyes", c.eyes, {"dot", "tall", "lash", "round", "big", "sparkle", "sleepy"});
        if (block.has("mouth")) known("mouth", c.mouth, {"smile", "w", "cat", "open", "fang", "dot", "tongue", "beak"});
        if (block.has("cheeks")) known("cheeks", c.cheeks, {"dots", "ovals", "lines", "freckles", "none"});
        if (block.has("tail")) known("tail", c.tail, {"none", "puff", "fluffy", "long", "curl", "fin", "leaf", "bolt"});
        if (block.has("feet")) known("feet", c.feet, {"nubs", "paws", "boots", "none"});
        if (block.has("arms")) known("arms", c.arms, {"nubs", "long", "paws", "wings", "none"});
        if (block.has("marking"))
            known("marking", c.marking, {"none", "muzzle", "mask", "belly", "forehead", "stripes", "spots", "patch"});
        if (block.has("trim")) known("trim", c.trim, {"plain", "stripes", "dots", "hem", "heart", "star"});
        // Tested after the overrides, so that it covers sizes given in the file as well as the
        // defaults: 12 to 34 wide and 10 to 26 high, limits included.
        if (c.headWidth < 12 || c.headWidth > 34 || c.headHeight < 10 || c.headHeight > 26)
            block.fail("the head must fit the picture");
        // The id names the creature's packages and pictures, so two creatures with one id would
        // claim the same outputs.
        for (const Creature& other : creatures) {
            if (other.id == c.id) block.fail(fmt::format("creature {} is described twice", c.id));
        }
        creatures.push_back(std::move(c));
    }
    return creatures;
}

}  // namespace content
