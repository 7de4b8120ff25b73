#include <gtest/gtest.h>

#include <numeric>

#include "frame/model/format_error.h"
#include "toy/data/byte_management.h"
#include "toy/data/toy_record_builder.h"

namespace Rux2App {
namespace {

using engine::Bytes;
using engine::Color32;
using engine::Texture;

int u16(const Bytes& data, int at) {
    return data[at] | data[at + 1] << 8;
}
std::uint32_t u32(const Bytes& data, int at) {
    return u16(data, at) | std::uint32_t(u16(data, at + 2)) << 16;
}
Bytes slice(const Bytes& data, int from, int to) {
    return Bytes(data.begin() + from, data.begin() + to);
}
// The checksum as the toy computes it: every byte before the last two, summed into 16 bits.
bool sealedWith(const Bytes& data, int at) {
    return int(data.size()) == at + 2 && u32(data, 72) == data.size() &&
           u16(data, at) == std::accumulate(data.begin(), data.begin() + at, 0) % 65536;
}

void expectHeader(const Bytes& data, int operation, int version, int command) {
    EXPECT_EQ(slice(data, 0, 6), (Bytes{'N', 'U', 'V', 'E', 'G', 'O'}));
    EXPECT_EQ(data[76], operation);
    EXPECT_EQ(data[77], version);
    EXPECT_EQ(u16(data, 78), 0);
    EXPECT_EQ(slice(data, 82, 90),
              Bytes(ByteManagement::securityCodes().one.begin(), ByteManagement::securityCodes().one.end()));
    EXPECT_EQ(data[94], command);
    EXPECT_EQ(slice(data, 248, 256), (Bytes{0, 0, 0, 2, 0x10, 0, 1, 4}));
}

TEST(ToyPacket, StartPackets) {
    const struct {
        Bytes packet;
        int operation;
    } cases[] = {{ByteManagement::GetVisitStartBytes(), 20},
                 {ByteManagement::GetBackStartBytes(), 21},
                 {ByteManagement::GetOmiyaStartBytes(), 23},
                 {ByteManagement::GetProposeStartBytes(1, 0x0302), 22}};
    for (const auto& [packet, operation] : cases) {
        EXPECT_TRUE(sealedWith(packet, 256)) << operation;
        expectHeader(packet, operation, 0x29, 0);
    }
    const Bytes& marriage = cases[3].packet;
    EXPECT_EQ(marriage[136], 1);
    EXPECT_EQ(slice(marriage, 137, 141), (Bytes{2, 3, 0, 0}));
}

TEST(ToyPacket, VisitAndGift) {
    const Bytes visit = ByteManagement::GetVisitBytes(31);
    EXPECT_TRUE(sealedWith(visit, 256));
    expectHeader(visit, 20, 0x22, 0x34);

    const Bytes points = ByteManagement::GetOmiyaBytes(31, 100, std::nullopt);
    EXPECT_TRUE(sealedWith(points, 268));
    expectHeader(points, 23, 0x22, 0x3A);
    EXPECT_EQ(slice(points, 187, 192), (Bytes{3, 100, 0, 0, 0}));
    EXPECT_EQ(u32(points, 212), 0u);
    EXPECT_EQ(slice(points, 256, 268), Bytes(12));

    Bytes item(336);
    std::iota(item.begin(), item.end(), 1);
    const Bytes gift = ByteManagement::GetOmiyaBytes(31, 0, item);
    EXPECT_TRUE(sealedWith(gift, 608));
    EXPECT_EQ(slice(gift, 187, 192), Bytes(5));
    EXPECT_EQ(u32(gift, 212), 256u);
    EXPECT_EQ(slice(gift, 256, 268), (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 0x54, 1, 0, 0}));  // length 340
    EXPECT_EQ(slice(gift, 268, 604), item);
    EXPECT_EQ(slice(gift, 604, 608), Bytes(4));

    EXPECT_THROW(ByteManagement::GetOmiyaBytes(31, 0, Bytes(65532)), FormatError);
}

TEST(ToyPacket, ReturnHomeCarriesTheAvatarBitmap) {
    const Texture avatar(54, 72);  // transparent: one colour, green
    const Bytes packet = ByteManagement::GetBackBytes(31, 100, &avatar);
    EXPECT_TRUE(sealedWith(packet, 2220));
    expectHeader(packet, 21, 0x22, 0x36);
    EXPECT_EQ(slice(packet, 187, 192), (Bytes{3, 100, 0, 0, 0}));
    EXPECT_EQ(u32(packet, 216), 256u);
    EXPECT_EQ(slice(packet, 256, 276), (Bytes{3,  0,  0, 0, 1, 0,    0,    0,   0xA4, 7, 0, 0,  // length 1956
                                              54, 72, 1, 0, 1, 0xFF, 0x07, 0xE0}));
    EXPECT_EQ(slice(packet, 276, 2220), Bytes(1944));

    // 16 colours and green take a byte a pixel: 6 + 34 + 30 × 33 = 1030 bytes, whose block says 1032.
    Texture many(30, 33);
    for (int i = 0; i < 16; ++i) many.setPixel(i, 0, {std::uint8_t(8 * i + 7), 0, 0, 255});
    const Bytes odd = ByteManagement::GetBackBytes(31, 0, &many);
    EXPECT_TRUE(sealedWith(odd, 1298));
    EXPECT_EQ(u16(odd, 264), 1032);
    EXPECT_EQ(slice(odd, 187, 192), Bytes(5));
    EXPECT_EQ(ByteManagement::GetBackBytes(31, 0, nullptr).size(), 258u);
}

TEST(ToyPacket, MarriageCopiesThePartner) {
    ToyRecord partner{.nickname = "はなこ",
                      .sex = 1,
                      .chara1 = {.parts = {14, 2, 3, 4}, .palettes = {1, 2, 3}},
                      .chara2 = ToyRecordCharacter{.parts = {14, 5, 6, 7}, .palettes = {6, 7, 8}},
                      .genePattern = 9};
    Bytes record = buildToyRecord(partner);
    for (int at = 56; at <= 64; ++at) record[at] = std::uint8_t(at);  // the twin's own fields
    const Bytes image(32768, 0x5A);

    const Bytes packet = ByteManagement::GetProposeBytes(31, 1, 0, 3, 1, 0, record, image, std::nullopt, nullptr);
    EXPECT_TRUE(sealedWith(packet, 39332));
    expectHeader(packet, 22, 0x22, 0x38);
    EXPECT_EQ(slice(packet, 96, 112), slice(record, 96, 112));
    EXPECT_EQ(packet[124], record[124]);
    EXPECT_EQ(packet[131], 1);
    EXPECT_EQ(packet[136], 0);
    EXPECT_EQ(packet[137], 3);
    EXPECT_EQ(slice(packet, 152, 161), slice(record, 56, 65));
    EXPECT_EQ(slice(packet, 162, 165), (Bytes{6, 7, 8}));
    EXPECT_LE(packet[161], 1);
    EXPECT_EQ(slice(packet, 165, 174), (Bytes{8, 1, 10, 3, 12, 13, 14, 15, 9}));
    EXPECT_EQ(slice(packet, 187, 192), Bytes(5));
    EXPECT_EQ(u32(packet, 204), 256u);
    EXPECT_EQ(u32(packet, 208), 33036u);
    EXPECT_EQ(u32(packet, 236), 33176u);
    EXPECT_EQ(u32(packet, 216), 0u);
    EXPECT_EQ(slice(packet, 256, 268), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0, 0x80, 0, 0}));
    EXPECT_EQ(slice(packet, 268, 33036), image);
    EXPECT_EQ(slice(packet, 33036, 33176), slice(record, 312, 452));
    EXPECT_EQ(slice(packet, 33176, 39332), slice(record, 508, 6664));

    const Texture avatar(54, 72);
    const Bytes dressed = ByteManagement::GetProposeBytes(31, 0, 1, 3, 0, 0, record, image, std::nullopt, &avatar);
    EXPECT_TRUE(sealedWith(dressed, 41296));
    EXPECT_EQ(u32(dressed, 216), 39332u);
    EXPECT_EQ(slice(dressed, 162, 165), (Bytes{1, 2, 3}));
}

TEST(ToyPacket, PartnerThatDoesNotFitIsACatchableError) {
    const Bytes record = buildToyRecord({});
    const Bytes image(32768);
    const auto marry = [&](const Bytes& partner, const Bytes& picture) {
        return ByteManagement::GetProposeBytes(31, 0, 0, 0, 0, 0, partner, picture, std::nullopt, nullptr);
    };
    Bytes familyOutside = record;
    familyOutside[236] = 0xF0;  // the parents' block now runs past the end
    familyOutside[237] = 0x19;
    for (const auto& [partner, picture] :
         {std::pair{Bytes(239), image}, {familyOutside, image}, {record, Bytes(32767)}, {record, Bytes(32769)}})
        EXPECT_THROW(marry(partner, picture), FormatError);
    EXPECT_NO_THROW(marry(Bytes(record.begin(), record.begin() + 6664), image));
}

TEST(ToyPacket, ChecksumWraps) {
    EXPECT_EQ(ByteManagement::GetCheckSum(Bytes(300, 0xFF)), 76500 - 65536);
    const Bytes start = ByteManagement::GetVisitStartBytes();
    EXPECT_FALSE(ByteManagement::GetCheckSumResult(start, 257));
    EXPECT_FALSE(ByteManagement::GetCheckSumResult(start, 0xFFFFFFFF));
}

TEST(ToyBitmap, PaletteFromTheBottomRowsFromTheTop) {
    Texture picture(2, 2);
    const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255};
    picture.setPixel(0, 0, white);  // bottom row
    picture.setPixel(1, 0, white);
    picture.setPixel(0, 1, black);  // top row
    picture.setPixel(1, 1, black);
    EXPECT_EQ(ByteManagement::GetNuvegoBmpBytes(picture),
              (Bytes{2, 2, 2, 0, 1, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x11, 0x00}));

    // Left pixel in the low four bits; colours below the toy's resolution share an entry.
    Texture row(22, 1);
    for (int i = 0; i < 11; ++i) row.setPixel(i, 0, {std::uint8_t(8 * i + 7), 0, 0, 255});
    for (int i = 11; i < 22; ++i) row.setPixel(i, 0, {std::uint8_t(8 * (i - 11) + 7), 1, 0, 255});
    const Bytes bitmap = ByteManagement::GetNuvegoBmpBytes(row);
    EXPECT_EQ(bitmap[2], 11);
    EXPECT_EQ(bitmap[6 + 22 + 1], 0x32);  // pixels 2 and 3

    EXPECT_THROW(ByteManagement::GetNuvegoBmpBytes(Texture(3, 2)), FormatError);
    EXPECT_THROW(ByteManagement::GetNuvegoBmpBytes(Texture(256, 2)), FormatError);
}

}  // namespace
}  // namespace Rux2App
