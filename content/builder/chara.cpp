/*
 * Plans the character, accessory and pet packages. The description files are read while planning,
 * and each package gets a closure that draws its pictures or writes its JSON when the package is
 * made. Closures hold copies or shared pointers to constant data, so they outlive the planning and
 * can run on several threads. planCharacters is the way in: it reads the creatures first, because
 * the accessories' anchor texts are worked out from them as well. The frame lists of framesOf
 * steer both the part pictures and the toy's binary data, which keeps the two in step.
 */
#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "content/builder/accessory.h"
#include "content/builder/creature.h"
#include "content/builder/egg.h"
#include "content/builder/modules.h"
#include "content/builder/palettes.h"
#include "content/builder/pet.h"
#include "content/builder/pictures.h"

namespace content {
namespace {

using Entries = engine::Package::Entries;
using Creatures = std::shared_ptr<const std::vector<Creature>>;
using json = nlohmann::ordered_json;

// The order counts: toyVersions names the first as the older line and the second as the newer one.
constexpr std::string_view kLines[] = {"nv16", "nv18"};
/// The toy version from which characters belong to the newer line.
constexpr int kNewerLineVersion = 30;

engine::Bytes textBytes(const std::string& text) {
    return engine::toBytes(text);
}

/// The frames of each part that the motion tables of a growth stage use.
struct Frames {
    // An empty list means that the part gets no pictures of its own.
    std::vector<int> base, face, head, clothes;
};

// Stages 1 to 3 list no face frames because drawBase paints the face into their base. A whole
// creature of stage 4 has base frames only, since drawWhole puts all its parts into one picture.
Frames framesOf(const Creature& c) {
    switch (c.stage) {
        case 1: return {{1, 2, 5, 6}, {}, {}, {}};
        case 2: return {{1, 2, 5, 6}, {}, {1, 2}, {}};
        case 3: return {{1, 2, 5, 6}, {}, {1, 2, 5, 6}, {1, 3}};
        default:
            if (c.whole) return {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {}, {}};
            return {
                {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 7, 8, 12, 13, 15}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4}};
    }
}

// Names follow the pattern line, part letter, creature, frame: the first base frame of creature 12
// in the newer line is `nv18_b0012_01.png`. A whole creature uses the letter 'c' instead of 'b',
// and its other lists are empty unless its stage is below 4.
Entries partPictures(const Creature& c, std::string_view line) {
    Entries entries;
    const Frames frames = framesOf(c);
    const auto add = [&](char letter, int frame, const ToneImage& tones, KeyPixels keys) {
        const QImage picture = toPicture(tones, keys);
        entries.emplace(fmt::format("{}_{}{:04}_{:02}.png", line, letter, c.id, frame),
                        pngOf(picture, {0.5f, 0.5f}, 44));
    };
    for (const int f : frames.base)
        add(c.whole ? 'c' : 'b', f, c.whole ? drawWhole(c, f) : drawBase(c, f), KeyPixels::Part);
    for (const int f : frames.face) add('m', f, drawFace(c, f), KeyPixels::Part);
    for (const int f : frames.head) add('a', f, drawHeadPiece(c, f), KeyPixels::Part);
    for (const int f : frames.clothes) add('k', f, drawClothes(c, f), KeyPixels::Part);
    return entries;
}

// The json type here keeps keys in the order they are given, so equal creatures give equal text
// and an unchanged package stays byte for byte the same.
json charaRow(const Creature& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"sex", c.sex},
            {"headcolor", c.headColor},
            {"accbase", bodySection(c)},
            {"acchead", headSection(c)},
            {"bodyindex", c.clothesBehind ? 1 : 0},
            {"geneid", c.whole ? 441 : c.gene},
            {"colors", fmt::format("{},{}", c.colorA, c.colorB)}};
}

std::string charaInfo(const std::vector<Creature>& creatures) {
    json sheets = json::array();
    // Both lines list the same creatures; only the sheet's name differs.
    for (const std::string_view line : kLines) {
        json list = json::array();
        for (const Creature& c : creatures) list.push_back(charaRow(c));
        sheets.push_back({{"name", line}, {"list", list}});
    }
    return json{{"sheets", sheets}}.dump(1);
}

std::string toyVersions() {
    return json{{"rux2ver", kNewerLineVersion},
                {"ruxlabel", kLines[0]},
                {"rux2label", kLines[1]},
                {"ruxinfos", json::array()},
                {"rux2infos", json::array()}}
        .dump(1);
}

/// Characters that a messaging-service link brings along.
std::string lineCharas(const std::vector<Creature>& creatures) {
    json list = json::array();
    int number = 0;
    for (const Creature& c : creatures) {
        // Takes the first six grown-up creatures that are not whole, in file order. `number`
        // counts the ones taken, not the ones looked at, so the numbering runs from 1 without
        // gaps.
        if (c.stage != 4 || c.whole || number == 6) continue;
        ++number;
        // Odd numbers wear the accessory and even ones carry 0, so 1, 3 and 5 have it.
        list.push_back({{"linecid", number},
                        {"toyver", kNewerLineVersion},
                        {"charaid", c.id},
                        {"accid", number % 2 ? 10020 : 0},
                        {"basecolor", c.colorA},
                        {"headcolor", c.headColor ? c.colorB : c.colorA},
                        {"bodycolor", c.colorB}});
    }
    // The extra pair of braces makes "sheets" an array holding one object; without it the library
    // would read the two pairs as a plain object.
    return json{{"sheets", {{{"name", "LineCharas"}, {"list", list}}}}}.dump(1);
}

std::string accessoryTypes(const std::vector<Accessory>& accessories) {
    json list = json::array();
    for (const Accessory& a : accessories) {
        if (!a.onBody) continue;
        list.push_back(
            {{"ItemNo", a.id}, {"FileName", a.key()}, {"EventFileName", ""}, {"Type", 2}, {"ItemName", a.name}});
    }
    return json{{"sheets", {{{"name", "AccType2List"}, {"list", list}}}}}.dump(1);
}

// The toy's own picture data for a part: opaque to the app, which copies each piece into its slot of a
// character image. Sizes are the slots' own.
constexpr int kSlotSizes[4][3] = {{56, 228, 13392}, {76, 4, 6832}, {44, 12, 7936}, {64, 524, 3584}};
// Indexed by part like the rows of the size table: base, face, head piece, clothes.
constexpr char kPartLetters[] = {'B', 'M', 'A', 'K'};

// `kind` picks the data: 0 for frame offsets, 1 for frame numbers, 2 for pixels. The buffer has
// the slot's full size from the start, so short data leaves zeros at the end and the loops stop
// where the slot does. Nine base frames fill 9 * 968 = 8712 of 13392 bytes.
engine::Bytes toyPictureData(const Creature& c, int part, int kind) {
    const Frames frames = framesOf(c);
    const std::vector<int>& used = part == 0   ? frames.base
                                   : part == 1 ? frames.face
                                   : part == 2 ? frames.head
                                               : frames.clothes;
    engine::Bytes bytes(std::size_t(kSlotSizes[part][kind]), 0);
    if (kind == 2) {
        // the frames' tones, two pixels a byte, one frame after the other
        std::size_t at = 0;
        for (const int frame : used) {
            const ToneImage tones = part == 0   ? drawBase(c, frame)
                                    : part == 1 ? drawFace(c, frame)
                                    : part == 2 ? drawHeadPiece(c, frame)
                                                : drawClothes(c, frame);
            for (int i = 0; i + 1 < 44 * 44 && at < bytes.size(); i += 2, ++at) {
                // The first pixel of a pair takes the high half of the byte. A tone plus one must
                // stay within 0 to 15, or it would spill into its neighbour.
                const auto nibble = [&](int p) { return std::uint8_t(tones.at(p % 44, p / 44) + 1); };
                bytes[at] = std::uint8_t(nibble(i) << 4 | nibble(i + 1));
            }
        }
    } else {
        // where each frame starts, and which frame each motion step shows
        for (std::size_t i = 0; i < used.size() && 2 * i + 1 < bytes.size(); ++i) {
            // A packed frame takes 44 * 44 / 2 = 968 bytes, so this must change together with the
            // packing above. The third frame starts at 1936, or 0x0790, and is stored low byte
            // first as 90 07.
            const auto value = std::uint16_t(kind == 0 ? i * 968 : used[i]);
            bytes[2 * i] = std::uint8_t(value);
            bytes[2 * i + 1] = std::uint8_t(value >> 8);
        }
    }
    return bytes;
}

Entries toyPictures(const Creature& c) {
    Entries entries;
    static constexpr std::string_view kKinds[] = {"Offset", "Tbl", "Char"};
    for (int part = 0; part < 4; ++part) {
        for (int kind = 0; kind < 3; ++kind) {
            // The leading number runs through the parts of one kind before the next kind: 1 to 4
            // are offsets, 5 to 8 tables, 9 to 12 pixels. The base table of creature 12 is
            // `05c0012_Tbl_B`.
            const std::string name =
                fmt::format("{:02}c{:04}_{}_{}", part + 1 + 4 * kind, c.id, kKinds[kind], kPartLetters[part]);
            engine::Bytes bytes = toyPictureData(c, part, kind);
            // The base table goes out twice, and the copy must be taken before `bytes` is moved
            // away below. The two differ in the last byte, which the few frame numbers never
            // reach.
            if (part == 0 && kind == 1) {
                engine::Bytes english = bytes;
                english.back() = 2;  // the English toy's table
                entries.emplace(name + "_en.bytes", std::move(english));
            }
            entries.emplace(name + ".bytes", std::move(bytes));
        }
    }
    return entries;
}

// Eight 16-bit numbers, low byte first, sixteen bytes in all: 484 is 0x01E4 and becomes E4 01.
engine::Bytes startTable() {
    engine::Bytes bytes;
    for (const int offset : {16, 72, 148, 192, 256, 484, 488, 500}) {
        bytes.push_back(std::uint8_t(offset));
        bytes.push_back(std::uint8_t(offset >> 8));
    }
    return bytes;
}

void planPets(Plan& plan) {
    const auto file = plan.source("chara/pets.txt");
    const auto pets = std::make_shared<const Pets>(readPets(file));
    // Bodies and faces are both named by number, and one package holds whatever pictures bear its number.
    std::map<int, std::pair<std::optional<PetBody>, std::optional<PetFace>>> byNumber;
    // Looking up a number creates its entry with both halves empty, so a number with a body but no
    // face, or the reverse, still gets a package with the pictures it has.
    for (const PetBody& body : pets->bodies) byNumber[body.id].first = body;
    for (const PetFace& face : pets->faces) byNumber[face.id].second = face;
    for (const auto& [id, parts] : byNumber) {
        // `parts` is copied into the closure because `byNumber` is gone by the time the package is
        // made.
        plan.package(fmt::format("pet/nv18/c0{}", id), {file}, [id, parts] {
            Entries entries;
            for (int frame = 1; frame <= 3; ++frame) {
                if (const auto& body = parts.first)
                    entries.emplace(fmt::format("nv18_b0{}_{:02}.png", id, frame),
                                    pngOf(toPicture(drawPetBody(*body, frame), KeyPixels::Pet), {0.5f, 0}, 44));
                if (const auto& face = parts.second)
                    entries.emplace(fmt::format("nv18_m0{}_{:02}.png", id, frame),
                                    pngOf(toPicture(drawPetFace(*face, frame), KeyPixels::Pet), {0.5f, 0.5f}, 44));
            }
            return entries;
        });
    }
}

void planAccessories(Plan& plan, const Creatures& creatures, const std::filesystem::path& creatureFile) {
    const auto file = plan.source("chara/accessories.txt");
    const auto accessories = std::make_shared<const std::vector<Accessory>>(readAccessories(file));
    plan.package("accessory/settings", {file},
                 [accessories] { return Entries{{"AccType2List.json", textBytes(accessoryTypes(*accessories))}}; });
    for (const Accessory& a : *accessories) {
        // The creature file counts as a source too: the anchor text is worked out from the
        // creatures, and without it an edited creature would leave the old anchors in place.
        plan.package(fmt::format("accessory/{}/ac{:05}", a.line(), a.id), {file, creatureFile}, [a, creatures] {
            Entries entries{{a.anchorName() + ".txt", textBytes(anchorText(a, *creatures))}};
            for (int frame = 1; frame <= 3; ++frame)
                entries.emplace(fmt::format("{}_{}.png", a.key(), frame),
                                pngOf(drawAccessory(a, frame), {0.5f, 0.5f}, 44));
            return entries;
        });
    }
}

}  // namespace

void planCharacters(Plan& plan) {
    const auto creatureFile = plan.source("chara/creatures.txt");
    const auto paletteFile = plan.source("chara/palettes.txt");
    // Read now rather than in the closures, so a mistake in the file shows before any output is
    // made.
    const Creatures creatures = std::make_shared<const std::vector<Creature>>(readCreatures(creatureFile));
    const auto palettes = std::make_shared<const std::vector<Palette>>(readPalettes(paletteFile));

    for (const std::string_view line : kLines) {
        for (const Creature& c : *creatures) {
            // The palettes are no source here, since partPictures works in tones and never looks
            // at them. The whole creature file is one, so an edit to a single creature remakes the
            // packages of all.
            plan.package(fmt::format("chara/{}/c{:04}", line, c.id), {creatureFile},
                         [c, line] { return partPictures(c, line); });
        }
    }
    for (const Creature& c : *creatures) {
        // A whole creature has no separate parts from which to build the toy's slots.
        if (c.whole) continue;
        plan.package(fmt::format("chara/bin/c{:04}", c.id), {creatureFile}, [c] { return toyPictures(c); });
    }
    // With no sources, this is remade only when the builder's fingerprint changes or the file is
    // gone.
    plan.package("chara/bin/00_start", {}, [] { return Entries{{"00CharSet_Offset_Tbl.bytes", startTable()}}; });
    // the egg is the scenes' own picture, so it ships with the app
    plan.file("app/chara/egg.png", {}, [] { return pngOf(drawEgg(), {0.5f, 0}, 44); });
    plan.package("chara/settings", {creatureFile, paletteFile}, [creatures, palettes] {
        return Entries{{"CharaInfo.json", textBytes(charaInfo(*creatures))},
                       {"ColorPallete.json", textBytes(paletteSheet(*palettes))},
                       {"ToyVerInfo.json", textBytes(toyVersions())},
                       {"LineCharas.json", textBytes(lineCharas(*creatures))}};
    });
    planAccessories(plan, creatures, creatureFile);
    planPets(plan);
}

}  // namespace content
