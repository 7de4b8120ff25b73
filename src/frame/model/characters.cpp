/*
 * Holds a character's state between the stored record and the game: init takes a record in, toJson
 * writes one out, and the constructor supplies values for what a record leaves out.
 */
#include "frame/model/characters.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/text.h"
#include "frame/model/format_error.h"

namespace Rux2App::Lib::Model {

// Id 7 gives parts 7,7,7,7, colours 0,0,0, the name "nuvchara7" and growth 3. Negative ids are
// tested first because GetGrow would call them grown up.
NuvChara::NuvChara(int id, const NullableText& cname)
    : parts(4, id),
      colors(3, 0),
      mid_(id),
      mcname_(cname ? *cname : fmt::format("nuvchara{}", id)),
      mgrow_(id < 0 ? int(CharaGrow::BABY) : GetGrow(id)) {}

void NuvChara::init(const CharaJson& data) {
    // Checked before any field is assigned, so a refused record leaves the character as it was. An
    // egg passes with short or missing lists, so its parts can't be indexed without a size check.
    const bool drawable = data.parts && data.parts->size() >= 4 && data.palettes && data.palettes->size() >= 3;
    if (!drawable && !IsNuvego()) throw FormatError(fmt::format("character {} has too few parts or palettes", mid_));
    if (data.name && !data.name->empty()) mcname_ = *data.name;
    version = data.version;
    toyver = data.toyver;
    sex = data.sex;
    if (data.grow > 0) mgrow_ = data.grow;
    twins = data.twins;
    age = data.age;
    // Unlike a missing name, a missing ending or style clears the current one.
    wend = data.we.value_or("");
    wstyle = data.ws.value_or("");
    birthMonth = data.bm;
    birthDay = data.bd;
    generation = data.gene;
    if (data.parts) parts = *data.parts;
    if (data.palettes) colors = *data.palettes;
    accessory = data.accesory;
    colorver = data.pver;
}

// Missing texts don't survive a round trip: init stored them as empty strings, and they are
// written as present but empty.
CharaJson NuvChara::toJson() const {
    return {.version = version,
            .id = mid_,
            .sex = sex,
            .grow = mgrow_,
            .age = age,
            .we = wend,
            .ws = wstyle,
            .bm = birthMonth,
            .bd = birthDay,
            .gene = generation,
            .twins = twins,
            .name = mcname_,
            .parts = parts,
            .palettes = colors,
            .accesory = accessory,
            .toyver = toyver,
            .pver = colorver};
}

int NuvChara::GetGrow(int cid) {
    if (cid >= 0 && cid <= 1) return int(CharaGrow::BABY);
    if (cid >= 2 && cid <= 5) return int(CharaGrow::PUBETY);
    if (cid >= 6 && cid <= 11) return int(CharaGrow::YOUTH);
    // Reached by ids from 12 up and by negative ones.
    return int(CharaGrow::FRIEND);
}

// Gives one line, with its line break included and both lists joined by commas.
std::string NuvChara::createLog() const {
    return fmt::format(
        "id:{},ver:{},name:{},sex:{},grow:{},twins:{},age:{},wend:{},wstyle:{},birthMonth:{},birthDay:{},"
        "generation:{},accessory:{},parts:{},colors:{},color_ver:{},toy_ver:{}\n",
        mid_, version, mcname_, sex, mgrow_, engine::text::fromBool(twins), age, wend, wstyle, birthMonth, birthDay,
        generation, accessory, fmt::join(parts, ","), fmt::join(colors, ","), colorver, toyver);
}

}  // namespace Rux2App::Lib::Model
