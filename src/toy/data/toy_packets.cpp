/*
 * Builds the packets sent to a toy for visits, returns home, gifts and marriages, and verifies
 * checksums. A builder sizes a zeroed buffer, has `GetBytes1` (start packets) or `GetBytes2` (data
 * packets) write the common header, adds its own fields and blocks, and ends with `sealed`, which
 * must come last because its checksum covers the bytes before it. The header carries the security
 * codes held in one shared static object, so those must be set before a packet is built.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "frame/model/format_error.h"
#include "toy/data/byte_management.h"
#include "toy/data/gene_management.h"
#include "toy/data/toy_bytes.h"
#include "toy/data/toy_layout.h"

namespace Rux2App {
namespace L = ToyLayout;
namespace {

constexpr int kStartSize = L::kHeaderSize + L::kChecksumSize;
constexpr int kGiftSize = L::kHeaderSize + L::kBlockHeaderSize + L::kChecksumSize;
// The marriage packet: header, the partner's image, its profile block and its family block.
constexpr int kImageBlockAt = L::kHeaderSize;
// With the numbers put in, the profile starts at 33036, the family block at 33176 and the avatar
// at 39332. A marriage packet without an avatar has 39334 bytes.
constexpr int kPartnerProfileAt = kImageBlockAt + L::kBlockHeaderSize + L::kPartnerImageSize;
constexpr int kPartnerFamilyAt = kPartnerProfileAt + L::kProfileBlockSize;
constexpr int kMarriageAvatarAt = kPartnerFamilyAt + L::kFamilyBlockSize;
constexpr int kMarriageSize = kMarriageAvatarAt + L::kChecksumSize;

// Commands of the data packets.
constexpr int kVisitCommand = 0x34, kReturnHomeCommand = 0x36, kMarriageCommand = 0x38, kGiftCommand = 0x3A;

// The one stored set of codes, made on first use. `setSecurityCodes` writes it and `writeHeader`
// reads it, so a change affects only packets built afterwards.
ByteManagement::SecurityCodes& configuredCodes() {
    static ByteManagement::SecurityCodes codes;
    return codes;
}

// A block holds n data bytes in a length rounded down to a multiple of four, plus four.
std::uint16_t blockLength(std::size_t n) {
    // 10 bytes give 8 + 4 = 12, and 8 bytes also give 12, so the length always exceeds n. The
    // largest n that fits the 16-bit field is 65531, which gives 65532.
    const std::size_t length = n - n % 4 + 4;
    if (length > 0xFFFF) throw FormatError(fmt::format("toy block of {} bytes is too long", n));
    return std::uint16_t(length);
}

void putBlockHeader(engine::Bytes& data, int at, int kind, std::uint16_t length) {
    putU32(data, at, std::uint32_t(kind));
    putU32(data, at + 4, 1);
    putU16(data, at + 8, length);
}

void putPoints(engine::Bytes& data, int points) {
    // Without points both fields keep the zeros of the fresh packet.
    if (points <= 0) return;
    putU32(data, L::kPointsFlag, 3);
    putU32(data, L::kPoints, std::uint32_t(points));
}

engine::Bytes sealed(engine::Bytes data) {
    // The total length goes in before the checksum, which sums it along with the other bytes. The
    // last two bytes are left out of the sum, as they hold it.
    putU32(data, L::kTotalLength, std::uint32_t(data.size()));
    putU16(data, std::int64_t(data.size()) - 2, ByteManagement::GetCheckSum(ByteView(data).first(data.size() - 2)));
    return data;
}

engine::Bytes startPacket(int operation) {
    engine::Bytes data(kStartSize);
    return sealed(ByteManagement::GetBytes1(operation, 0, data));
}

void writeHeader(int opinfo, std::uint8_t version, int command, engine::Bytes& data) {
    putBytes(data, L::kMagic, ByteManagement::NuvegoCode);
    // This 32-bit write covers bytes 76 to 79, so the version at 77 has to be written after it.
    putU32(data, L::kOperation, std::uint32_t(opinfo));
    data.at(L::kVersion) = version;
    putBytes(data, L::kSecurityCode, ByteManagement::securityCodes().one);
    data.at(L::kCommand) = std::uint8_t(command);
    putBytes(data, L::kFormatCode, ByteManagement::FormatCode);
}

}  // namespace

const ByteManagement::SecurityCodes& ByteManagement::securityCodes() {
    return configuredCodes();
}
void ByteManagement::setSecurityCodes(const SecurityCodes& codes) {
    configuredCodes() = codes;
}

engine::Bytes ByteManagement::GetVisitStartBytes() {
    return startPacket(L::kVisit);
}
engine::Bytes ByteManagement::GetBackStartBytes() {
    return startPacket(L::kReturnHome);
}
engine::Bytes ByteManagement::GetOmiyaStartBytes() {
    return startPacket(L::kGift);
}

engine::Bytes ByteManagement::GetProposeStartBytes(int bkind, int pkind) {
    Bytes data(kStartSize);
    GetBytes1(L::kMarriage, 0, data);
    // Written as 32-bit numbers, so the match kind's upper bytes clear 138 to 140.
    putU32(data, L::kOwnCharaIndex, std::uint32_t(bkind));
    // Has to follow the write at 136, which also covers 137 to 139 and would wipe the match kind.
    putU32(data, L::kMatchKind, std::uint32_t(pkind));
    return sealed(std::move(data));
}

engine::Bytes ByteManagement::GetVisitBytes(int toyver) {
    Bytes data(kStartSize);
    return sealed(GetBytes2(L::kVisit, toyver, kVisitCommand, data));
}

engine::Bytes ByteManagement::GetBackBytes(int toyver, int getpp, const engine::Texture* avt) {
    const Bytes avatar = avt ? GetNuvegoBmpBytes(*avt) : Bytes();
    // The avatar block lies between header and checksum: a bitmap of 100 bytes makes a packet of
    // 258 + 100 + 12 = 370 bytes.
    Bytes data(kStartSize + (avt ? avatar.size() + L::kBlockHeaderSize : 0));
    GetBytes2(L::kReturnHome, toyver, kReturnHomeCommand, data);
    putPoints(data, getpp);
    if (avt) SetAvatar(L::kHeaderSize, data, avatar);
    return sealed(std::move(data));
}

engine::Bytes ByteManagement::GetOmiyaBytes(int toyver, int getpp, std::optional<ByteView> item) {
    const std::uint16_t length = item ? blockLength(item->size()) : 0;
    // An item of 10 bytes has the length 12 and makes a packet of 282 bytes: the item at 268, two
    // zero bytes after it and the checksum at 280. Without an item the 12 bytes of the block
    // header stay in the packet as zeros, and so does the item offset.
    Bytes data(kGiftSize + length);
    GetBytes2(L::kGift, toyver, kGiftCommand, data);
    putPoints(data, getpp);
    if (item) {
        putU32(data, L::kItemBlockAt, L::kHeaderSize);
        putBlockHeader(data, L::kHeaderSize, L::kItemBlock, length);
        putBytes(data, L::kHeaderSize + L::kBlockHeaderSize, *item);
    }
    return sealed(std::move(data));
}

// Builds the marriage packet from the partner's record `pdata` and image `cdata1`. The order
// matters: the broad copies from the partner come first, and the values specific to this marriage
// then overwrite parts of them.
engine::Bytes ByteManagement::GetProposeBytes(int toyver, int bkind2, int bkind, int pkind, int sex, int getpp,
                                              ByteView pdata, ByteView cdata1, std::optional<ByteView>,
                                              const engine::Texture* avt) {
    const ToyBytes partner(pdata);
    if (cdata1.size() != std::size_t(L::kPartnerImageSize))
        throw FormatError(fmt::format("partner image of {} bytes", cdata1.size()));
    // The offset comes from the partner's own header, so `range` checks it. A bad one throws
    // before the packet is allocated.
    const ByteView profile = partner.range(partner.u32(L::kProfileBlockAt), L::kProfileBlockSize);
    const ByteView family = partner.range(partner.u32(L::kFamilyBlockAt), L::kFamilyBlockSize);
    const Bytes avatar = avt ? GetNuvegoBmpBytes(*avt) : Bytes();

    Bytes data(kMarriageSize + (avt ? avatar.size() + L::kBlockHeaderSize : 0));
    GetBytes2(L::kMarriage, toyver, kMarriageCommand, data);
    // Both ends are included: {96, 111} copies the 16 bytes of the nickname.
    const auto copy = [&](int from, int to, int at) { putBytes(data, at, partner.range(from, to - from + 1)); };
    // The partner's nickname, ids, growth and twins, then its character's own fields and genes.
    for (const auto& [from, to] : {std::pair{95, 95},
                                   {96, 111},
                                   {114, 115},
                                   {116, 117},
                                   {121, 121},
                                   {122, 123},
                                   {124, 124},
                                   {131, 131},
                                   {132, 133},
                                   {134, 135},
                                   {138, 139},
                                   {142, 143},
                                   {144, 175}})
        copy(from, to, from);
    data.at(L::kOwnCharaIndex) = std::uint8_t(bkind);
    data.at(L::kMatchKind) = std::uint8_t(pkind);
    // Replaces the first character's parts and palettes, which the range 144 to 175 has just
    // brought over, with those of the second.
    if (bkind2 >= 1) {
        // The record keeps its second character's fields at 56 in the order of the first's at 152.
        copy(56, 64, 152);
        copy(66, 68, 162);
    }
    // Overwrites byte 161, which came with the partner's range, so it must stay after the copies.
    data.at(L::kChildSex) = std::uint8_t(GeneManagement::getChildSex(sex));
    const int pattern = partner.u8(L::kGenePattern);
    std::array<int, 8> genes{};
    // The partner's gene pattern picks the child's eight genes, which replace the copied bytes 165
    // to 172.
    GeneManagement::getChildGene(pattern, genes);
    for (int i = 0; i < 8; ++i) data.at(L::kGenes + i) = std::uint8_t(genes[i]);
    data.at(L::kGenePattern) = std::uint8_t(pattern);
    putPoints(data, getpp);
    // The partner's own block offsets were not copied, because the blocks sit elsewhere in this
    // packet.
    putU32(data, L::kCharaBlockAt, kImageBlockAt);
    putU32(data, L::kProfileBlockAt, kPartnerProfileAt);
    putU32(data, L::kFamilyBlockAt, kPartnerFamilyAt);
    putBlockHeader(data, kImageBlockAt, L::kCharaBlock, L::kPartnerImageSize);
    putBytes(data, kImageBlockAt + L::kBlockHeaderSize, cdata1);
    // The profile and family blocks bring their own block headers, so only the image needs one
    // written.
    putBytes(data, kPartnerProfileAt, profile);
    putBytes(data, kPartnerFamilyAt, family);
    if (avt) SetAvatar(kMarriageAvatarAt, data, avatar);
    return sealed(std::move(data));
}

// Returns the offset just past the bitmap. The buffer must already have room for the block header,
// the bitmap and the checksum.
int ByteManagement::SetAvatar(int offset, Bytes& data, ByteView avatar) {
    putU32(data, L::kAvatarBlockAt, std::uint32_t(offset));
    // The length is that of a block rounded up, though only the bitmap's own bytes follow.
    putBlockHeader(data, offset, L::kAvatarBlock, blockLength(avatar.size()));
    putBytes(data, offset + L::kBlockHeaderSize, avatar);
    return offset + int(avatar.size()) + L::kBlockHeaderSize;
}

engine::Bytes& ByteManagement::GetBytes1(int opinfo, int command, Bytes& data) {
    writeHeader(opinfo, VersionCode, command, data);
    return data;
}

engine::Bytes& ByteManagement::GetBytes2(int opinfo, int, int command, Bytes& data) {
    writeHeader(opinfo, DataVersionCode, command, data);
    return data;
}

std::uint16_t ByteManagement::GetCheckSum(ByteView data) {
    std::uint16_t sum = 0;
    // The sum wraps at 16 bits: 0xFFFF plus a byte of 2 gives 1.
    for (const std::uint8_t byte : data) sum = std::uint16_t(sum + byte);
    engine::Log::info("ByteManagement:GetCheckSum:sum={}", sum);
    return sum;
}

// `offset` is both the place of the stored checksum and the number of bytes summed before it.
bool ByteManagement::GetCheckSumResult(ByteView data, std::uint32_t offset) {
    engine::Log::info("ByteManagement:GetCheckSumResult:offset={}", offset);
    // Widened to 64 bits so that an offset near the 32-bit limit cannot wrap round and pass. Data
    // too short for a checksum gives false, not an exception.
    if (std::uint64_t(offset) + 2 > data.size()) return false;
    const std::uint16_t csum = ToyBytes(data).u16(offset);
    const std::uint16_t sum = GetCheckSum(data.first(offset));
    engine::Log::info("ByteManagement:GetCheckSumResult:csum={}", csum);
    engine::Log::info("ByteManagement:GetCheckSumResult:sum={}", sum);
    return csum == sum;
}

}  // namespace Rux2App
