#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace Rux2App {

/// One character of a toy user record.
struct ToyRecordCharacter {
    std::array<int, 4> parts{1, 1, 1, 1};  ///< Base, face, head, body part ids; the base is the character's id.
    std::array<int, 3> palettes{0, 0, 0};  ///< Palette numbers of base, head and body.
    std::string name;                      ///< Up to 9 characters of the toy's tables; the rest is cut off.
};

/// What a toy holds about its owner and characters. Texts are cut to their fields (characters beyond are lost),
/// and a character that the toy's table lacks becomes that table's first character.
struct ToyRecord {
    int toyVersion = 34;      ///< The toy version code; below 30 the older character sheet is used.
    bool english = false;     ///< An English toy: texts use the English table, and character names read with "VLET".
    std::string nickname;     ///< The owner's name, up to 8 characters.
    std::string speechStyle;  ///< Up to 14 characters.
    std::string wordEnding;   ///< Up to 5 characters.
    int random1 = 0;          ///< The two 16-bit random ids that tell one toy's data from another's.
    int random3 = 0;
    int grow = 0;  ///< Growth stage; 0 takes the stage of the first character's base part.
    int sex = 0;   ///< 0 male, 1 female; twins share it, and the age, birthday and generation.
    int age = 1;
    int birthMonth = 1;
    int birthDay = 1;
    int gene = 1;  ///< Generation.
    ToyRecordCharacter chara1;
    std::optional<ToyRecordCharacter> chara2;  ///< The twin.
    std::array<int, 2> petParts{0, 0};         ///< Body and face; a first part of 0 or less means no pet.
    int petPalette = 0;
    int accessory = 0;
    int charaToyVersion = 0;  ///< The version of the toy the characters came from.
    int paletteVersion = 0;
    int genePattern = 0;  ///< 0 ordinary, 1 to 14 a special pattern that the children inherit.
    /// The family tree's row of the parents' generation, as the toy wrote it at the wedding; blank before one.
    std::array<std::uint8_t, 44> familyRow{};
};

/// A valid toy user record with its checksum, as a toy answers a visit: it reads back through
/// `ByteManagement::GetToyUserJson`, passes `GetVisitDataCheckResult`, and holds every block that others read or a
/// marriage copies (characters, profile, family tree, parents' data, friends). 6,694 bytes.
engine::Bytes buildToyRecord(const ToyRecord& record);

}  // namespace Rux2App
