#include <gtest/gtest.h>

#include "frame/model/format_error.h"
#include "toy/data/byte_management.h"
#include "toy/data/toy_record_builder.h"

namespace Rux2App {
namespace {

using engine::Bytes;

std::uint32_t u32(const Bytes& data, int at) {
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | std::uint32_t(data[at + 3]) << 24;
}
void setU32(Bytes& data, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) data[at + i] = std::uint8_t(value >> 8 * i);
}

ToyRecord twins() {
    return {.toyVersion = 31,
            .nickname = "たろう",
            .speechStyle = "ふつう",
            .wordEnding = "だよ",
            .random1 = 0xBEEF,
            .random3 = 0x1234,
            .sex = 1,
            .age = 12,
            .birthMonth = 5,
            .birthDay = 20,
            .gene = 300,
            .chara1 = {.parts = {14, 15, 16, -17}, .palettes = {3, 4, 5}, .name = "ぬぶ"},
            .chara2 = ToyRecordCharacter{.parts = {20, 21, 22, 23}, .palettes = {6, 7, 8}, .name = "ＡＢ"},
            .petParts = {9, 10},
            .petPalette = 2,
            .accessory = 10020,
            .charaToyVersion = 4,
            .paletteVersion = 1};
}

TEST(ToyRecord, BuiltRecordReadsBackWhole) {
    const Bytes data = buildToyRecord(twins());
    ASSERT_EQ(data.size(), 6694u);
    EXPECT_EQ(u32(data, 72), 6694u);
    EXPECT_TRUE(ByteManagement::GetCheckSumResult(data, 6692));
    EXPECT_TRUE(ByteManagement::GetVisitDataCheckResult(data));
    // Every block that others read sits inside the record; the profile and parents' blocks are whole.
    EXPECT_EQ(u32(data, 204), 256u);
    EXPECT_EQ(u32(data, 208), 312u);
    EXPECT_EQ(u32(data, 224), 452u);
    EXPECT_EQ(u32(data, 236), 508u);
    EXPECT_EQ(u32(data, 244), 6664u);
    EXPECT_EQ(508 + 6156, 6664);

    const ToyUserJson user = ByteManagement::GetToyUserJson(data);
    EXPECT_EQ(user.random1, 0xBEEF);
    EXPECT_EQ(user.random3, 0x1234);
    EXPECT_EQ(user.nickname, "たろう");
    EXPECT_EQ(user.toylang, 1);
    EXPECT_TRUE(user.enabledChara1 && user.enabledChara2 && user.enabledPet);
    EXPECT_EQ(user.binData, data);
    EXPECT_EQ(user.toyKey, std::nullopt);

    const CharaJson first{.version = 31,
                          .id = 14,
                          .sex = 1,
                          .grow = 4,
                          .age = 12,
                          .we = "だよ",
                          .ws = "ふつう",
                          .bm = 5,
                          .bd = 20,
                          .gene = 300,
                          .twins = true,
                          .name = "ぬぶ",
                          .parts = std::vector{14, 15, 16, -17},
                          .palettes = std::vector{3, 4, 5},
                          .accesory = 10020,
                          .toyver = 4,
                          .pver = 1};
    EXPECT_EQ(user.chara1, first);
    CharaJson second = first;
    second.id = 20;
    second.name = "ＡＢ";
    second.parts = std::vector{20, 21, 22, 23};
    second.palettes = std::vector{6, 7, 8};
    EXPECT_EQ(user.chara2, second);
    EXPECT_EQ(user.pet, (PetJson{.id = 9, .name = "???", .parts = std::vector{9, 10}, .palettes = std::vector{2}}));
}

TEST(ToyRecord, EnglishToyNamesCharactersWithTheSuffixOnly) {
    ToyRecord record = twins();
    record.english = true;
    record.nickname = "ＴＯＭ";
    const ToyUserJson user = ByteManagement::GetToyUserJson(buildToyRecord(record));
    EXPECT_EQ(user.toylang, 2);
    EXPECT_EQ(user.nickname, "ＴＯＭ");
    EXPECT_EQ(user.chara2.name, "ＡＢVLET");
}

TEST(ToyRecord, SingleCharacterWithoutPet) {
    ToyRecord record = twins();
    record.chara2.reset();
    record.petParts = {0, 0};
    const ToyUserJson user = ByteManagement::GetToyUserJson(buildToyRecord(record));
    EXPECT_FALSE(user.enabledChara2);
    EXPECT_EQ(user.chara2, CharaJson());
    EXPECT_FALSE(user.enabledPet);
}

TEST(ToyRecord, GrowthThatDoesNotMatchTheBasePartFailsTheCheck) {
    ToyRecord record = twins();
    record.grow = 3;
    EXPECT_FALSE(ByteManagement::GetVisitDataCheckResult(buildToyRecord(record)));
    record.grow = 7;  // beyond grown up counts as grown up
    EXPECT_TRUE(ByteManagement::GetVisitDataCheckResult(buildToyRecord(record)));
}

TEST(ToyRecord, DataThatDoesNotHoldItsFieldsIsACatchableError) {
    const Bytes whole = buildToyRecord(twins());
    const auto cut = [&](std::size_t size) { return Bytes(whole.begin(), whole.begin() + size); };
    const auto moved = [&](int field, std::uint32_t to) {
        Bytes data = whole;
        setU32(data, field, to);
        return data;
    };
    for (const Bytes& data : {Bytes(), cut(200), cut(255), cut(300), cut(433), moved(204, 6694 - 40),
                              moved(208, 0xFFFFFFF0), moved(208, 6694 - 100), moved(204, 0x7FFFFFFF)})
        EXPECT_THROW(ByteManagement::GetToyUserJson(data), FormatError) << data.size();
    EXPECT_THROW(ByteManagement::GetItemName(Bytes(335)), FormatError);
    EXPECT_EQ(ByteManagement::GetItemName(Bytes(336)), "");
}

TEST(ToyRecord, Base64urlFormNeedsMoreThanTheHeader) {
    const auto message = [](const Bytes& data) {
        try {
            ByteManagement::GetToyUserJson(ByteManagement::Bin2Base64url(data));
        } catch (const FormatError& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(message(Bytes(256)), "bytes format failed:256");
    EXPECT_EQ(message(Bytes(257)), "read");
    EXPECT_EQ(ByteManagement::GetToyUserJson(ByteManagement::Bin2Base64url(buildToyRecord(twins()))).nickname,
              "たろう");
    EXPECT_THROW(ByteManagement::GetToyUserJson(std::string_view("not*base64")), FormatError);
    EXPECT_THROW(ByteManagement::GetToyUserJson(std::string_view("A")), FormatError);
}

TEST(ToyText, DecodesPairsByTable) {
    const struct {
        Bytes bytes;
        std::string text;
    } cases[] = {
        {{4, 0x01, 4, 0x12, 0, 0x05, 4, 0x01}, "あつ"},
        {{8, 0xE0}, "Ａ"},
        {{5, 0x01, 4, 0x02}, "い"},
        {{4, 0xFF, 8, 0xFF}, "\n\n"},
        {{4, 0xC8}, " "},
        {{8, 0x01}, "\u3000"},
        {{8, 0x58, 4, 0x58}, "“「"},
        {{4, 0x01, 4}, "あ"},  // a lone last byte
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(ByteManagement::GetNuvegoMoji(bytes), text);
}

TEST(ToyText, EncodesByTheLastOccurrenceInTheTable) {
    EXPECT_EQ(ByteManagement::getNuvegoMojiBytes("あＡ?", "ja"), (Bytes{4, 0x01, 4, 0xE0, 4, 0x00}));
    // U+3000 stands twice in the Japanese table and often in the English one.
    EXPECT_EQ(ByteManagement::getNuvegoMojiBytes("\u3000", "ja"), (Bytes{4, 0x6C}));
    EXPECT_EQ(ByteManagement::getNuvegoMojiBytes("\u3000", "en"), (Bytes{8, 0xCF}));
    EXPECT_EQ(ByteManagement::getNuvegoMojiBytes("いう", "ko"), (Bytes{0x02, 0x03, 0, 0}));
}

TEST(ToyText, Base64urlConversions) {
    EXPECT_EQ(ByteManagement::Base64url2Bin("AQI"), (Bytes{1, 2}));
    EXPECT_EQ(ByteManagement::Base64url2Bin("AQI="), (Bytes{1, 2}));
    EXPECT_EQ(ByteManagement::Bin2Base64url(Bytes{0xFB, 0xFF}), "-_8");
    EXPECT_EQ(ByteManagement::listput(Bytes{1, 0xAB, 2}, 2, "-"), "01AB-02");
    EXPECT_EQ(ByteManagement::listput(Bytes{1, 0xAB, 2}, -1, " "), "01 AB 02 ");
    EXPECT_EQ(ByteManagement::listput(Bytes{1, 0xAB, 2}, 0, "-"), "01AB02");
    EXPECT_EQ(ByteManagement::StringToByteArray("07E0"), (Bytes{0x07, 0xE0}));
    EXPECT_THROW(ByteManagement::StringToByteArray("7E0"), FormatError);
}

}  // namespace
}  // namespace Rux2App
