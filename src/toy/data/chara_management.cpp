/*
 * Indexes the reference sheets by text key and answers lookups about character parts, asset labels
 * and accessories from them. `init` has to run first, since the lookups share one static `Indexes`
 * that starts empty. Most part lookups go through `row`, which picks the sheet by toy version and
 * returns null for an unknown part, so that each caller chooses its own default.
 * `getAccesoryPoint` combines those rows with an accessory's anchor text to place the accessory on
 * a character.
 */
#include "toy/data/chara_management.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/text.h"
#include "frame/model/format_error.h"

namespace Rux2App {
namespace {

using Row = Entity_CharaInfo::Param;

// The tables hold copies of the sheet rows, so the sheets need not outlive `init`. Part rows are
// keyed like "c0012", line characters like "lc5" and accessories by file name.
struct Indexes {
    std::map<std::string, Row, std::less<>> mch16list;
    std::map<std::string, Row, std::less<>> mch18list;
    std::map<std::string, Entity_AccType2List::Param, std::less<>> macclist;
    std::map<std::string, Entity_LineCharas::Param, std::less<>> mlineclist;
    ToyVerInfo mtvinf;
};

Indexes& indexes() {
    static Indexes tables;
    return tables;
}

// Separates the two part sheets only. The label functions compare with `rux2ver` from the version
// info instead, so the two limits can differ.
constexpr int kNewerLine = 30;

// Pads to four digits but does not cut: 12 gives "c0012", 12345 gives "c12345".
std::string charaKey(int id) {
    return fmt::format("c{:04d}", id);
}

// The key is copied into the map rather than moved, because the error message still needs it.
template <class Map, class Value>
void add(Map& map, std::string key, const Value& value) {
    if (!map.emplace(key, value).second) throw FormatError(fmt::format("reference sheet has {} twice", key));
}

// The pointer leads into the shared map and is good only until the next `init` replaces the
// tables.
const Row* row(int ver, int cid) {
    const auto& list = ver < kNewerLine ? indexes().mch16list : indexes().mch18list;
    const auto found = list.find(charaKey(cid));
    return found == list.end() ? nullptr : &found->second;
}

// [a, h, b] from the row's "a,b", h = b when the head takes the second colour.
std::optional<std::vector<int>> pureColors(const Row& row) {
    const std::vector<std::string> numbers = engine::text::split(row.colors, ',');
    if (numbers.size() != 2) return std::nullopt;
    const std::optional<int> a = engine::text::toInt(numbers[0]), b = engine::text::toInt(numbers[1]);
    if (!a || !b) return std::nullopt;
    // The row "3,7" gives [3, 7, 7] when `headcolor` is 1, otherwise [3, 3, 7].
    return std::vector{*a, int(row.headcolor) == 1 ? *b : *a, *b};
}

// Takes the third and fourth comma-separated fields, so a line "a,b,12,40" gives (12, 40). A line
// with fewer than four fields throws, as does one whose two fields are not integers.
engine::Vec2 anchor(std::span<const std::string> lines, std::size_t at) {
    if (at >= lines.size()) throw FormatError(fmt::format("accessory text has no line {}", at));
    const std::vector<std::string> fields = engine::text::split(lines[at], ',');
    const std::optional<int> x = fields.size() > 3 ? engine::text::toInt(fields[2]) : std::nullopt;
    const std::optional<int> y = fields.size() > 3 ? engine::text::toInt(fields[3]) : std::nullopt;
    if (!x || !y) throw FormatError(fmt::format("accessory text line {} holds no anchor", at));
    return {float(*x), float(*y)};
}

}  // namespace

void CharaManagement::init(const Entity_CharaInfo& cinfo, const Entity_AccType2List& acclist, const ToyVerInfo& tvinf,
                           const Entity_LineCharas& lineclist) {
    // Everything is built aside and moved in at the end, so a duplicate key that throws leaves the
    // previous tables in use.
    Indexes built;
    // Every sheet not named "nv16" goes into the newer index, so an id repeated across two such
    // sheets is a duplicate too.
    for (const auto& sheet : cinfo.sheets)
        for (const Row& param : sheet.list)
            add(sheet.name == "nv16" ? built.mch16list : built.mch18list, charaKey(int(param.id)), param);
    for (const auto& sheet : acclist.sheets)
        for (const auto& param : sheet.list) add(built.macclist, param.FileName, param);
    for (const auto& sheet : lineclist.sheets)
        for (const auto& param : sheet.list) add(built.mlineclist, fmt::format("lc{}", int(param.linecid)), param);
    built.mtvinf = tvinf;
    indexes() = std::move(built);
}

std::string CharaManagement::GetCharaLabel(int ver) {
    const ToyVerInfo& info = indexes().mtvinf;
    return ver < info.rux2ver ? info.ruxlabel : info.rux2label;
}

std::string CharaManagement::GetAssetLabel(int ver, int tver, int cid) {
    const ToyVerInfo& info = indexes().mtvinf;
    const bool older = ver < info.rux2ver;
    // The first fitting entry wins, so the order of the list matters: with limits 50 and 100 that
    // both match the version, part 60 skips the first and takes the second. An entry fits by a
    // listed `ver` or by a `tidCode` equal to `tver`; a `tidCode` of 0 or less matches nothing.
    for (const ToyVerInfo::VerInfo& entry : older ? info.ruxinfos : info.rux2infos) {
        const bool listed = std::ranges::find(entry.verCodes, ver) != entry.verCodes.end();
        if (entry.limitCid >= cid && (listed || (entry.tidCode > 0 && entry.tidCode == tver))) return entry.label;
    }
    return older ? info.ruxlabel : info.rux2label;
}

std::optional<Entity_LineCharas::Param> CharaManagement::getLineCharaInfo(int linecid) {
    const auto& list = indexes().mlineclist;
    const auto found = list.find(fmt::format("lc{}", linecid));
    if (found == list.end()) return std::nullopt;
    return found->second;
}

int CharaManagement::getAccesoryType(std::string_view acode) {
    return indexes().macclist.contains(acode) ? 2 : 1;
}

bool CharaManagement::CheckBackBody(int ver, int cid) {
    const Row* found = row(ver, cid);
    return found && int(found->bodyindex) == 1;
}

bool CharaManagement::CheckPure(int ver, int sex, int cid) {
    const Row* found = row(ver, cid);
    return found && int(found->sex) == sex;
}

int CharaManagement::getHeadColorId(int ver, int cid) {
    const Row* found = row(ver, cid);
    return found && int(found->headcolor) == 1 ? 1 : 0;
}

int CharaManagement::getGeneId(int ver, int cid) {
    const Row* found = row(ver, cid);
    return found ? int(found->geneid) : 0;
}

// Reads the newer sheet whatever toy is in use. Without a row, or with unreadable colours, the
// values set by the `NuvChara` constructor stay.
NuvCharaPtr CharaManagement::GetPureChara(int cid) {
    auto chara = std::make_shared<NuvChara>(cid);
    if (const Row* found = row(kNewerLine, cid)) {
        if (const std::optional<std::vector<int>> colors = pureColors(*found)) chara->colors = *colors;
        chara->sex = int(found->sex);
    }
    return chara;
}

// Unlike `GetPureChara`, a missing row or unreadable colours give three zeros here.
std::vector<int> CharaManagement::GetPureColors(int ver, int cid) {
    const Row* found = row(ver, cid);
    return found ? pureColors(*found).value_or(std::vector{0, 0, 0}) : std::vector{0, 0, 0};
}

int CharaManagement::GetSpCharaId(int ver, int, const std::vector<int>& parts) {
    // The gene classes that make a special form, by the part position that must carry them.
    static const std::vector<std::vector<int>> kSpecial{
        {120, 130, 140, 240, 250, 260, 340, 441, 442, 443}, {220, 330}, {110, 210, 230, 320, 420}, {310}};
    // The result is the part id, not its gene class, and a later position overrides an earlier
    // one: with classes 120 and 330 in the first two positions, the second part is returned. Parts
    // beyond the fourth are ignored, and a part without a row has class 0, which is in no list.
    int special = 0;
    for (std::size_t i = 0; i < parts.size() && i < kSpecial.size(); ++i)
        if (std::ranges::find(kSpecial[i], getGeneId(ver, parts[i])) != kSpecial[i].end()) special = parts[i];
    return special;
}

engine::Vec2 CharaManagement::getAccesoryPoint(int ver, std::string_view acode, int baseindex, int body, int head,
                                               std::span<const std::string> actxt) {
    const Row* headRow = row(ver, head);
    const Row* bodyRow = row(ver, body);
    if (!headRow || !bodyRow) return {0, 0};
    // Checked before the unsigned subtraction below, where frame 0 would wrap to a huge line
    // number.
    if (baseindex < 1) throw FormatError(fmt::format("accessory frame {}", baseindex));
    const int type = getAccesoryType(acode);
    const int section = int(type == 1 ? headRow->acchead : bodyRow->accbase);
    // Three sections of 83 lines each; anything else reads the first.
    const std::size_t first = section == 1 ? 84 : section == 2 ? 167 : 1;
    // Six lines belong to a frame and line indexes count from 0: frame 3 of section 2 starts at
    // 167 + 12 = 179, so the body is read from 181, the head from 182 and the accessory from 184.
    const std::size_t frame = first + 6 * std::size_t(baseindex - 1);
    // The value is dropped; the call is there to throw when this line holds no anchor.
    anchor(actxt, frame + 1);
    const engine::Vec2 bodyAnchor = anchor(actxt, frame + 2), headAnchor = anchor(actxt, frame + 3);
    const engine::Vec2 accessory = anchor(actxt, frame + 5);
    const engine::Vec2 origin = type == 1 ? headAnchor : bodyAnchor;
    // The offset runs from the chosen anchor to the accessory with y turned over: accessory (30,
    // 20) and head (24, 26) give (6, 6).
    return {accessory.x - origin.x, -(accessory.y - origin.y)};
}

}  // namespace Rux2App
