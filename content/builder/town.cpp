/*
 * Reads the street's pieces and plans the pictures, JSON files and packages that the town is made
 * of. `planTown` parses and checks both text files first, so a fault in them stops it before any
 * output is planned. It then gives the plan callbacks that draw pictures and write JSON, holding
 * copies of what they need or reading constant tables. Names tie the results together: the JSON
 * refers to a picture by its file name without the ending, so the two must be changed together.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <set>

#include "content/builder/modules.h"
#include "content/builder/pictures.h"
#include "content/builder/source.h"
#include "content/builder/town_art.h"
#include "engine/core/text.h"

/// The town (content/town/): the street's pieces, shipped with the app, and the packages that dress it: one per
/// season, one per month, the common one and the tutorials' pages.
namespace content {
namespace {

using json = nlohmann::ordered_json;
using town::kTownPixelsPerUnit;

/// One piece of the street, as content/town/street.txt gives it.
struct Piece {
    // The name is unique in the street and is what the replaceable list refers to. The picture
    // says which drawing to use, and many pieces may share one.
    std::string name, picture;
    float x = 0, z = 0, base = 0;
    // 0 stands for not given and is left out of the street's JSON.
    float follow = 0;
    std::string tag;
    // The collider's size, which reaches the JSON only together with a tag.
    float boxWidth = 0, boxHeight = 0;
};

// Reads a number that must take up the whole text. `std::stof` stops quietly at the first
// character it cannot use, so `used` is compared with the length: "1.5m" uses 3 of 4 characters
// and is refused.
float toFloat(const std::filesystem::path& file, int line, const std::string& text) {
    std::size_t used = 0;
    float value = 0;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;  // not a number at all, or out of range
    }
    if (used == 0 || used != text.size()) throw SourceError(file, line, fmt::format("'{}' is no number", text));
    return value;
}

// Reads one piece from each line, with fields parted by '|': five fixed ones, then any number of
// `key=value` extras. For example, `lampA | lamp | -12 | 0.5 | 0 | tag=light | box=1,2` gives a
// lamp at x -12 and z 0.5 with a box 1 wide and 2 high.
std::vector<Piece> readStreet(const std::filesystem::path& file) {
    std::vector<Piece> pieces;
    std::set<std::string> names;
    int line = 0;
    for (const std::string& raw : engine::text::split(readText(file), '\n')) {
        ++line;
        const std::string text = std::string(engine::text::trim(raw));
        // Only a '#' at the start makes a comment here; further along the line it belongs to its
        // field, unlike in the block format.
        if (text.empty() || text.starts_with("#")) continue;
        std::vector<std::string> fields;
        for (const std::string& field : engine::text::split(text, '|')) fields.emplace_back(engine::text::trim(field));
        if (fields.size() < 5) throw SourceError(file, line, "a piece has a name, a picture, x, z and its base");
        Piece piece{fields[0], fields[1], toFloat(file, line, fields[2]), toFloat(file, line, fields[3]),
                    toFloat(file, line, fields[4])};
        // Checked while the line number is still known, so that a misspelt picture is reported at
        // its place and not when it is drawn.
        if (!town::knowsPicture(piece.picture)) throw SourceError(file, line, "no picture '" + piece.picture + "'");
        // Names have to be unique because `seasonPackage` looks a piece up by name and takes the
        // first it finds.
        if (!names.insert(piece.name).second) throw SourceError(file, line, "a second piece '" + piece.name + "'");
        for (std::size_t i = 5; i < fields.size(); ++i) {
            const auto equals = fields[i].find('=');
            if (equals == std::string::npos) throw SourceError(file, line, "expected key=value: " + fields[i]);
            // Blanks around the '=' are not trimmed, so `follow = 1` has the key "follow " with a
            // blank at its end and is refused as unknown.
            const std::string key = fields[i].substr(0, equals), value = fields[i].substr(equals + 1);
            if (key == "follow") {
                piece.follow = toFloat(file, line, value);
            } else if (key == "tag") {
                piece.tag = value;
            } else if (key == "box") {
                const auto comma = value.find(',');
                if (comma == std::string::npos) throw SourceError(file, line, "box=WIDTH,HEIGHT");
                // Everything after the first comma is the height, so a third number in the box
                // fails in `toFloat`.
                piece.boxWidth = toFloat(file, line, value.substr(0, comma));
                piece.boxHeight = toFloat(file, line, value.substr(comma + 1));
            } else {
                throw SourceError(file, line, "unknown key '" + key + "'");
            }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Differs from `iconPng` only in its pivot, whose y is 0 and not the middle. Callers that pass
// {0.5f, 0} to `iconPng` get the same setting.
engine::Bytes scenePng(const QImage& picture) {
    return pngOf(picture, {0.5f, 0}, kTownPixelsPerUnit, engine::Filter::Smooth);
}

engine::Bytes iconPng(const QImage& picture, engine::Vec2 pivot = {0.5f, 0.5f}) {
    return pngOf(picture, pivot, kTownPixelsPerUnit, engine::Filter::Smooth);
}

// Indents by one blank. `json` is the ordered kind, so keys come out in the order the code adds
// them and the bytes stay the same from run to run.
engine::Bytes jsonBytes(const json& value) {
    return engine::toBytes(value.dump(1));
}

/// The street as the town's layout reads it: every piece with its picture, place and collider.
json streetJson(const std::vector<Piece>& pieces) {
    json list = json::array();
    for (const Piece& piece : pieces) {
        json one = {
            {"name", piece.name}, {"sprite", piece.picture}, {"x", piece.x}, {"z", piece.z}, {"base", piece.base}};
        // `follow` and `tag` are optional keys: they are written only when the piece sets them, so
        // a reader has to allow for their absence.
        if (piece.follow != 0) one["follow"] = piece.follow;
        // The comma joins both assignments under the one `if`. A tagged piece without a `box=`
        // gets a box of [0, 0], and a box without a tag is not written.
        if (!piece.tag.empty()) one["tag"] = piece.tag, one["box"] = {piece.boxWidth, piece.boxHeight};
        list.push_back(std::move(one));
    }
    return list;
}

// The stamps a player can put up, by stamp id.
constexpr const char* kStamps[] = {"😊", "👋", "💖", "🎵", "⭐", "🌸", "😆", "😢", "🎉", "🍰", "👍", "💤"};

// ---- Seasons.

struct SeasonLook {
    const char* title;
    // Colours as 0xRRGGBB, which `hex` turns into text for the tints of `mat_grass` and
    // `mat_field`.
    unsigned grass, field;
};
// Indexed by season number, 1 to 4. Entry 0 fills the place of the undressed street, for which no
// package is made.
constexpr SeasonLook kSeasons[] = {{"", 0xa9e6bb, 0xffffff},
                                   {"Spring", 0xb8ecc0, 0xffffff},
                                   {"Summer", 0x8fdba6, 0xffffff},
                                   {"Autumn", 0xf1cf8e, 0xfff2e2},
                                   {"Winter", 0xeef4fb, 0xf1f5ff}};

// Pads to six digits, so that a colour with little red keeps its length: 0x00ff00 becomes
// "#00ff00".
std::string hex(unsigned rgb) {
    return fmt::format("#{:06x}", rgb);
}

/// A season's settings: the pictures it swaps, by the index of the town's list of replaceable pieces (the order of
/// `spolist`, which the street file's names follow after the sky), and the colours of the grass and the pavement.
engine::Package::Entries seasonPackage(const std::vector<Piece>& pieces, const std::vector<std::string>& order,
                                       int season) {
    engine::Package::Entries entries;
    json sprites = json::array();
    for (const std::string& name : order) {
        // `order` holds names from the replaceable list, which `planTown` has already checked
        // against the street.
        const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.name == name; });
        if (piece == pieces.end() || !town::seasonal(piece->picture, season)) {
            // A piece without a look of its own for this season still takes its place in the list.
            // Leaving it out would shift every later entry onto the wrong piece, as the list is
            // read by index.
            sprites.push_back(nullptr);
            continue;
        }
        // Keyed by picture and not by piece, so two pieces with the same picture share one entry,
        // such as `lamp_s4` for both.
        const std::string key = fmt::format("{}_s{}", piece->picture, season);
        sprites.push_back(key);
        // The test comes before the drawing, so a shared picture is drawn once. `emplace` alone
        // would keep the first entry but still draw the others.
        if (!entries.contains(key + ".png"))
            entries.emplace(key + ".png", scenePng(town::scenery(piece->picture, season)));
    }
    // No range check: the season must be 1 to 4, as the loop in `planTown` gives it.
    const SeasonLook& look = kSeasons[season];
    const json settings = {{"build", 1},
                           {"title", look.title},
                           {"bgm", 0},
                           {"spList", sprites},
                           {"mat_grass", {{"tint", hex(look.grass)}}},
                           {"mat_field", {{"tint", hex(look.field)}}}};
    entries.emplace(fmt::format("townsettings_s{}.json", season), jsonBytes(settings));
    return entries;
}

// ---- Months.

struct MonthLook {
    // The title goes into the month's settings; the ornament is an emoji that `town::ornament`
    // makes into the picture hung on the lamps.
    const char* title;
    const char* ornament;
    /// The colour of what falls from the sky, or 0 for nothing.
    unsigned falling;
};
// Twelve entries from January on, read with month - 1. As 0 means that nothing falls, pure black
// cannot be used as a falling colour.
constexpr MonthLook kMonths[] = {
    {"New Year", "🎍", 0xffffff}, {"Sweethearts", "💝", 0xffffff}, {"Dolls' Day", "🎎", 0xffc4d6},
    {"Blossoms", "🌸", 0xffc4d6}, {"Carp Streamers", "🎏", 0},     {"Rainy Days", "☔", 0xaee0fb},
    {"Star Festival", "🎋", 0},   {"Summer Fun", "🍉", 0},         {"Moon Viewing", "🎑", 0},
    {"Pumpkins", "🎃", 0xf6a34b}, {"Red Leaves", "🍁", 0xf28a5c},  {"Winter Lights", "🎄", 0xffffff}};

/// A month's decorations as a sprite tree: bunting over the street, an ornament on every lamp, and what falls.
json monthEffect(const std::vector<Piece>& pieces, int month) {
    // The month must be 1 to 12; it is not checked here. Month 5 reads entry 4, the Carp
    // Streamers, which have nothing falling.
    const MonthLook& look = kMonths[month - 1];
    json children = json::array();
    for (int i = 0; i < 9; ++i) {
        // Nine pieces, 12 apart and centred on x 0: the first hangs at -48, the fifth at 0 and the
        // last at 48. A longer street needs more of them or a wider step.
        const float x = -48 + float(i) * 12;
        children.push_back({{"name", fmt::format("Bunting ({})", i)},
                            {"sprite", fmt::format("bunting_m{}", month)},
                            {"x", x},
                            {"z", 0.8},
                            // High enough to hang above the arch's sign.
                            {"base", 2.9}});
    }
    // Goes by the picture name "lamp", so lamps added to the street file get an ornament without a
    // change here. The slightly smaller z keeps the ornament from sharing its lamp's depth.
    for (const Piece& piece : pieces)
        if (piece.picture == "lamp")
            children.push_back({{"name", "Ornament " + piece.name},
                                {"sprite", fmt::format("ornament_m{}", month)},
                                {"x", piece.x},
                                {"z", piece.z - 0.01f},
                                {"base", piece.base + 2.15f}});
    json effect = {{"name", fmt::format("Month{}", month)}, {"children", children}};
    // This must be the same test as the one in `monthPackage`, which adds the flake's picture. If
    // only one of them changed, the particles could name a sprite that the package does not hold.
    if (look.falling)
        effect["particles"] = {{"sprite", fmt::format("flake_m{}", month)},
                               {"z", -5},
                               {"base", 4.6},
                               {"width", 30},
                               {"rate", 14},
                               {"speed", 0.6},
                               {"life", 14},
                               {"size", 0.22}};
    return effect;
}

engine::Package::Entries monthPackage(const std::vector<Piece>& pieces, int month) {
    const MonthLook& look = kMonths[month - 1];
    engine::Package::Entries entries;
    // One bunting and one ornament picture serve the whole street; `monthEffect` places them many
    // times under these same names, without the ".png".
    entries.emplace(fmt::format("bunting_m{}.png", month), scenePng(town::bunting(month)));
    entries.emplace(fmt::format("ornament_m{}.png", month), scenePng(town::ornament(look.ornament)));
    if (look.falling) entries.emplace(fmt::format("flake_m{}.png", month), iconPng(town::flake(look.falling)));
    const json settings = {{"build", 1},
                           {"title", look.title},
                           {"bgm", 0},
                           {"ceffectflag", true},
                           {"ceffectname", fmt::format("month{}", month)},
                           {"ceffectPrefab", monthEffect(pieces, month)}};
    entries.emplace(fmt::format("townsettings_m{}.json", month), jsonBytes(settings));
    return entries;
}

// ---- Tutorials.

struct Page {
    const char* title;
    const char* note;
    /// Where the guide stands: 0 left, 1 middle, 2 right.
    int pos;
    /// The guide's picture, which also picks its dance.
    const char* pindle;
    /// The page's picture as emoji, or empty for none.
    const char* cut;
    unsigned tone;
};

// Gives the pages as JSON and, on the way, adds their pictures to `entries`. Call it once for each
// set, with the entries of the package that will also hold the JSON.
json pagesJson(const std::vector<Page>& pages, const std::string& set, engine::Package::Entries& entries) {
    json list = json::array();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        // `next` is true on every page but the last. Comparing i + 1 with the size avoids
        // subtracting from an unsigned size.
        json one = {{"title", page.title},
                    {"note", page.note},
                    {"pos", page.pos},
                    {"pindle", page.pindle},
                    {"next", i + 1 < pages.size()}};
        if (*page.cut) {
            // The set's name is part of the key because one package can hold several sets.
            // `cut_tutorial2_0` and `cut_tutorial3_0` lie side by side, where a plain index would
            // clash and `emplace` would drop the second.
            const std::string key = fmt::format("cut_{}_{}", set, i);
            entries.emplace(key + ".png", iconPng(town::tutorialCut(page.cut, page.tone)));
            one["cut"] = key;
        }
        list.push_back(std::move(one));
    }
    return list;
}

// The order here is the order of the pages. A page's index also names its picture, so moving a
// page renames the pictures of the pages it passes.
const std::vector<Page> kWelcomePages = {
    {"Welcome to Town!", "This is the Park street.@nNuvlets from all over come here for a walk!", 1, "pindle_4",
     "🏠 🌳 🏠", 0x7cc8f5},
    {"Take a walk", "<c=r>Tap</c> the street and your Nuvlet@nwalks right there.", 0, "pindle_5", "👆 🐾", 0x7fdcb4},
    {"Look around", "<c=r>Drag</c> left or right@nto see the whole long street.", 2, "pindle_4", "👈 🏘️ 👉", 0xffd45e},
    {"Say hello", "<c=r>Tap</c> another Nuvlet to visit it@nand see its profile.", 0, "pindle_6", "👋 💕", 0xff8fb1},
    {"Put up a stamp", "<c=r>Tap your own Nuvlet</c>@nto show everyone a stamp!", 1, "pindle_6", "😊 🎵 ⭐", 0xb9a2f2},
};
// Packed together with `kGuestPages` in the tutorial 2 package, as the set `tutorial2`.
const std::vector<Page> kToyPages = {
    {"You got LIKEs!", "Friends send you <c=r>LIKE</c>s.@nThe hearts fly to your Nuvlet!", 1, "pindle_6", "💗 💗 💗",
     0xff8fb1},
    {"Send a LIKE", "Visit a Nuvlet and press@n<c=r>LIKE</c> on its profile.", 0, "pindle_4", "👆 💖", 0xffd45e},
    {"Proposals", "Grown-up Nuvlets from toys@ncan <c=r>propose</c> to each other!", 2, "pindle_5", "💍 💖", 0xb9a2f2},
    {"Houses", "Tap a house to go in:@nthe <c=r>Party</c> house and the <c=r>Games</c> house.", 1, "pindle_4", "💖 🎮",
     0x7fdcb4},
};
// The first two pages are the same as in `kToyPages`, so a change of wording there has to be made
// here as well. There is no page on proposals, and the one on houses names only the Games house.
const std::vector<Page> kGuestPages = {
    {"You got LIKEs!", "Friends send you <c=r>LIKE</c>s.@nThe hearts fly to your Nuvlet!", 1, "pindle_6", "💗 💗 💗",
     0xff8fb1},
    {"Send a LIKE", "Visit a Nuvlet and press@n<c=r>LIKE</c> on its profile.", 0, "pindle_4", "👆 💖", 0xffd45e},
    {"Houses", "Tap a house to go in:@nthe <c=r>Games</c> house is open to all.", 2, "pindle_5", "🎮 🎉", 0x7fdcb4},
};

}  // namespace

void planTown(Plan& plan) {
    const auto streetFile = plan.source("town/street.txt");
    // Throws at the first bad line, so the code below can rely on unique names and known pictures.
    const std::vector<Piece> pieces = readStreet(streetFile);
    // The order of the replaceable pieces: every piece but the grass and the pavement, which take materials.
    std::vector<std::string> order;
    // Grass and pavement are left out because a season tints them through `mat_grass` and
    // `mat_field` and does not swap their pictures.
    for (const Piece& piece : pieces)
        if (piece.picture != "grass" && piece.picture != "pavement") order.push_back(piece.name);
    // The order of the lines in this file sets the order of each season's `spList`, so moving a
    // line changes which piece an entry belongs to. Blank lines are skipped and take no index.
    const auto spolist = plan.source("town/replaceable.txt");
    std::vector<std::string> replaceable;
    for (const std::string& line : engine::text::split(readText(spolist), '\n'))
        if (!engine::text::trim(line).empty()) replaceable.emplace_back(engine::text::trim(line));
    for (const std::string& name : replaceable)
        if (std::find(order.begin(), order.end(), name) == order.end())
            throw SourceError(spolist, 0, "the street has no piece '" + name + "'");

    // A set, because many pieces share a picture and each output file should be planned once.
    std::set<std::string> pictures;
    for (const Piece& piece : pieces) pictures.insert(piece.picture);
    // Season 0 asks for the plain look; the seasonal variants go into the packages below under
    // names with a season ending.
    for (const std::string& picture : pictures)
        plan.file("app/town/" + picture + ".png", {streetFile},
                  [picture] { return scenePng(town::scenery(picture, 0)); });
    // Uses the picture names as sprite names, matching the files planned just above.
    plan.file("app/town/street.json", {streetFile}, [pieces] { return jsonBytes(streetJson(pieces)); });

    // A stamp's id is its place in `kStamps`, so the first is `stamp_0.png`. Adding one at the end
    // keeps the others' ids; adding one in between renumbers those after it.
    for (std::size_t id = 0; id < std::size(kStamps); ++id)
        plan.file(fmt::format("app/town/stamp_{}.png", id), {},
                  [id] { return iconPng(town::stamp(kStamps[id]), {0.5f, 0}); });
    plan.file("app/town/heart.png", {}, [] { return iconPng(town::heart()); });
    plan.file("app/town/like.png", {}, [] { return iconPng(town::likeBurst(), {0.5f, 0}); });
    for (int rank = 1; rank <= 3; ++rank)
        plan.file(fmt::format("app/town/rank{}.png", rank), {},
                  [rank] { return iconPng(town::rankBadge(rank), {0.5f, 0}); });
    // Loops over characters, not numbers, so `c` goes into the file name as the digit itself: '7'
    // gives `digit_7.png`.
    for (char c = '0'; c <= '9'; ++c)
        plan.file(fmt::format("app/town/digit_{}.png", c), {}, [c] { return iconPng(town::digit(c)); });
    plan.file("app/town/arrow.png", {}, [] { return iconPng(town::edgeArrow()); });

    // Holds the same stamps, under the same names and with the same pivot, as the app files above.
    // Both loops run over `kStamps`, so a new stamp reaches both.
    plan.package("scenes_en/town/town_common", {}, [] {
        engine::Package::Entries entries;
        for (std::size_t id = 0; id < std::size(kStamps); ++id)
            entries.emplace(fmt::format("stamp_{}.png", id), iconPng(town::stamp(kStamps[id]), {0.5f, 0}));
        return entries;
    });
    // Names both files as sources: the street gives each piece its picture, and the replaceable
    // list gives the order.
    for (int season = 1; season <= 4; ++season)
        plan.package(fmt::format("scenes_en/town/season{}", season), {streetFile, spolist},
                     [pieces, replaceable, season] { return seasonPackage(pieces, replaceable, season); });
    // Depends on the street alone, because the decorations take the lamps' places from it and do
    // not use the replaceable list.
    for (int month = 1; month <= 12; ++month)
        plan.package(fmt::format("scenes_en/town/month{}", month), {streetFile},
                     [pieces, month] { return monthPackage(pieces, month); });

    plan.package("scenes_en/townevent_tutorial1", {}, [] {
        engine::Package::Entries entries;
        // `pagesJson` fills `entries` with the page pictures while this value is being built; the
        // page list itself is added after it.
        const json pages = {{"tutorial1", pagesJson(kWelcomePages, "tutorial1", entries)}};
        entries.emplace("pages.json", jsonBytes(pages));
        return entries;
    });
    plan.package("scenes_en/townevent_tutorial2", {}, [] {
        engine::Package::Entries entries;
        // Both sets write into the same `entries`, kept apart by the set name in their picture
        // keys.
        const json pages = {{"tutorial2", pagesJson(kToyPages, "tutorial2", entries)},
                            {"tutorial3", pagesJson(kGuestPages, "tutorial3", entries)}};
        entries.emplace("pages.json", jsonBytes(pages));
        return entries;
    });
    plan.package("scenes_en/townevent_tutorial3", {}, [] {
        engine::Package::Entries entries;
        // A single page, so its `next` is false. Its set is called plain `tutorial`, without a
        // number, and its picture is `cut_tutorial_0`.
        const std::vector<Page> closing = {{"An event is on!",
                                            "Special guests are in Town today.@n<c=r>Tap them</c> for a surprise!", 1,
                                            "pindle_6", "🎉 🎁 🎉", 0xffd45e}};
        const json pages = {{"tutorial", pagesJson(closing, "tutorial", entries)}};
        entries.emplace("pages.json", jsonBytes(pages));
        return entries;
    });
}

}  // namespace content
