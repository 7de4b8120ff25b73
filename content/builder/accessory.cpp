/*
 * Turns the accessory list into pictures and into the anchor text that places them. Entries come
 * from readAccessories, which checks the kind and makes both colours opaque; drawAccessory relies
 * on both when it stamps a character grid around (22, 22). anchorText works apart from the
 * pictures: for each of three size sections it picks a reference creature, asks drawBase for its
 * markers and adds the offset from offsetOf. The section numbers from bodySection and headSection
 * index the same order everywhere, so the thresholds, offsets and text sections must change
 * together.
 */
#include "content/builder/accessory.h"
#include <algorithm>

#include <fmt/format.h>

#include "content/builder/source.h"

namespace content {
namespace {

constexpr QRgb kInkColour = 0xff5b3a52;

/// Where an accessory's anchor sits from the marker it hangs on, by section: (right, down).
std::array<int, 2> offsetOf(const Accessory& a, int section) {
    // Body offsets ignore the section, since anchorText adds them to a marker measured on a
    // creature of that size.
    if (a.onBody) return {a.kind == "medal" ? -3 : -1, a.kind == "medal" ? 3 : 1};
    // a crown sits on the crown of the head, a little towards the face; the rest pin to the side, over an ear
    if (a.kind == "crown") return {-1, -1};
    static constexpr std::array<int, 2> kHead[] = {{-7, 4}, {-10, 5}, {-6, 3}};
    return kHead[std::clamp(section, 0, 2)];
}

// Drops what falls outside the image, since setPixel needs a valid position.
void pixel(QImage& image, int x, int y, QRgb colour) {
    if (image.rect().contains(x, y)) image.setPixel(x, y, colour);
}

/// Pixel shapes, outlined in ink: each row of `rows` is a line of the picture, '.' empty, 'o' ink, 'a' the main
/// colour, 'b' the second and 'w' white; the picture's centre lands on the anchor.
void stampRows(QImage& image, const std::vector<std::string_view>& rows, QRgb a, QRgb b, int dy) {
    // The first row sets the width for all, so the grid must not be empty and its rows must be
    // equally long. An 11 × 6 bow covers x 17 to 27 and y 19 to 24 when dy is 0.
    const int height = int(rows.size()), width = int(rows.front().size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[y][x];
            // 0 marks an empty cell, which works because real colours carry a full alpha byte.
            const QRgb colour = c == 'o' ? kInkColour : c == 'a' ? a : c == 'b' ? b : c == 'w' ? 0xffffffffu : 0;
            if (colour) pixel(image, 22 - width / 2 + x, 22 - height / 2 + y + dy, colour);
        }
    }
}

}  // namespace

std::string Accessory::key() const {
    return fmt::format("{}_ac{:05}", line(), id);
}

std::string Accessory::anchorName() const {
    // Differs from key() only above 9999, where the prefix gains "e8".
    return fmt::format("{}_ac{:05}", id > 9999 ? "nv18e8" : "nv16", id);
}

std::vector<Accessory> readAccessories(const std::filesystem::path& file) {
    std::vector<Accessory> accessories;
    for (const Block& block : readBlocks(file)) {
        if (block.word(0) != "accessory") block.fail("expected 'accessory ID NAME'");
        block.allowOnly({"kind", "worn", "colours"});
        Accessory a{block.wordNumber(1), block.word(2), block.text("kind"), block.text("worn", "head") == "body", 0, 0};
        static constexpr std::string_view kKinds[] = {"bow",  "flower", "star",  "crown",
                                                      "leaf", "bell",   "heart", "medal"};
        // Needed because drawAccessory draws whatever it doesn't recognise as a medal.
        if (std::find(std::begin(kKinds), std::end(kKinds), a.kind) == std::end(kKinds))
            block.fail("unknown accessory kind " + a.kind);
        const auto& colours = block.values("colours");
        if (colours.size() != 2) block.fail("'colours' takes two hex colours");
        // The file gives no alpha, so it is added here: "000000" becomes 0xff000000, which
        // stampRows paints, while a bare 0 would count as empty.
        a.colour = 0xff000000u | std::stoul(colours[0], nullptr, 16);
        a.second = 0xff000000u | std::stoul(colours[1], nullptr, 16);
        accessories.push_back(a);
    }
    return accessories;
}

QImage drawAccessory(const Accessory& a, int frame) {
    QImage image(44, 44, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The walking frame sits one pixel higher.
    const int dy = frame == 2 ? -1 : 0;
    if (a.kind == "bow") {
        stampRows(image, {".oo.....oo.", "oaao.o.oaao", "oaaaoboaaao", "oaaaoboaaao", "oaao.o.oaao", ".oo.....oo."},
                  a.colour, a.second, dy);
    } else if (a.kind == "flower") {
        stampRows(image, {"..ooo..", ".oaaao.", "oaaoaao", "oaobboa", "oaaoaao", ".oaaao.", "..ooo.."}, a.colour,
                  a.second, dy);
        pixel(image, 22, 22 + dy, a.second);
    } else if (a.kind == "star") {
        stampRows(
            image,
            {"....o....", "...oao...", "ooooaoooo", "oaaaaaaao", ".oaawaao.", "..oaaao..", ".oaaoaao.", ".ooo.ooo."},
            a.colour, a.second, dy);
    } else if (a.kind == "crown") {
        stampRows(
            image,
            {".o...o...o.", "obo.obo.obo", "oao.oao.oao", "oaaoaaaoaao", "oawaaaaaaao", "obababababo", "ooooooooooo"},
            a.colour, a.second, dy);
    } else if (a.kind == "leaf") {
        stampRows(image, {"....ooo", "..ooaao", ".oaabao", "oaabaao", "oabaao.", "obooo..", "o......"}, a.colour,
                  a.second, dy);
    } else if (a.kind == "bell") {
        stampRows(image, {"ooooooo", ".oaaao.", "oaawaao", "oaaaaao", "ooooooo", "...o..."}, a.colour, a.second, dy);
    } else if (a.kind == "heart") {
        stampRows(image, {".oo.oo.", "oaaoaao", "oawaaao", "oaaaaao", ".oaaao.", "..oao..", "...o..."}, a.colour,
                  a.second, dy);
    } else {
        stampRows(image, {"ob.bo", ".obo.", ".ooo.", "oaaao", "oawao", "oaaao", ".ooo."}, a.colour, a.second, dy);
    }
    if (frame == 3) {
        // a touch of sparkle when kissing
        pixel(image, 28, 16, 0xffffd45e);
        pixel(image, 27, 15, 0xffffd45e);
    }
    return image;
}

// Section numbers are not in order of size: a torso of 9 gives 0, 8 or less gives 1, 10 or more
// gives 2.
int bodySection(const Creature& c) {
    return c.torsoHeight >= 10 ? 2 : c.torsoHeight <= 8 ? 1 : 0;
}

// Runs the other way from bodySection: big heads (28 and up) give 1, small ones (24 and below) 2,
// and those between, such as 26, give 0.
int headSection(const Creature& c) {
    return c.headWidth >= 28 ? 1 : c.headWidth <= 24 ? 2 : 0;
}

std::string anchorText(const Accessory& a, const std::vector<Creature>& references) {
    std::string text = fmt::format("anchors of {}\n", a.key());
    for (int section = 0; section < 3; ++section) {
        // a size class's own poses, from a creature of that class
        const Creature* reference = &references.front();
        for (const Creature& c : references) {
            if (c.stage == 4 && !c.whole && (a.onBody ? bodySection(c) : headSection(c)) == section) {
                reference = &c;
                break;
            }
        }
        int lines = 0;
        for (int frame = 1; frame <= 13; ++frame, lines += 6) {
            // Frames 10 to 13 repeat the anchors of pose 9.
            const int pose = std::min(frame, 9);
            const ToneImage base = drawBase(*reference, pose);
            const auto [bx, by] = base.marker(Marker::Body);
            const auto [hx, hy] = base.marker(Marker::Head);
            const auto [dx, dy] = offsetOf(a, section);
            // body accessories are placed from a fixed point, so their anchors are the neck itself
            const int ax = a.onBody ? bx + dx : 30 + dx, ay = a.onBody ? by + dy : 30 + dy;
            text += fmt::format(
                "frame,{},0,0\nroot,{},0,0\nbody,{},22,19\nhead,{},30,30\nface,{},{},{}\naccessory,{},{},{}\n", frame,
                frame, frame, frame, frame, hx, hy, frame, ax, ay);
        }
        // 13 frames of six lines make 78, so five pads follow and the sections begin 1, 84 and 167
        // lines after the title.
        for (; lines < 83; ++lines) text += "pad,0,0,0\n";
    }
    return text;
}

}  // namespace content
