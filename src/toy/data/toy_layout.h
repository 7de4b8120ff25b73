#pragma once

/// Where things sit in a toy packet or a toy user record: a 256-byte header, blocks, and a 16-bit checksum in the
/// last two bytes. Integers are little-endian.
namespace Rux2App::ToyLayout {

inline constexpr int kHeaderSize = 256;
inline constexpr int kBlockHeaderSize = 12;  ///< Kind (32 bits), the value 1 (32 bits), length (16 bits), zero.
inline constexpr int kChecksumSize = 2;

// The header.
inline constexpr int kMagic = 0;
inline constexpr int kSpeechStyle = 8;  ///< Toy text, 28 bytes.
inline constexpr int kSpeechStyleSize = 28;
inline constexpr int kWordEnding = 36;  ///< Toy text, 10 bytes.
inline constexpr int kWordEndingSize = 10;
inline constexpr int kSecondCharaFields = 56;  ///< The second character's own fields, as the first's at 152.
inline constexpr int kSecondPalettes = 66;
inline constexpr int kTotalLength = 72;
inline constexpr int kOperation = 76;
inline constexpr int kVersion = 77;
inline constexpr int kSecurityCode = 82;
inline constexpr int kCommand = 94;
inline constexpr int kNickname = 96;  ///< Toy text, 16 bytes.
inline constexpr int kNicknameSize = 16;
inline constexpr int kRandomId1 = 114;
inline constexpr int kGrowth = 124;
inline constexpr int kTwins = 131;
inline constexpr int kOwnCharaIndex = 136;
inline constexpr int kMatchKind = 137;
inline constexpr int kRandomId3 = 142;
inline constexpr int kPetPalette = 146;
inline constexpr int kFirstCharaFields = 152;
inline constexpr int kChildSex = 161;
inline constexpr int kFirstPalettes = 162;
inline constexpr int kGenes = 165;
inline constexpr int kGenePattern = 173;
inline constexpr int kPaletteVersion = 174;
inline constexpr int kPointsFlag = 187;
inline constexpr int kPoints = 188;
inline constexpr int kCharaBlockAt = 204;
inline constexpr int kProfileBlockAt = 208;
inline constexpr int kItemBlockAt = 212;
inline constexpr int kAvatarBlockAt = 216;
inline constexpr int kFamilyTreeBlockAt = 224;
inline constexpr int kFamilyBlockAt = 236;  ///< The parents' data, which a marriage copies whole.
inline constexpr int kFriendBlockAt = 244;
inline constexpr int kFormatCode = 248;
inline constexpr int kLanguageByte = 251;  ///< Bit 1 marks an English toy.

// Within the character block.
inline constexpr int kFirstParts = 12;  ///< Four signed 16-bit part ids; the first is the base.
inline constexpr int kSecondParts = 28;
inline constexpr int kPetParts = 44;  ///< Two signed 16-bit part ids.
inline constexpr int kAccessory = 48;
inline constexpr int kCharaToyVersion = 52;
inline constexpr int kCharaBlockEnd = 53;

// Within the profile block.
inline constexpr int kSex = 12;
inline constexpr int kAge = 14;
inline constexpr int kBirthMonth = 80;
inline constexpr int kBirthDay = 81;
inline constexpr int kGene = 82;
inline constexpr int kFirstName = 84;  ///< Toy text, 18 bytes.
inline constexpr int kSecondName = 104;
inline constexpr int kNameSize = 18;
inline constexpr int kProfileBlockSize = 140;  ///< With its block header; a marriage copies it whole.
inline constexpr int kFamilyBlockSize = 6156;  ///< With its block header; a marriage copies it whole.

// Block kinds.
inline constexpr int kCharaBlock = 0;
inline constexpr int kItemBlock = 2;
inline constexpr int kAvatarBlock = 3;

// Operations.
inline constexpr int kVisit = 20;
inline constexpr int kReturnHome = 21;
inline constexpr int kMarriage = 22;
inline constexpr int kGift = 23;

inline constexpr int kPartnerImageSize = 32768;
inline constexpr int kMaxRecordSize = 65535;

}  // namespace Rux2App::ToyLayout
