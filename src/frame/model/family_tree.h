#pragma once

#include <memory>

#include "engine/core/bytes.h"
#include "frame/model/characters.h"

namespace Rux2App::Lib::Model {

/// One generation of a family as a toy user record would carry it; nobody fills or reads it.
struct FamilyTreeJson {
    int generation = 0;
    int sex = 0;
    bool death = false;
    bool marriage = false;
    bool twins = false;
    int cid1 = 0;
    int cid2 = 0;
    int cid3 = 0;
    CharaJson chara1;
    CharaJson chara2;
    CharaJson chara3;

    bool operator==(const FamilyTreeJson&) const = default;
};

/// One generation of a character's family: the character, its twin and its spouse.
class FamilyTree {
public:
    /// The length of the server's record of one generation.
    static constexpr int kRecordSize = 44;

    /// Reads the server's record of one generation ("tree_data", decoded). A shorter record is skipped with a
    /// warning; `toyver` becomes the characters' version.
    void init(int toyver, engine::ByteView bytes);
    /// A made-up generation for the test services object; the spouse gets the other sex.
    void init(int gene, int sex, bool death, bool marriage, bool twins, int cid1, int cid2, int cid3);

    int id = 0;  ///< The server's id of the record.
    int generation = 0;
    int sex = 0;
    bool marriage = false;
    bool twins = false;
    bool death = false;
    NuvCharaPtr chara1;
    NuvCharaPtr chara2;  ///< The twin, or none.
    NuvCharaPtr chara3;  ///< The spouse, or none.
};

using FamilyTreePtr = std::shared_ptr<FamilyTree>;

}  // namespace Rux2App::Lib::Model
