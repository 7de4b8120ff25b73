/*
 * Turns separately stored part textures into one character picture: each texture is fetched
 * through the package cache, its eight key tones are swapped for palette colours, and the results
 * are painted in layers. The base has to be recoloured first, because its top-left pixels supply
 * the transparent key and the colours hidden under its marker dots, and those dots then place the
 * head, face and body. The motion tables say which texture code each layer uses. Textures count
 * their rows from the bottom, pictures from the top.
 */
#include "tests/content/chara_composer.h"

#include <fmt/format.h>

#include <QPainter>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace content::testing {
namespace {

// A tone's position picks the palette entry that replaces it: 0xffaaaa96 at index 2 becomes
// palette[2]. The order has to agree with the color1 to color8 columns that readPalettes loads.
constexpr QRgb kKeyTones[8] = {0xffefefdb, 0xffd9d9c5, 0xffaaaa96, 0xff90907d,
                               0xff757561, 0xff494935, 0xff353521, 0xff1f1f0b};

// Compares all 32 bits, alpha included. A colour outside the table passes through unchanged, so it
// looks the same under every palette.
QRgb newColour(const std::array<QRgb, 8>& palette, QRgb pixel) {
    for (int i = 0; i < 8; ++i) {
        if (kKeyTones[i] == pixel) return palette[i];
    }
    return pixel;
}

QRgb rgba(engine::Color32 c) {
    return qRgba(c.r, c.g, c.b, c.a);
}

// The markers are filled for the base alone, and stay 0 for a dot that is not found.
struct Recoloured {
    QImage picture;                // top-down
    std::array<int, 3> markers{};  // indices of the red, yellow and blue markers, bottom-up
};

// Taken from the base and then used for the later layers too, whose own corner pixels are not read
// as keys.
struct Keys {
    QRgb transparent = 0, red = 0, yellow = 0, blue = 0;
};

Recoloured recolour(const engine::Texture& texture, const std::array<QRgb, 8>& palette, bool base, Keys& keys) {
    const int w = texture.width(), h = texture.height(), n = w * h;
    const auto pixels = texture.pixels();
    if (base) {
        // Index n - w is the start of the top row. A 44 x 44 base has n = 1936, so the keys are
        // pixels 1892 to 1895, which means it must be at least four pixels wide.
        keys = {rgba(pixels[n - w]), rgba(pixels[n - w + 1]), rgba(pixels[n - w + 2]), rgba(pixels[n - w + 3])};
    }
    Recoloured out{QImage(w, h, QImage::Format_ARGB32), {}};
    for (int i = 0; i < n; ++i) {
        const QRgb p = rgba(pixels[i]);
        QRgb colour;
        // This test comes first so that the base's four key pixels are cleared before they can be
        // taken for marker dots or tones.
        if (p == keys.transparent || (base && i >= n - w && i <= n - w + 3)) {
            colour = 0;
        } else if (base && p == 0xffff0000) {
            // A dot only marks a position, so the key colour kept for it is recoloured and fills
            // the spot. If a dot occurs twice, the higher index wins.
            colour = newColour(palette, keys.red), out.markers[0] = i;
        } else if (base && p == 0xffffff00) {
            colour = newColour(palette, keys.yellow), out.markers[1] = i;
        } else if (base && p == 0xff0000ff) {
            colour = newColour(palette, keys.blue), out.markers[2] = i;
        } else {
            colour = newColour(palette, p);
        }
        // Turns the bottom-up index into a top-down row: with 44 x 44, index 44 lands at x 0, y
        // 42.
        out.picture.setPixel(i % w, h - 1 - i / w, colour);
    }
    return out;
}

/// Draws `part` centred on the base's point at this index, as the app positions layers.
void place(QPainter& painter, const QImage& part, int index, int baseWidth, int baseHeight, bool ceilTop = false) {
    const int column = index % baseWidth;
    // The two roundings differ only in column 0. With width 44, index 1078 gives 25 either way,
    // but 1056 gives 25 normally and 24 with `ceilTop`, one row lower on the picture.
    const int top = ceilTop ? (index + baseWidth - 1) / baseWidth : index / baseWidth + 1;
    painter.drawImage(column - part.width() / 2, baseHeight - top - part.height() / 2, part);
}

}  // namespace

engine::PackagePtr Packages::open(const std::string& key) {
    const auto found = opened_.find(key);
    if (found != opened_.end()) return found->second;
    const auto bytes = engine::files::read((root_ / key).string());
    auto package = bytes ? engine::Package::open(*bytes) : nullptr;
    // A failure is stored as null as well, so a package that is not there is looked for on disk
    // only once.
    opened_[key] = package;
    return package;
}

const std::vector<std::string>& motionLabels() {
    static const std::vector<std::string> labels{"idle", "walk",  "glad1", "glad2", "glad3", "shy1", "shy2", "shy3",
                                                 "shy4", "anger", "shock", "cry",   "kiss",  "sit",  "sit2"};
    return labels;
}

// Any stage other than 1 to 3 gets the adult table, and `whole` matters only there. Stage 1 uses
// the base alone, stage 2 adds the head and stage 3 the body; faces and accessory frames appear
// only in the adult table.
std::map<std::string, std::vector<Frame>> motionTable(int stage, bool whole) {
    using F = Frame;
    if (stage == 1) return {{"idle", {F{"01"}}}, {"walk", {F{"05"}, F{"06"}}}, {"glad1", {F{"02"}, F{"01"}}}};
    if (stage == 2) {
        return {{"idle", {F{"01", "", "01"}}},
                {"walk", {F{"05", "", "01"}, F{"06", "", "01"}}},
                {"glad1", {F{"02", "", "02"}, F{"01", "", "01"}}}};
    }
    if (stage == 3) {
        return {{"idle", {F{"01", "", "01", "01"}}},
                {"walk", {F{"05", "", "05", "03"}, F{"06", "", "06", "03"}}},
                {"glad1", {F{"02", "", "02", "01"}, F{"01", "", "01", "01"}}}};
    }
    std::map<std::string, std::vector<Frame>> table{
        {"idle", {F{"01", "01", "01", "01", 1}, F{"01", "02", "01", "01", 1}}},
        {"walk", {F{"05", "12", "05", "03", 2}, F{"06", "13", "06", "03", 2}}},
        {"glad1", {F{"02", "04", "02", "01", 1}, F{"01", "01", "01", "01", 1}}},
        {"glad2", {F{"01", "04", "02", "01", 1}}},
        {"glad3", {F{"02", "03", "02", "01", 1}}},
        {"shy1", {F{"01", "03", "02", "01", 1}}},
        {"shy2", {F{"03", "03", "02", "02", 1}}},
        {"shy3", {F{"02", "07", "02", "01", 1}}},
        {"shy4", {F{"05", "13", "05", "03", 2}, F{"06", "13", "06", "03", 2}}},
        {"anger", {F{"04", "07", "04", "01", 1}}},
        {"shock", {F{"03", "08", "04", "02", 1}}},
        {"cry", {F{"03", "05", "03", "02", 1}}},
        {"kiss", {F{"09", "15", "07", "04", 3}, F{"01", "03", "02", "01", 1}}},
        {"sit", {F{"07", "12", "06", "03", 2}, F{"08", "13", "05", "03", 2}}},
        {"sit2", {F{"08", "13", "05", "03", 2}, F{"08", "12", "05", "03", 2}}},
    };
    if (whole) {
        for (auto& [label, frames] : table) {
            // Keeps the base code only. The accessory frame falls back to 0, so draw() skips the
            // accessory too.
            for (Frame& f : frames) f = Frame{f.base};
        }
    }
    return table;
}

QImage Composer::draw(const Character& c, const Frame& frame, std::string* missing) {
    struct Layer {
        char letter;
        const std::string* code;
        int part;
        int palette;
    };
    // The base leads because recolour() fills `keys` from it for the others. `part` indexes both
    // Character::parts and `pictures`, and the face takes palette 0 whatever the character's
    // colours are.
    const Layer layers[] = {{c.whole ? 'c' : 'b', &frame.base, 0, c.colours[0]},
                            {'m', &frame.face, 1, 0},
                            {'a', &frame.head, 2, c.colours[1]},
                            {'k', &frame.body, 3, c.colours[2]}};
    Keys keys;
    std::array<Recoloured, 4> pictures;
    for (const Layer& layer : layers) {
        if (layer.code->empty()) continue;
        const int id = c.parts[layer.part];
        const std::string package = fmt::format("chara/{}/c{:04}", c.line, id);
        const std::string key = fmt::format("{}_{}{:04}_{}", c.line, layer.letter, id, *layer.code);
        const auto opened = packages_.open(package);
        const auto texture = opened ? opened->texture(key) : nullptr;
        if (!texture) {
            if (missing) *missing = package + ":" + key;
            return {};
        }
        // An index past the end falls back to palette 0, and so does a negative one, which becomes
        // huge as a size_t. With no palettes loaded, at() throws.
        const auto& palette = palettes_.at(std::size_t(layer.palette) < palettes_.size() ? layer.palette : 0);
        pictures[layer.part] = recolour(*texture, palette, layer.part == 0, keys);
    }
    const QImage& base = pictures[0].picture;
    QImage out(base.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    const auto& markers = pictures[0].markers;
    const auto part = [&](int layer, int marker) {
        if (!pictures[layer].picture.isNull())
            place(painter, pictures[layer].picture, markers[marker], base.width(), base.height());
    };
    // Painting order is depth order: the body goes either under the base or over the head and
    // face. Marker 0 holds the head, 1 the face and 2 the body.
    if (c.bodyBehind) part(3, 2);
    painter.drawImage(0, 0, base);
    part(2, 0);
    part(1, 1);
    if (!c.bodyBehind) part(3, 2);
    if (c.accessory > 0 && frame.accessoryFrame > 0) {
        const std::string prefix = c.accessory > 9999 ? "nv18" : "nv16";
        const auto opened = packages_.open(fmt::format("accessory/{}/ac{:05}", prefix, c.accessory));
        const auto texture =
            opened ? opened->texture(fmt::format("{}_ac{:05}_{}", prefix, c.accessory, frame.accessoryFrame)) : nullptr;
        if (!texture) {
            if (missing) *missing = fmt::format("accessory {}", c.accessory);
            return {};
        }
        const Recoloured picture = recolour(*texture, palettes_.front(), false, keys);
        // A head accessory follows the base's red dot, any other kind starts from a fixed index.
        // On a 44 wide base an offset of (-7, -4) adds -7 - 176 = -183, so 1078 becomes 895:
        // column 15, row 20 from the bottom.
        const int origin = c.accessoryKind == 1 ? markers[0] : 1078;
        place(painter, picture.picture, c.accessoryOffset[0] + c.accessoryOffset[1] * base.width() + origin,
              base.width(), base.height(), true);
    }
    return out;
}

// Gives an empty list when the package or its sheet is absent; text that is not valid JSON throws.
std::vector<std::array<QRgb, 8>> readPalettes(Packages& packages) {
    std::vector<std::array<QRgb, 8>> palettes;
    const auto settings = packages.open("chara/settings");
    const auto sheet = settings ? settings->textAsset("ColorPallete") : nullptr;
    if (!sheet) return palettes;
    const auto json = nlohmann::json::parse(sheet->text());
    for (const auto& row : json["sheets"][0]["list"]) {
        std::array<QRgb, 8> colours{};
        for (int i = 0; i < 8; ++i) {
            const std::string hex = row[fmt::format("color{}", i + 1)];
            // Drops the first character and makes the colour opaque: "#ff9fb8" becomes 0xffff9fb8.
            colours[i] = 0xff000000u | std::stoul(hex.substr(1), nullptr, 16);
        }
        palettes.push_back(colours);
    }
    return palettes;
}

}  // namespace content::testing
