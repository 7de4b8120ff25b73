/*
 * Turns the reference sheets and the version table into typed records and back, through
 * nlohmann::json. The conversion functions near the top map a row, a sheet or the version table,
 * and the helpers below them wrap the library for the public `fromJson` and `toJson` methods.
 * Reading goes from text to a `Json` tree and from there into a default-made record, and the
 * library's read errors leave as `FormatError`.
 */
#include "toy/data/sheets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "frame/model/format_error.h"
#include "toy/data/toy_ver_info.h"

namespace Rux2App {

using Json = nlohmann::json;

// The macro defines `to_json` and `from_json` with the member names as JSON keys, so renaming a
// member changes the stored format. An absent key takes the value of a default-made row, while a
// present one of the wrong type throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Entity_CharaInfo::Param, id, name, sex, headcolor, accbase, acchead,
                                                bodyindex, geneid, colors)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Entity_AccType2List::Param, ItemNo, FileName, EventFileName, Type,
                                                ItemName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Entity_LineCharas::Param, linecid, toyver, charaid, accid, basecolor,
                                                headcolor, bodycolor)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Entity_NpcList2::Param, uid, marriage, wend, c1name, c1sex, c1base,
                                                c1face, c1head, c1body, c1color1, c1color2, c1color3, c2name, c2sex,
                                                c2base, c2face, c2head, c2body, c2color1, c2color2, c2color3, pid,
                                                pcolor, uname, asex, abase, aface, ahair, atops, abottoms, birthplace,
                                                spot, acc, toyflag)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ToyVerInfo::VerInfo, label, verCodes, tidCode, limitCid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ToyVerInfo, rux2ver, ruxlabel, rux2label, ruxinfos, rux2infos)

void to_json(Json& json, const Entity_ColorPallete::Param& row) {
    json["id"] = row.id;
    // Keys count from 1: `colors[0]` is "color1" and `colors[12]` is "color13".
    for (std::size_t i = 0; i < row.colors.size(); ++i) json[fmt::format("color{}", i + 1)] = row.colors[i];
}

void from_json(const Json& json, Entity_ColorPallete::Param& row) {
    row.id = json.value("id", 0.0);
    for (std::size_t i = 0; i < row.colors.size(); ++i)
        row.colors[i] = json.value(fmt::format("color{}", i + 1), std::string());
}

// Stands outside the unnamed namespace because the JSON library finds it by argument-dependent
// lookup in the namespace of `SheetOf`.
template <class Row>
void to_json(Json& json, const SheetOf<Row>& sheet) {
    json = Json{{"name", sheet.name}, {"list", sheet.list}};
}

template <class Row>
void from_json(const Json& json, SheetOf<Row>& sheet) {
    sheet.name = json.value("name", std::string());
    sheet.list = json.value("list", std::vector<Row>());
}

namespace {

template <class Record>
Record parse(std::string_view text, auto fill) {
    try {
        Record record;
        // Malformed text throws in `Json::parse` and a wrongly typed value in `fill`. Both
        // exceptions derive from `Json::exception`, so one handler serves, and a half-filled
        // record never reaches the caller.
        fill(Json::parse(text), record);
        return record;
    } catch (const Json::exception& error) {
        throw FormatError(fmt::format("sheet does not read: {}", error.what()));
    }
}

template <class Entity>
Entity parseSheets(std::string_view text) {
    return parse<Entity>(text, [](const Json& json, Entity& entity) {
        // The text {} gives an entity without sheets, but [] throws, since `value` works on
        // objects only.
        entity.sheets = json.value("sheets", std::vector<typename Entity::Sheet>());
    });
}

template <class Entity>
std::string printSheets(const Entity& entity) {
    // The inner braces make a key and value pair, so the result is an object. The 1 indents by one
    // space a level.
    return Json{{"sheets", entity.sheets}}.dump(1);
}

}  // namespace

Entity_CharaInfo Entity_CharaInfo::fromJson(std::string_view text) {
    return parseSheets<Entity_CharaInfo>(text);
}
std::string Entity_CharaInfo::toJson() const {
    return printSheets(*this);
}
Entity_AccType2List Entity_AccType2List::fromJson(std::string_view text) {
    return parseSheets<Entity_AccType2List>(text);
}
std::string Entity_AccType2List::toJson() const {
    return printSheets(*this);
}
Entity_LineCharas Entity_LineCharas::fromJson(std::string_view text) {
    return parseSheets<Entity_LineCharas>(text);
}
std::string Entity_LineCharas::toJson() const {
    return printSheets(*this);
}
Entity_ColorPallete Entity_ColorPallete::fromJson(std::string_view text) {
    return parseSheets<Entity_ColorPallete>(text);
}
std::string Entity_ColorPallete::toJson() const {
    return printSheets(*this);
}
Entity_NpcList2 Entity_NpcList2::fromJson(std::string_view text) {
    return parseSheets<Entity_NpcList2>(text);
}
std::string Entity_NpcList2::toJson() const {
    return printSheets(*this);
}

ToyVerInfo ToyVerInfo::fromJson(std::string_view text) {
    // The version table has no "sheets" wrapper: the root object is the record itself.
    return parse<ToyVerInfo>(text, [](const Json& json, ToyVerInfo& info) { info = json.get<ToyVerInfo>(); });
}
std::string ToyVerInfo::toJson() const {
    return Json(*this).dump(1);
}

}  // namespace Rux2App
