/*
 * Builds a complete toy record, as a toy would send it, from a `ToyRecord`. The block table drives
 * the layout: `recordSize` adds up its sizes for the buffer, and the first loop writes the block
 * headers and stores their offsets in the record's header. The fields are then filled in at those
 * offsets, with unset bytes left zero. Length and checksum come last, since the sum covers the
 * rest.
 */
#include "toy/data/toy_record_builder.h"

#include <algorithm>

#include "toy/data/byte_management.h"
#include "toy/data/toy_bytes.h"
#include "toy/data/toy_layout.h"

namespace Rux2App {
namespace L = ToyLayout;
namespace {

// The blocks a toy sends, each a 12-byte header and its data, one after the other.
struct Block {
    int offsetField;
    int kind;
    int dataSize;
};
// Table order is file order. The blocks start at 256, 312, 452, 508 and 6664, the checksum at
// 6692, and the record has 6694 bytes. The character block must stay first, because its fields are
// written relative to the end of the header.
constexpr std::array kBlocks{
    Block{L::kCharaBlockAt, L::kCharaBlock, L::kCharaBlockEnd + 3 - L::kBlockHeaderSize},
    Block{L::kProfileBlockAt, 1, L::kProfileBlockSize - L::kBlockHeaderSize},
    Block{L::kFamilyTreeBlockAt, 4, 44},
    Block{L::kFamilyBlockAt, 5, L::kFamilyBlockSize - L::kBlockHeaderSize},
    Block{L::kFriendBlockAt, 6, 16},
};

constexpr int recordSize() {
    int size = L::kHeaderSize + L::kChecksumSize;
    for (const Block& block : kBlocks) size += L::kBlockHeaderSize + block.dataSize;
    return size;
}
static_assert(recordSize() <= L::kMaxRecordSize);

void putText(engine::Bytes& data, int at, int size, const std::string& text, bool english) {
    engine::Bytes encoded = ByteManagement::getNuvegoMojiBytes(text, english ? "en" : "ja");
    // The limit counts encoded bytes, not characters. Longer text is cut, and shorter text leaves
    // the rest of the field zero.
    encoded.resize(std::min<std::size_t>(encoded.size(), std::size_t(size)));
    putBytes(data, at, encoded);
}

void putParts(engine::Bytes& data, int at, std::span<const int> parts) {
    // A negative part id keeps its 16-bit two's complement form: -1 is stored as 0xFFFF and reads
    // back as -1 through `i16`.
    for (std::size_t i = 0; i < parts.size(); ++i) putU16(data, at + 2 * std::int64_t(i), std::uint16_t(parts[i]));
}

void putPalettes(engine::Bytes& data, int at, const std::array<int, 3>& palettes) {
    for (int i = 0; i < 3; ++i) data[std::size_t(at + i)] = std::uint8_t(palettes[std::size_t(i)]);
}

}  // namespace

engine::Bytes buildToyRecord(const ToyRecord& record) {
    engine::Bytes data(static_cast<std::size_t>(recordSize()));
    putBytes(data, L::kMagic, ByteManagement::NuvegoCode);
    putU32(data, L::kOperation, L::kVisit);
    data[L::kVersion] = std::uint8_t(record.toyVersion);
    putBytes(data, L::kSecurityCode, ByteManagement::securityCodes().two);
    putBytes(data, L::kFormatCode, ByteManagement::FormatCode);
    // Clears one bit of the byte already there, so it has to follow the `FormatCode` write: 0x03
    // would become 0x01.
    if (!record.english) data[L::kLanguageByte] &= std::uint8_t(~2);

    int at = L::kHeaderSize;
    for (const Block& block : kBlocks) {
        putU32(data, block.offsetField, std::uint32_t(at));
        putU32(data, at, std::uint32_t(block.kind));
        putU32(data, at + 4, 1);
        // The length here is the plain data size, 44 for the character block, without the rounding
        // that the packets apply.
        putU16(data, at + 8, std::uint16_t(block.dataSize));
        at += L::kBlockHeaderSize + block.dataSize;
    }
    const int x = L::kHeaderSize;
    // Read back from the header just written, so it follows the table: 312 at present. The profile
    // offsets count from the start of the block, its 12-byte header included.
    const int p = int(ToyBytes(data).u32(L::kProfileBlockAt));

    putText(data, L::kNickname, L::kNicknameSize, record.nickname, record.english);
    putText(data, L::kSpeechStyle, L::kSpeechStyleSize, record.speechStyle, record.english);
    putText(data, L::kWordEnding, L::kWordEndingSize, record.wordEnding, record.english);
    putU16(data, L::kRandomId1, std::uint16_t(record.random1));
    putU16(data, L::kRandomId3, std::uint16_t(record.random3));
    // Zero or less means not given; the growth then follows from the first character's base part.
    const int grow = record.grow > 0 ? record.grow : ByteManagement::GetCharaGrow(record.chara1.parts[0]);
    putU16(data, L::kGrowth, std::uint16_t(grow));
    data[L::kPetPalette] = std::uint8_t(record.petPalette);
    data[L::kGenePattern] = std::uint8_t(record.genePattern);
    data[L::kPaletteVersion] = std::uint8_t(record.paletteVersion);

    putParts(data, x + L::kFirstParts, record.chara1.parts);
    // The header repeats each character's parts among its own fields, which a marriage copies to the partner.
    putParts(data, L::kFirstCharaFields, record.chara1.parts);
    putPalettes(data, L::kFirstPalettes, record.chara1.palettes);
    putText(data, p + L::kFirstName, L::kNameSize, record.chara1.name, record.english);
    // Without a second character the twins flag, parts, palettes and name stay zero.
    if (record.chara2) {
        data[L::kTwins] = 1;
        putParts(data, x + L::kSecondParts, record.chara2->parts);
        putParts(data, L::kSecondCharaFields, record.chara2->parts);
        putPalettes(data, L::kSecondPalettes, record.chara2->palettes);
        putText(data, p + L::kSecondName, L::kNameSize, record.chara2->name, record.english);
    }
    putParts(data, x + L::kPetParts, record.petParts);
    // Fills bytes 48 to 51 of the block, just short of the toy version at 52.
    putU32(data, x + L::kAccessory, std::uint32_t(record.accessory));
    data[std::size_t(x + L::kCharaToyVersion)] = std::uint8_t(record.charaToyVersion);

    data[std::size_t(p + L::kSex)] = std::uint8_t(record.sex);
    data[std::size_t(p + L::kAge)] = std::uint8_t(record.age);
    data[std::size_t(p + L::kBirthMonth)] = std::uint8_t(record.birthMonth);
    data[std::size_t(p + L::kBirthDay)] = std::uint8_t(record.birthDay);
    putU16(data, p + L::kGene, std::uint16_t(record.gene));
    putBytes(data, ToyBytes(data).u32(L::kFamilyTreeBlockAt) + L::kBlockHeaderSize, record.familyRow);

    // Nothing may be written after these two steps, or the stored checksum no longer matches.
    putU32(data, L::kTotalLength, std::uint32_t(data.size()));
    putU16(data, std::int64_t(data.size()) - 2,
           ByteManagement::GetCheckSum(engine::ByteView(data).first(data.size() - 2)));
    return data;
}

}  // namespace Rux2App
