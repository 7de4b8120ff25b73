/*
 * Turns the raw bytes of a toy record into the structures the app works with, and decides whether
 * a visiting record is acceptable. Some fields sit at fixed offsets, while others lie in a
 * character block or a profile block whose start is itself read from the record. The user reader
 * calls the character reader once or twice and the pet reader once, all over the same bytes.
 * Nothing is kept between calls.
 */
#include <fmt/format.h>

#include <algorithm>

#include "frame/model/format_error.h"
#include "toy/data/byte_management.h"
#include "toy/data/toy_bytes.h"
#include "toy/data/toy_layout.h"

namespace Rux2App {
namespace L = ToyLayout;
namespace {

std::string toyText(const ToyBytes& data, std::int64_t at, std::int64_t size) {
    return ByteManagement::GetNuvegoMoji(data.range(at, size));
}

// The block's start is a 32-bit offset stored in the record, so a field inside the block is read
// at this result plus its own offset. The same holds for the profile block.
std::int64_t charaBlock(const ToyBytes& data) {
    return data.u32(L::kCharaBlockAt);
}
std::int64_t profileBlock(const ToyBytes& data) {
    return data.u32(L::kProfileBlockAt);
}

// Ids are 16 bits wide and two bytes apart: with `at` 100 and a count of 4, the reads fall on 100,
// 102, 104 and 106.
std::vector<int> parts(const ToyBytes& data, std::int64_t at, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(data.i16(at + 2 * i));
    return ids;
}

}  // namespace

ToyUserJson ByteManagement::GetToyUserJson(ByteView data) {
    const ToyBytes bytes(data);
    // `binData` is a copy of the whole record, so the result doesn't depend on the view once this
    // returns.
    ToyUserJson user{.random1 = GetRandomId(data, 1),
                     .random3 = GetRandomId(data, 3),
                     .nickname = toyText(bytes, L::kNickname, L::kNicknameSize),
                     .enabledChara1 = true,
                     .chara1 = GetCharaJson(data, 1),
                     .pet = GetPetJson(data),
                     .binData = Bytes(data.begin(), data.end()),
                     .toylang = GetToyLang(data)};
    // The twins flag arrives with the first character, so that one has to be read before a second
    // is looked for.
    user.enabledChara2 = user.chara1.twins;
    if (user.enabledChara2) user.chara2 = GetCharaJson(data, 2);
    user.enabledPet = user.pet.id > 0;
    return user;
}

ToyUserJson ByteManagement::GetToyUserJson(std::string_view base64url) {
    const Bytes data = Base64url2Bin(base64url);
    // Data of exactly the header's length is refused too, as nothing would follow the header.
    if (data.size() <= std::size_t(L::kHeaderSize))
        throw FormatError(fmt::format("bytes format failed:{}", data.size()));
    return GetToyUserJson(ByteView(data));
}

CharaJson ByteManagement::GetCharaJson(ByteView data, int kind) {
    const ToyBytes bytes(data);
    const std::int64_t x = charaBlock(bytes), p = profileBlock(bytes);
    const bool first = kind == 1;
    std::string name;
    if (kind == 1 || kind == 2) {
        name = toyText(bytes, p + (first ? L::kFirstName : L::kSecondName), L::kNameSize);
        if (GetToyLang(data) == 2) name += "VLET";
    }
    // The palettes count from the start of the record, unlike the parts below, which count from
    // the character block.
    const std::int64_t palettes = first ? L::kFirstPalettes : L::kSecondPalettes;
    const std::vector<int> ids = parts(bytes, x + (first ? L::kFirstParts : L::kSecondParts), 4);
    return {.version = bytes.u8(L::kVersion),
            .id = ids[0],
            .sex = bytes.u8(p + L::kSex),
            .grow = bytes.u16(L::kGrowth),
            .age = bytes.u8(p + L::kAge),
            .we = toyText(bytes, L::kWordEnding, L::kWordEndingSize),
            .ws = toyText(bytes, L::kSpeechStyle, L::kSpeechStyleSize),
            .bm = bytes.u8(p + L::kBirthMonth),
            .bd = bytes.u8(p + L::kBirthDay),
            .gene = bytes.u16(p + L::kGene),
            .twins = bytes.u8(L::kTwins) == 1,
            .name = name,
            .parts = ids,
            .palettes = std::vector<int>{bytes.u8(palettes), bytes.u8(palettes + 1), bytes.u8(palettes + 2)},
            .accesory = int(bytes.u32(x + L::kAccessory)),
            .toyver = bytes.u8(x + L::kCharaToyVersion),
            .pver = bytes.u8(L::kPaletteVersion)};
}

PetJson ByteManagement::GetPetJson(ByteView data) {
    const ToyBytes bytes(data);
    const std::vector<int> ids = parts(bytes, charaBlock(bytes) + L::kPetParts, 2);
    // The first part doubles as the pet's id, which `GetToyUserJson` tests for being above 0.
    return {.id = ids[0], .name = "???", .parts = ids, .palettes = std::vector<int>{bytes.u8(L::kPetPalette)}};
}

int ByteManagement::GetToyLang(ByteView data) {
    // Just the bit of value 2 decides: a byte of 3 gives 2, a byte of 1 or 4 gives 1.
    return ToyBytes(data).u8(L::kLanguageByte) & 2 ? 2 : 1;
}

int ByteManagement::GetRandomId(ByteView data, int kind) {
    return ToyBytes(data).u16(kind == 3 ? L::kRandomId3 : L::kRandomId1);
}

ByteManagement::Code8 ByteManagement::GetNuvegoFormatId(ByteView data) {
    Code8 code;
    std::ranges::copy(ToyBytes(data).range(L::kFormatCode, 8), code.begin());
    return code;
}

int ByteManagement::GetCharaGrow(int baseId) {
    // Ids up to 1 give stage 1, 2 to 5 stage 2, 6 to 11 stage 3, and 12 onwards stage 4, the
    // highest.
    if (baseId < 2) return 1;
    if (baseId <= 5) return 2;
    if (baseId <= 11) return 3;
    return 4;
}

std::string ByteManagement::GetItemName(ByteView data) {
    const ToyBytes bytes(data);
    // Each half holds at most 10 characters of two bytes and stops at its own end mark, so a short
    // first half doesn't cut off the second.
    return toyText(bytes, 94, 20) + toyText(bytes, 316, 20);
}

bool ByteManagement::GetVisitDataCheckResult(ByteView data) {
    // Its reasons went to a debug sink that the app never registers, so they are not logged.
    try {
        const ToyBytes bytes(data);
        if (!std::ranges::equal(bytes.range(L::kMagic, 6), NuvegoCode)) return false;
        if (!std::ranges::equal(bytes.range(L::kSecurityCode, 8), securityCodes().two)) return false;
        const int g = bytes.u8(L::kGrowth);
        // `GetCharaGrow` stops at 4, so higher stages are compared as 4: growth 5 passes with base
        // id 12, growth 3 doesn't.
        const auto grows = [&](int at) { return GetCharaGrow(bytes.i16(charaBlock(bytes) + at)) == std::min(g, 4); };
        if (!grows(L::kFirstParts)) return false;
        return bytes.u8(L::kTwins) != 1 || grows(L::kSecondParts);
    } catch (const FormatError&) {
        // A read that throws `FormatError` counts as a failed check and doesn't reach the caller.
        return false;
    }
}

}  // namespace Rux2App
