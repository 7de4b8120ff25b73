/*
 * Draws avatar parts as layers on a shared 54 × 72 canvas, then packs them as sprites and as
 * picker thumbnails. readParts validates the list once, and both packages share it. drawPart picks
 * a drawing function by the part's group; hair alone has two layers, one behind the head and one
 * in front. All coordinates are absolute on that canvas, so moving the head or torso in drawBody
 * means moving faces, hair and clothes with it.
 */
#include <fmt/format.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "content/builder/modules.h"
#include "content/builder/pictures.h"
#include "content/builder/source.h"

/// The users' avatars (content/avatar/parts.txt): 54 × 72 pictures that lie on top of each other, and a thumbnail of
/// each part for the part picker. The toy keeps an avatar too, and takes pure green for see-through, so no opaque
/// pixel may be pure green.
namespace content {
namespace {

constexpr int kWidth = 54, kHeight = 72, kThumb = 64;
const QColor kInk(0x5b, 0x3a, 0x52);

// The id carries meaning: its hundreds digit is the group (1 body, 2 face, 3 hair, 4 top, 5
// bottom) and its thousands choose the figure. For 2305, 2305 / 100 % 10 = 3, so it is hair, and
// female() is false.
struct Part {
    int id = 0;
    std::string style;
    QColor colour, second;
    int group() const { return id / 100 % 10; }
    bool female() const { return id < 2000; }
};

std::vector<Part> readParts(const std::filesystem::path& file) {
    std::vector<Part> parts;
    for (const Block& block : readBlocks(file)) {
        if (block.word(0) != "part" || block.head.size() < 4) block.fail("expected 'part ID STYLE COLOUR [COLOUR]'");
        // Without a second colour the first is used twice, so trims vanish into the fabric.
        Part part{block.wordNumber(1), block.word(2), QColor(QString::fromStdString("#" + block.word(3))),
                  QColor(QString::fromStdString("#" + (block.head.size() > 4 ? block.word(4) : block.word(3))))};
        if (!part.colour.isValid() || !part.second.isValid()) block.fail("a colour is six hex digits");
        // drawPart sends any group it has no case for to drawBottoms, so others must stop here.
        if (part.group() < 1 || part.group() > 5) block.fail("the group digit is 1 to 5");
        parts.push_back(part);
    }
    return parts;
}

/// Crisp pixel shapes: no smoothing, a one-pixel ink outline.
class Pen {
public:
    // The painter stays open on the image for as long as the Pen lives, so the image must outlive
    // it.
    explicit Pen(QImage& image) : painter_(&image) { painter_.setRenderHint(QPainter::Antialiasing, false); }
    void ellipse(QRect r, QColor fill) { shape(fill), painter_.drawEllipse(r); }
    // Qt strokes a one-pixel pen along the edge, so an outlined shape covers one pixel more each
    // way than its rectangle: 5 × 14 fills 6 × 15. block() and dots() have no outline and cover
    // exactly what they are given.
    void rect(QRect r, QColor fill, int radius = 0) { shape(fill), painter_.drawRoundedRect(r, radius, radius); }
    void polygon(std::initializer_list<QPoint> points, QColor fill) {
        shape(fill);
        painter_.drawPolygon(QPolygon(QList<QPoint>(points)));
    }
    void dots(std::initializer_list<QPoint> points, QColor colour) {
        for (const QPoint p : points) painter_.fillRect(QRect(p, QSize(1, 1)), colour);
    }
    void block(QRect r, QColor colour) { painter_.fillRect(r, colour); }

private:
    // Sets pen and brush anew before each outlined shape, so no call depends on the one before it.
    void shape(QColor fill) {
        painter_.setPen(QPen(kInk, 1));
        painter_.setBrush(fill);
    }
    QPainter painter_;
};

QImage blank() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Order matters: the torso covers the upper ends of arms and legs, the head covers the top of the
// torso, and the ears come last so that their outlines show on the head.
void drawBody(Pen& pen, const Part& p) {
    const QColor skin = p.colour;
    pen.rect(QRect(15, 40, 5, 14), skin, 2);  // arms
    pen.rect(QRect(34, 40, 5, 14), skin, 2);
    pen.rect(QRect(21, 55, 5, 13), skin);  // legs
    pen.rect(QRect(28, 55, 5, 13), skin);
    pen.rect(QRect(19, 67, 8, 4), kInk, 2);  // shoes
    pen.rect(QRect(27, 67, 8, 4), kInk, 2);
    pen.rect(QRect(19, 38, 16, 19), skin, 3);  // body
    pen.ellipse(QRect(11, 8, 32, 31), skin);   // head
    pen.ellipse(QRect(9, 22, 4, 6), skin);     // ears
    pen.ellipse(QRect(41, 22, 4, 6), skin);
}

void drawFace(Pen& pen, const Part& p) {
    const QColor ink = p.colour;
    // x is the left edge of each eye.
    for (const int x : {20, 32}) {
        if (p.style == "cat") {
            // Three dots in an arch make a closed, smiling eye.
            pen.dots({{x, 27}, {x + 1, 26}, {x + 2, 27}}, ink);
        } else {
            pen.block(QRect(x, 25, 3, 4), ink);
            pen.dots({{x, 25}}, Qt::white);
        }
        pen.block(QRect(x - 2, 30, 3, 2), QColor(0xff, 0x9f, 0xb8));
    }
    if (p.style == "open") {
        pen.block(QRect(25, 31, 4, 3), QColor(0xd9, 0x53, 0x6f));
        // The ink line goes on after the mouth's fill, which would otherwise hide it.
        pen.dots({{25, 31}, {26, 31}, {27, 31}, {28, 31}}, ink);
    } else {
        pen.dots({{25, 31}, {26, 32}, {27, 32}, {28, 31}}, ink);
    }
    (void)ink;
}

/// Hair: `front` over the face, or the part that hangs behind the head.
void drawHair(Pen& pen, const Part& p, bool front) {
    const QColor c = p.colour;
    const std::string& s = p.style;
    // Styles without a back shape, such as "buzz" or "short", leave this layer fully transparent;
    // planAvatars still writes it.
    if (!front) {
        if (s == "long" || s == "straight" || s == "wavy") pen.rect(QRect(10, 14, 34, s == "long" ? 40 : 34), c, 8);
        if (s == "bob") pen.rect(QRect(9, 14, 36, 24), c, 9);
        if (s == "pigtails") pen.ellipse(QRect(2, 24, 10, 16), c), pen.ellipse(QRect(42, 24, 10, 16), c);
        if (s == "ponytail") pen.ellipse(QRect(38, 12, 12, 24), c);
        if (s == "buns") pen.ellipse(QRect(8, 4, 12, 12), c), pen.ellipse(QRect(34, 4, 12, 12), c);
        if (s == "braid") pen.rect(QRect(38, 22, 7, 26), c, 3);
        if (s == "side") pen.ellipse(QRect(2, 18, 12, 22), c);
        if (s == "curly" || s == "mop") pen.ellipse(QRect(7, 5, 40, 32), c);
        if (s == "bowl") pen.ellipse(QRect(9, 6, 36, 28), c);
        return;
    }
    if (s == "buzz") {
        pen.polygon({{12, 21}, {16, 11}, {27, 8}, {38, 11}, {42, 21}, {36, 16}, {18, 16}}, c);
        return;
    }
    if (s == "spiky") {
        pen.polygon({{10, 24},
                     {11, 12},
                     {16, 4},
                     {20, 11},
                     {25, 2},
                     {30, 10},
                     {36, 3},
                     {38, 12},
                     {44, 10},
                     {44, 24},
                     {38, 17},
                     {30, 19},
                     {22, 16},
                     {16, 19}},
                    c);
        return;
    }
    // The two styles differ in one point, the notch in the fringe, at x 24 for "part" and 30 for
    // "short".
    if (s == "part" || s == "short") {
        pen.polygon({{10, 25},
                     {11, 14},
                     {18, 8},
                     {30, 7},
                     {40, 11},
                     {44, 20},
                     {44, 25},
                     {38, 17},
                     {s == "part" ? 24 : 30, 15},
                     {18, 19}},
                    c);
        return;
    }
    if (s == "bowl" || s == "mop") {
        pen.rect(QRect(10, 8, 34, 14), c, 7);
        // Paints over the straight bottom outline on row 22, so that only the three ink dots below
        // mark the fringe's edge.
        pen.block(QRect(12, 21, 30, 2), c);
        pen.dots({{18, 22}, {26, 22}, {34, 22}}, kInk);
        return;
    }
    // fringes that leave the eyes free
    pen.polygon({{10, 28},
                 {11, 15},
                 {18, 8},
                 {27, 7},
                 {36, 8},
                 {43, 15},
                 {44, 28},
                 {40, 19},
                 {33, 17},
                 {28, 20},
                 {22, 17},
                 {15, 20}},
                c);
    // Reached by the styles that did not return above; they share the fringe and differ in these
    // extras.
    if (s == "curly") pen.ellipse(QRect(20, 4, 14, 8), c);
    if (s == "buns" || s == "pigtails") pen.dots({{12, 24}, {41, 24}}, QColor(0xff, 0x8f, 0xb1));
    if (s == "side") pen.rect(QRect(8, 16, 6, 6), QColor(0xff, 0xd4, 0x5e), 2);
}

void drawTops(Pen& pen, const Part& p) {
    const QColor a = p.colour, b = p.second;
    const std::string& s = p.style;
    if (s == "dress") {
        pen.polygon({{19, 38}, {35, 38}, {40, 64}, {14, 64}}, a);
        pen.block(QRect(16, 61, 23, 2), b);
    } else if (s == "tunic") {
        pen.polygon({{19, 38}, {35, 38}, {37, 57}, {17, 57}}, a);
        pen.block(QRect(18, 54, 19, 2), b);
    } else {
        // Any other style gets this plain shirt, which the tests further down decorate.
        pen.rect(QRect(18, 38, 18, 18), a, 3);
    }
    pen.rect(QRect(14, 39, 6, 7), a, 2);  // sleeves
    pen.rect(QRect(34, 39, 6, 7), a, 2);
    // Stripes start at y 42, 46, 50 and 54, two pixels high, so the last ends just above the
    // shirt's bottom outline on row 56.
    if (s == "stripe")
        for (int y = 42; y < 55; y += 4) pen.block(QRect(19, y, 16, 2), b);
    if (s == "sailor") pen.polygon({{19, 38}, {35, 38}, {30, 45}, {24, 45}}, b);
    if (s == "cardigan") pen.block(QRect(26, 39, 2, 16), b), pen.dots({{25, 43}, {25, 48}}, kInk);
    if (s == "hoodie") pen.rect(QRect(22, 48, 10, 5), b, 1);
    if (s == "tee") pen.ellipse(QRect(24, 43, 6, 6), b);
    if (s == "overall") pen.rect(QRect(21, 44, 12, 11), b, 1);
    // Comes last so that it stays visible over the sailor collar and the cardigan's front.
    pen.block(QRect(23, 38, 8, 2), b);  // collar
}

void drawBottoms(Pen& pen, const Part& p) {
    const QColor a = p.colour, b = p.second;
    const std::string& s = p.style;
    if (s == "skirt" || s == "pleats") {
        pen.polygon({{19, 53}, {35, 53}, {38, 62}, {16, 62}}, a);
        // The else pairs with this test, as the loop's body ends at its semicolon: pleats get four
        // folds, a plain skirt a hem line.
        if (s == "pleats")
            for (const int x : {21, 25, 29, 33}) pen.block(QRect(x, 56, 1, 6), b);
        else
            pen.block(QRect(17, 60, 21, 1), b);
    } else if (s == "shorts") {
        pen.rect(QRect(19, 53, 16, 8), a, 1);
        pen.block(QRect(27, 56, 1, 5), kInk);
    } else if (s == "overalls") {
        pen.rect(QRect(19, 53, 16, 9), a, 1);
        pen.block(QRect(20, 53, 2, 1), b);
        pen.block(QRect(32, 53, 2, 1), b);
    } else {
        // Long trousers reach row 68, down to the shoes, and the ink line splits them into two
        // legs.
        pen.rect(QRect(19, 53, 16, 15), a, 1);
        pen.block(QRect(27, 57, 1, 11), kInk);
    }
}

// `front` matters for hair alone; the other groups ignore it.
QImage drawPart(const Part& p, bool front = true) {
    QImage image = blank();
    Pen pen(image);
    switch (p.group()) {
        case 1: drawBody(pen, p); break;
        case 2: drawFace(pen, p); break;
        case 3: drawHair(pen, p, front); break;
        case 4: drawTops(pen, p); break;
        default: drawBottoms(pen, p); break;
    }
    return image;
}

/// The part on a faint figure, framed, so that a child can tell the parts apart.
QImage thumbnail(const Part& p, const Part& body) {
    QImage picture(kThumb, kThumb, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 3));
    painter.setBrush(QColor(0xff, 0xf9, 0xec));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
    const int group = p.group();
    // faces and hair show the head, clothes the body
    const QRect source = group <= 3 ? QRect(3, 2, 48, 44) : QRect(3, 30, 48, 42);
    QImage layered = blank();
    {
        // Ends with this block, so painting on `layered` is finished before it is copied.
        QPainter layers(&layered);
        // Back hair goes under the figure, as it does on the avatar.
        if (group == 3) layers.drawImage(0, 0, drawPart(p, false));
        // A body part is the figure itself, so it gets no faint copy beneath it.
        if (group != 1) {
            layers.setOpacity(0.45);
            layers.drawImage(0, 0, drawPart(body));
            layers.setOpacity(1);
        }
        layers.drawImage(0, 0, drawPart(p));
    }
    const QImage crop = layered.copy(source).scaled(48, 44, Qt::KeepAspectRatio, Qt::FastTransformation);
    // A 48 × 44 crop lands at (8, 12); the extra 2 moves it slightly below the centre.
    painter.drawImage((kThumb - crop.width()) / 2, (kThumb - crop.height()) / 2 + 2, crop);
    painter.end();
    return picture;
}

/// Pure green means see-through on the toy.
QImage withoutPureGreen(QImage image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Only fully opaque pixels count. One step less green, 254, looks the same but no
            // longer matches.
            if (qAlpha(p) == 255 && qRed(p) == 0 && qGreen(p) == 255 && qBlue(p) == 0)
                image.setPixel(x, y, qRgba(0, 254, 0, 255));
        }
    }
    return image;
}

}  // namespace

void planAvatars(Plan& plan) {
    const auto file = plan.source("avatar/parts.txt");
    // Shared so that both functions below keep the list alive after planAvatars returns.
    const auto parts = std::make_shared<const std::vector<Part>>(readParts(file));
    plan.package("avatar/sprites", {file}, [parts] {
        engine::Package::Entries entries;
        for (const Part& p : *parts) {
            if (p.group() == 3) {
                // Hair 1301 becomes 1301_1.png for the front and 1301_2.png for the back.
                entries.emplace(fmt::format("{}_1.png", p.id),
                                pngOf(withoutPureGreen(drawPart(p, true)), {0.5f, 0}, 44));
                entries.emplace(fmt::format("{}_2.png", p.id),
                                pngOf(withoutPureGreen(drawPart(p, false)), {0.5f, 0}, 44));
            } else {
                entries.emplace(fmt::format("{}.png", p.id), pngOf(withoutPureGreen(drawPart(p)), {0.5f, 0}, 44));
            }
        }
        return entries;
    });
    plan.package("avatar/thumbnails", {file}, [parts] {
        engine::Package::Entries entries;
        for (const Part& p : *parts) {
            // Parts below 2000 are shown on body 1101 and the others on 2101, so the parts file
            // must keep both ids. The lookup runs for body parts too, although thumbnail() does
            // not draw the figure for them.
            const Part& body = *std::find_if(parts->begin(), parts->end(),
                                             [&](const Part& b) { return b.id == (p.female() ? 1101 : 2101); });
            entries.emplace(fmt::format("{}.png", p.id), pngOf(thumbnail(p, body)));
        }
        return entries;
    });
}

}  // namespace content
