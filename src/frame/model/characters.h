#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/model/nullable.h"

namespace Rux2App::Lib::Model {

/// How far a character has grown.
enum class CharaGrow { BABY = 1, PUBETY = 2, YOUTH = 3, FRIEND = 4 };

/// A character as it is stored and sent to other phones. Field names and order are part of the object stream.
struct CharaJson {
    int version = 0;
    int id = 0;
    bool gest = false;  ///< Read by nobody; false in all we write.
    int kind = 0;       ///< Read by nobody; 0 in all we write.
    int sex = 0;        ///< 0 male, 1 female.
    int grow = 0;       ///< 0 or less: not given.
    int age = 0;
    NullableText we;  ///< Word ending.
    NullableText ws;  ///< Speech style.
    int bm = 0;       ///< Birth month.
    int bd = 0;       ///< Birth day.
    int gene = 0;     ///< Generation.
    bool twins = false;
    NullableText name;      ///< Empty or missing: no name.
    NullableInts parts;     ///< Base, face, head, body.
    NullableInts palettes;  ///< Base, head, body.
    int accesory = 0;
    int toyver = 0;
    int pver = 0;  ///< Palette version.

    bool operator==(const CharaJson&) const = default;
};

/// One pet character: the user's own, its twin, a friend's or a computer-run one.
class NuvChara {
public:
    /// An egg while `id` is negative. Without a name it is called "nuvchara" and the id.
    explicit NuvChara(int id, const NullableText& cname = std::nullopt);

    int id() const { return mid_; }
    const std::string& cname() const { return mcname_; }
    int grow() const { return mgrow_; }
    bool IsNuvego() const { return mid_ < 0; }

    /// Takes over everything but the id; a missing name or growth keeps the current one. Throws `FormatError` when a
    /// hatched character comes with fewer than four parts or three palette numbers, which no view could draw.
    void init(const CharaJson& data);
    CharaJson toJson() const;
    void SetCName(const std::string& newname) { mcname_ = newname; }
    void SetGrow(int period) { mgrow_ = period; }
    /// The growth stage of a base id: 0-1 baby, 2-5 puberty, 6-11 youth, above (and below 0) grown up.
    static int GetGrow(int cid);
    /// For the debug console.
    std::string createLog() const;

    int version = 34;
    int sex = 0;
    bool twins = false;
    int age = 1;
    std::string wend;
    std::string wstyle;
    int birthMonth = 1;
    int birthDay = 1;
    int generation = 1;
    int toyver = 4;
    int colorver = 0;
    std::vector<int> parts;   ///< Base, face, head, body.
    std::vector<int> colors;  ///< Palette numbers of base, head and body.
    int accessory = 0;

private:
    int mid_;
    std::string mcname_;
    int mgrow_;
};

using NuvCharaPtr = std::shared_ptr<NuvChara>;

/// One frame of a growth record, as a toy user record would carry it; nobody fills or reads it.
struct AlbumJson {
    bool enabledChara1 = false;
    bool enabledChara2 = false;
    CharaJson chara1;
    CharaJson chara2;

    bool operator==(const AlbumJson&) const = default;
};

}  // namespace Rux2App::Lib::Model
