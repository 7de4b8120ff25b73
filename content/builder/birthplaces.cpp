/*
 * Paints a card for each birthplace and writes the table of codes and names beside them.
 * readPlaces checks the list at planning; each picture is painted later by placePicture, which
 * opens a Card, lets paintLand fill it, adds the landmark and closes it with done(). Painting runs
 * strictly back to front, since each shape covers what lies under it, and the scenery may run past
 * the edges because the Card clips it. Placements come from fixed arithmetic instead of random
 * numbers, so the same input gives the same scene.
 */
#include <fmt/format.h>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>

#include "content/builder/modules.h"
#include "content/builder/pictures.h"
#include "content/builder/source.h"

/// The birthplaces (content/profile/birthplaces.txt): one picture each, painted from its land and its landmark, and
/// the table of their names, both shipped with the app. Two more pictures stand for a birthplace not chosen yet and
/// for the codes of older app versions, which name no place of the table.
namespace content {
namespace {

constexpr int kWidth = 480, kHeight = 300;
constexpr QRgb kInk = 0x5b3a52, kCream = 0xfff9ec;
constexpr float kOutline = 6;

// A new land needs an entry in kLands and a case in paintLand; without the case the card would
// have no sky or ground.
enum class Land { Meadow, Farm, Garden, Forest, Mountain, Snow, Seaside, Island, Lake, River, Desert, Volcano, Town };

const std::map<std::string, Land> kLands{
    {"meadow", Land::Meadow},     {"farm", Land::Farm},   {"garden", Land::Garden},   {"forest", Land::Forest},
    {"mountain", Land::Mountain}, {"snow", Land::Snow},   {"seaside", Land::Seaside}, {"island", Land::Island},
    {"lake", Land::Lake},         {"river", Land::River}, {"desert", Land::Desert},   {"volcano", Land::Volcano},
    {"town", Land::Town},
};

struct Place {
    int code = 0;
    std::string name;
    Land land = Land::Meadow;
    std::string mark;
};

std::vector<Place> readPlaces(const std::filesystem::path& file) {
    std::vector<Place> places;
    for (const Block& block : readBlocks(file)) {
        if (block.word(0) != "place") block.fail("a birthplace starts with 'place CODE Name'");
        block.allowOnly({"land", "mark"});
        Place place;
        place.code = block.wordNumber(1);
        // Codes run on from 100 in file order, so the third place must be 102. That rules out gaps
        // and duplicates alike.
        if (place.code != 100 + int(places.size())) block.fail(fmt::format("code {} expected", 100 + places.size()));
        // The name is all the words after the code, joined by single spaces: 'place 104 New Hill'
        // gives "New Hill".
        for (std::size_t i = 2; i < block.head.size(); ++i) place.name += (i > 2 ? " " : "") + block.head[i];
        if (place.name.empty()) block.fail("a birthplace needs a name");
        const auto land = kLands.find(block.text("land"));
        if (land == kLands.end()) block.fail("no land '" + block.text("land") + "'");
        place.land = land->second;
        place.mark = block.text("mark");
        places.push_back(std::move(place));
    }
    // With codes starting at 100, this fixes the last one at 165.
    if (places.size() != 66)
        throw SourceError(file, 1, fmt::format("66 birthplaces expected, {} found", places.size()));
    return places;
}

// fromRgb ignores the alpha byte and makes the colour opaque, which is why the colours here can be
// written without one.
QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

/// A picture card: painted inside a rounded frame, outlined in ink.
class Card {
public:
    Card() : image_(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
        image_.fill(Qt::transparent);
        // Begun here and not in the initialiser list, because `p` is declared, and so constructed,
        // before image_.
        p.begin(&image_);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(4, 4, kWidth - 8, kHeight - 8), 34, 34);
        // From here on everything is cut to the rounded frame, until done() lifts the clip.
        p.setClipPath(frame);
        frame_ = frame;
    }

    // Covers the whole card with opaque colour, so it has to be painted first.
    void sky(QRgb top, QRgb bottom) {
        QLinearGradient gradient(0, 0, 0, kHeight);
        gradient.setColorAt(0, rgb(top));
        gradient.setColorAt(1, rgb(bottom));
        p.fillRect(image_.rect(), gradient);
    }
    void shape(const QPainterPath& path, QRgb color, bool outline = true) {
        if (outline) {
            // Lines inside the picture are 3.6 wide, thinner than the 6 of the frame.
            QPen pen(rgb(kInk), kOutline * 0.6f);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(rgb(color));
        p.drawPath(path);
    }
    void disc(QPointF at, float r, QRgb color, bool outline = true) {
        QPainterPath path;
        path.addEllipse(at, r, r);
        shape(path, color, outline);
    }
    /// Gentle hills across the picture from `y`, bumping up by `height`.
    void hills(float y, float height, int bumps, QRgb color, float phase = 0) {
        QPainterPath path;
        path.moveTo(0, kHeight);
        path.lineTo(0, y);
        // Samples every 10 pixels. The absolute sine turns each half wave into a hump: two bumps
        // of height 40 without phase peak at x 120 and 360, 40 above `y`, and dip back to `y` at x
        // 240.
        for (int i = 0; i <= 48; ++i) {
            const float x = float(kWidth) * float(i) / 48;
            path.lineTo(x, y - height * std::abs(std::sin(float(bumps) * 3.14159f * x / kWidth + phase)));
        }
        path.lineTo(kWidth, kHeight);
        path.closeSubpath();
        shape(path, color);
    }
    void cloud(QPointF at, float size) {
        QPainterPath path;
        // With the default odd-even rule the overlaps of the three puffs would be holes.
        path.setFillRule(Qt::WindingFill);
        path.addEllipse(at + QPointF(-size * 0.55f, 0), size * 0.42f, size * 0.32f);
        path.addEllipse(at + QPointF(0, -size * 0.18f), size * 0.5f, size * 0.42f);
        path.addEllipse(at + QPointF(size * 0.55f, 0), size * 0.4f, size * 0.3f);
        shape(path.simplified(), 0xffffff, false);
    }
    void sun(QPointF at) { disc(at, 30, 0xffd45e); }
    void emoji(QPointF at, float size, const std::string& text) {
        QFont font("Noto Color Emoji");
        font.setPixelSize(int(size));
        p.setFont(font);
        p.setPen(rgb(kInk));
        // The box is twice the font size each way, leaving the glyph room around its centre.
        p.drawText(QRectF(at.x() - size, at.y() - size, 2 * size, 2 * size), Qt::AlignCenter,
                   QString::fromStdString(text));
    }
    /// The landmark on a cream badge, as the town's houses wear their signs.
    void landmark(const std::string& mark) {
        // The badge sits at (336, 126), right of the middle. An 80-pixel square has a half
        // diagonal of about 57, so the sign fits in the radius of 64.
        const QPointF at(kWidth * 0.7f, kHeight * 0.42f);
        disc(at, 64, kCream);
        emoji(at, 80, mark);
    }
    // Call it once, after all painting. The clip goes first, or it would cut off the outer half of
    // the frame's line.
    QImage done() {
        p.setClipping(false);
        QPen pen(rgb(kInk), kOutline);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(frame_);
        // The painter has to finish here: image_ is declared after `p`, so it is destroyed before
        // it.
        p.end();
        return image_.convertToFormat(QImage::Format_ARGB32);
    }

    QPainter p;

private:
    QImage image_;
    QPainterPath frame_;
};

void trees(Card& c, float y, int count, QRgb leaves) {
    for (int i = 0; i < count; ++i) {
        // Spreads the trees from x 30 to 450, 70 apart for seven. `count` must be at least 2, as
        // it is divided by count - 1.
        const float x = 30 + float(i) * (kWidth - 60) / float(count - 1);
        QPainterPath trunk;
        trunk.addRect(QRectF(x - 5, y - 10, 10, 26));
        c.shape(trunk, 0x9b6b4e);
        QPainterPath crown;
        // Every second tree is 12 taller.
        crown.moveTo(x, y - 70 - float(i % 2) * 12);
        crown.lineTo(x + 28, y - 6);
        crown.lineTo(x - 28, y - 6);
        crown.closeSubpath();
        c.shape(crown, leaves);
    }
}

void houses(Card& c, float y) {
    const QRgb walls[] = {0xffe4ee, 0xfff1c9, 0xe4f3ff, 0xefe6ff, 0xffe6d6};
    const QRgb roofs[] = {0xff8fb1, 0xffd45e, 0x7cc8f5, 0xb9a2f2, 0xffb184};
    for (int i = 0; i < 5; ++i) {
        // Heights come out as 56, 70, 84, 56 and 70; the last wall ends at x 452.
        const float x = 14 + float(i) * 92, h = 56 + float((i * 7) % 3) * 14;
        QPainterPath wall;
        wall.addRect(QRectF(x, y - h, 70, h));
        c.shape(wall, walls[i]);
        QPainterPath roof;
        roof.moveTo(x - 8, y - h);
        roof.lineTo(x + 35, y - h - 34);
        roof.lineTo(x + 78, y - h);
        roof.closeSubpath();
        c.shape(roof, roofs[i]);
        QPainterPath window;
        window.addRoundedRect(QRectF(x + 24, y - h + 14, 22, 20), 5, 5);
        c.shape(window, 0x9fd8f7);
    }
}

void flowers(Card& c, float top, int count, bool rows) {
    const QRgb colours[] = {0xff8fb1, 0xffd45e, 0xffffff, 0xb9a2f2, 0xffb184};
    for (int i = 0; i < count; ++i) {
        // The multipliers scatter the flowers without visible order. Flower 9 has x = 20 + 477 %
        // 440 = 57; its y is top + 22 in rows, or top + 333 % 60 = top + 33 when loose.
        const float x = 20 + float((i * 53) % (kWidth - 40));
        const float y = rows ? top + float(i % 4) * 22 : top + float((i * 37) % 60);
        c.disc(QPointF(x, y), 7, colours[i % 5], false);
    }
}

void water(Card& c, float y, QRgb colour) {
    QPainterPath sea;
    // Starts 10 left of the card and runs past its bottom, so that the outline shows along the
    // surface only.
    sea.addRect(QRectF(-10, y, kWidth + 20, kHeight));
    c.shape(sea, colour);
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const float wy = y + 24 + float(row) * 32;
        wave.moveTo(20 + row * 30, wy);
        // There is no moveTo between the arcs, so each row is one unbroken line.
        for (float x = 20 + row * 30; x < kWidth - 40; x += 60) wave.quadTo(x + 15, wy - 10, x + 30, wy);
        c.p.setPen(QPen(rgb(0xffffff), 4, Qt::SolidLine, Qt::RoundCap));
        // shape() left the sea's brush set; without this the wave would be filled.
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(wave);
    }
}

void paintLand(Card& c, Land land) {
    // 186, the line that the heights below are measured from.
    const float ground = kHeight * 0.62f;
    switch (land) {
        case Land::Meadow:
            c.sky(0x9fdcff, 0xe6f7ff);
            c.hills(ground - 10, 40, 2, 0xa8e6b0, 0.6f);
            c.hills(ground + 30, 26, 3, 0x7fdcb4);
            flowers(c, ground + 50, 16, false);
            break;
        case Land::Farm: {
            c.sky(0x9fdcff, 0xfff3d6);
            c.hills(ground, 30, 2, 0x9fdf9a);
            QPainterPath field;
            field.addRect(QRectF(-10, ground + 40, kWidth + 20, kHeight));
            c.shape(field, 0xffe08a);
            for (int i = 0; i < 6; ++i) {
                // Set inside the loop, though one setting would serve all six furrows, which lie
                // 18 apart from y 244.
                c.p.setPen(QPen(rgb(0xe8b95a), 5));
                c.p.drawLine(QPointF(0, ground + 58 + i * 18), QPointF(kWidth, ground + 58 + i * 18));
            }
            break;
        }
        case Land::Garden:
            c.sky(0xbfe6ff, 0xfff0f6);
            c.hills(ground + 10, 18, 2, 0x8fe0a4);
            flowers(c, ground + 40, 28, true);
            break;
        case Land::Forest:
            c.sky(0xa8dcf5, 0xe2f6ea);
            c.hills(ground, 30, 2, 0x7fcf95);
            trees(c, ground + 40, 7, 0x4fb87a);
            // The front hill's crests reach y 242, exactly where the trunks end.
            c.hills(ground + 70, 14, 3, 0x6cc98a);
            break;
        case Land::Mountain: {
            c.sky(0x9fd4ff, 0xeaf6ff);
            QPainterPath peaks;
            peaks.moveTo(-10, ground + 40);
            peaks.lineTo(90, ground - 100);
            peaks.lineTo(190, ground + 10);
            peaks.lineTo(290, ground - 130);
            peaks.lineTo(420, ground + 20);
            peaks.lineTo(kWidth + 10, ground - 40);
            peaks.lineTo(kWidth + 10, kHeight);
            peaks.lineTo(-10, kHeight);
            peaks.closeSubpath();
            c.shape(peaks, 0xb9a2f2);
            // These repeat the two high points of the outline above and must move with them.
            for (const auto& [x, y] : {std::pair{90.f, ground - 100}, std::pair{290.f, ground - 130}}) {
                QPainterPath cap;
                cap.moveTo(x, y);
                cap.lineTo(x + 26, y + 34);
                cap.lineTo(x - 26, y + 34);
                cap.closeSubpath();
                c.shape(cap, 0xffffff);
            }
            c.hills(ground + 60, 20, 2, 0x7fdcb4);
            break;
        }
        case Land::Snow:
            c.sky(0xc9e6ff, 0xffffff);
            c.hills(ground, 36, 2, 0xeaf4ff, 0.4f);
            c.hills(ground + 50, 22, 3, 0xffffff);
            for (int i = 0; i < 14; ++i) c.disc(QPointF(20 + (i * 71) % 440, 20 + (i * 43) % 120), 5, 0xffffff, false);
            break;
        case Land::Seaside: {
            c.sky(0x8fd3ff, 0xe4f6ff);
            water(c, ground - 20, 0x7cc8f5);
            QPainterPath sand;
            sand.moveTo(-10, kHeight);
            // Painted after the water, so the beach covers its lower part.
            sand.lineTo(-10, ground + 60);
            sand.quadTo(kWidth * 0.5f, ground + 30, kWidth + 10, ground + 70);
            sand.lineTo(kWidth + 10, kHeight);
            sand.closeSubpath();
            c.shape(sand, 0xffe3b0);
            break;
        }
        case Land::Island: {
            c.sky(0x8fd3ff, 0xe4f6ff);
            water(c, ground - 30, 0x6fc0f0);
            QPainterPath island;
            island.addEllipse(QPointF(kWidth * 0.3f, ground + 50), 120, 34);
            c.shape(island, 0xffe3b0);
            // Low bumps in the sea's own colour, which read as waves nearer the viewer.
            c.hills(kHeight - 18, 4, 4, 0x6fc0f0);
            break;
        }
        case Land::Lake: {
            c.sky(0xa8dcf5, 0xeef9ff);
            c.hills(ground, 26, 2, 0x8fdca0);
            QPainterPath lake;
            lake.addEllipse(QPointF(kWidth * 0.45f, ground + 70), 190, 48);
            c.shape(lake, 0x7cc8f5);
            c.disc(QPointF(kWidth * 0.3f, ground + 70), 14, 0x7fdcb4);
            c.disc(QPointF(kWidth * 0.56f, ground + 84), 11, 0x7fdcb4);
            break;
        }
        case Land::River: {
            c.sky(0x9fdcff, 0xeaf8ff);
            c.hills(ground, 30, 2, 0x94e0a8);
            QPainterPath river;
            river.moveTo(kWidth * 0.35f, ground - 4);
            // One curve runs down the left bank and the other comes back up the right. The gap
            // grows from about 34 at the top to 144 at the bottom, which gives depth.
            river.cubicTo(kWidth * 0.1f, ground + 40, kWidth * 0.6f, ground + 70, kWidth * 0.25f, kHeight + 10);
            river.lineTo(kWidth * 0.55f, kHeight + 10);
            river.cubicTo(kWidth * 0.85f, ground + 70, kWidth * 0.3f, ground + 40, kWidth * 0.42f, ground - 4);
            river.closeSubpath();
            c.shape(river, 0x7cc8f5);
            break;
        }
        case Land::Desert:
            c.sky(0xffd9a0, 0xfff4dc);
            c.sun(QPointF(kWidth * 0.18f, 60));
            c.hills(ground, 40, 2, 0xffc98a, 0.8f);
            c.hills(ground + 50, 26, 2, 0xffb184, 0.2f);
            break;
        case Land::Volcano: {
            c.sky(0xffc3a0, 0xffeedd);
            QPainterPath cone;
            cone.moveTo(-10, kHeight);
            cone.lineTo(110, ground - 90);
            cone.lineTo(170, ground - 90);
            cone.lineTo(320, kHeight);
            cone.closeSubpath();
            c.shape(cone, 0xc98b6e);
            QPainterPath lava;
            // The lava's first two points are the crater's rim, so they must match the cone.
            lava.moveTo(110, ground - 90);
            lava.lineTo(170, ground - 90);
            lava.lineTo(160, ground - 60);
            lava.lineTo(140, ground - 74);
            lava.lineTo(118, ground - 58);
            lava.closeSubpath();
            c.shape(lava, 0xff6f5e);
            // The puffs drift right as they rise and grow, with radii 16, 20 and 24.
            for (int i = 0; i < 3; ++i) c.disc(QPointF(140 + i * 22, ground - 120 - i * 28), 16 + i * 4, 0xe8e0e8);
            c.hills(ground + 70, 14, 2, 0x9fdf9a);
            break;
        }
        case Land::Town:
            c.sky(0x9fdcff, 0xe9f7ff);
            c.hills(ground - 20, 24, 2, 0xb8ecc4);
            houses(c, ground + 40);
            {
                QPainterPath road;
                // Covers everything below y 226, the line the houses stand on.
                road.addRect(QRectF(-10, ground + 40, kWidth + 20, kHeight));
                c.shape(road, 0xffe3c4);
            }
            break;
    }
    // The desert has its sun at about (86, 60), where the cloud, centred on (96, 56), would hide
    // it.
    if (land != Land::Desert) c.cloud(QPointF(kWidth * 0.2f, 56), 70);
}

QImage placePicture(Land land, const std::string& mark) {
    Card card;
    paintLand(card, land);
    card.landmark(mark);
    return card.done();
}

// Gives all the cards the same settings.
engine::Bytes png(const QImage& picture) {
    return pngOf(picture, {0.5f, 0.5f}, 1, engine::Filter::Smooth);
}

}  // namespace

void planBirthplaces(Plan& plan) {
    const auto file = plan.source("profile/birthplaces.txt");
    if (!std::filesystem::exists(file)) return;
    const std::vector<Place> places = readPlaces(file);
    std::string names;
    for (const Place& place : places) {
        names += fmt::format("{}\t{}\n", place.code, place.name);
        plan.file(fmt::format("app/profile/birthplace_{}.png", place.code), {file},
                  [place] { return png(placePicture(place.land, place.mark)); });
    }
    plan.file("app/profile/birthplace_none.png", {}, [] { return png(placePicture(Land::Meadow, "❓")); });
    plan.file("app/profile/birthplace_far.png", {}, [] { return png(placePicture(Land::Island, "🧭")); });
    // Captured after the loop, when `names` holds a line for each place: code, tab, name.
    plan.file("app/profile/birthplaces.txt", {file}, [names] { return engine::toBytes(names); });
}

}  // namespace content
