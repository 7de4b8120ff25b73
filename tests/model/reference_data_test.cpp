#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frame/model/format_error.h"
#include "toy/data/chara_management.h"
#include "toy/data/color_management.h"
#include "toy/data/gene_management.h"

namespace Rux2App {
namespace {

using engine::Color;

Color rgb(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

TEST(Colours, ToyColourRoundsHalfToEven) {
    const struct {
        Color colour;
        std::uint16_t toy;
    } cases[] = {{rgb(255, 255, 255), 0xFFFF}, {rgb(0, 0, 0), 0x0000},    {rgb(0, 255, 0), 0x07E0},
                 {rgb(27, 27, 27), 0x10C2},    {rgb(11, 11, 11), 0x0040}, {rgb(239, 239, 219), 0xD77D}};
    for (const auto& [colour, toy] : cases) EXPECT_EQ(ColorManagement::color24To16bit(colour), toy);
    EXPECT_EQ(ColorManagement::padzero("101", 5), "00101");
    EXPECT_EQ(ColorManagement::padzero("101101", 5), "101101");
}

TEST(Colours, PaletteRowsFallBackToTheFirst) {
    Entity_ColorPallete sheet{.sheets = {{.name = "palettes"}}};
    for (int i = 0; i < 40; ++i) {
        Entity_ColorPallete::Param row;
        for (int c = 0; c < 8; ++c) row.colors[c] = fmt::format("#{:02X}{:02X}{:02X}", i, c, 0x80);
        sheet.sheets[0].list.push_back(row);
    }
    sheet.sheets[0].list[17].colors[2] = "";
    sheet.sheets[0].list[3].colors[5] = "";
    ColorManagement::init(sheet);
    EXPECT_EQ(ColorManagement::GetColorPallet(2, 7)[0], rgb(39, 0, 0x80));
    EXPECT_EQ(ColorManagement::GetColorPallet(2, 8)[0], rgb(0, 0, 0x80));
    EXPECT_EQ(ColorManagement::GetColorPallet(0, -1)[0], rgb(0, 0, 0x80));  // another user's odd numbers
    EXPECT_EQ(ColorManagement::GetColorPallet(-3, 5)[0], rgb(0, 0, 0x80));
    EXPECT_EQ(ColorManagement::GetColorPallet(1, 1)[2], rgb(1, 2, 0x80));  // row 17 borrows from row 1
    EXPECT_EQ(ColorManagement::GetColorPallet(0, 3)[5], Color::white());

    const ColorManagement::Palette palette = ColorManagement::GetColorPallet(0, 9);
    EXPECT_EQ(ColorManagement::GetNewColor(palette, rgb(144, 144, 125)), palette[3]);
    EXPECT_EQ(ColorManagement::GetNewColor(palette, rgb(144, 144, 126)), rgb(144, 144, 126));

    // Each start-up rebuilds from empty.
    sheet.sheets[0].list.resize(2);
    ColorManagement::init(sheet);
    EXPECT_EQ(ColorManagement::mclist().size(), 2u);
    for (const char* bad : {"#12345", "#GG0000", "red"}) {
        sheet.sheets[0].list[0].colors[0] = bad;
        EXPECT_THROW(ColorManagement::init(sheet), FormatError) << bad;
    }
    EXPECT_THROW(ColorManagement::init({}), FormatError);
}

struct CharaSheets : testing::Test {
    static Entity_CharaInfo::Param part(int id, int geneid, double headcolor = 0, std::string colors = "3,7") {
        return {.id = double(id),
                .sex = 1,
                .headcolor = headcolor,
                .acchead = 1,
                .bodyindex = 1,
                .geneid = double(geneid),
                .colors = std::move(colors)};
    }

    void SetUp() override {
        Entity_CharaInfo info{
            .sheets = {{.name = "nv16", .list = {part(12, 0)}},
                       {.name = "nv18",
                        .list = {part(12, 0, 1), part(20, 110), part(21, 120), part(22, 2), part(23, 0, 0, "5")}}}};
        ToyVerInfo versions{.rux2ver = 30,
                            .ruxlabel = "old",
                            .rux2label = "new",
                            .rux2infos = {{.label = "small", .verCodes = {31}, .limitCid = 10},
                                          {.label = "byToy", .verCodes = {}, .tidCode = 0, .limitCid = 99},
                                          {.label = "wide", .verCodes = {31}, .tidCode = 4, .limitCid = 99}}};
        Entity_LineCharas line{.sheets = {{.list = {{.linecid = 5, .toyver = 31, .charaid = 12}}}}};
        CharaManagement::init(info, {.sheets = {{.list = {{.FileName = "nv18_ac00002"}}}}}, versions, line);
    }
};

TEST_F(CharaSheets, LookupsByVersionAndPart) {
    EXPECT_EQ(CharaManagement::GetCharaLabel(29), "old");
    EXPECT_EQ(CharaManagement::GetCharaLabel(30), "new");
    EXPECT_EQ(CharaManagement::GetAssetLabel(31, 0, 12), "wide");  // "small" holds parts up to 10 only
    EXPECT_EQ(CharaManagement::GetAssetLabel(32, 4, 12), "wide");
    EXPECT_EQ(CharaManagement::GetAssetLabel(32, 0, 12), "new");  // a toy code of 0 never matches
    EXPECT_TRUE(CharaManagement::CheckBackBody(29, 12));
    EXPECT_FALSE(CharaManagement::CheckBackBody(29, 20));
    EXPECT_TRUE(CharaManagement::CheckBackBody(30, 20));
    EXPECT_EQ(CharaManagement::getHeadColorId(30, 12), 1);
    EXPECT_EQ(CharaManagement::getHeadColorId(29, 12), 0);
    EXPECT_EQ(CharaManagement::GetPureColors(30, 12), (std::vector{3, 7, 7}));
    EXPECT_EQ(CharaManagement::GetPureColors(29, 12), (std::vector{3, 3, 7}));
    EXPECT_EQ(CharaManagement::GetPureColors(30, 23), (std::vector{0, 0, 0}));
    EXPECT_EQ(CharaManagement::GetPureChara(23)->colors, (std::vector{0, 0, 0}));
    EXPECT_EQ(CharaManagement::GetPureChara(23)->sex, 1);
    EXPECT_EQ(CharaManagement::getAccesoryType("nv18_ac00002"), 2);
    EXPECT_EQ(CharaManagement::getAccesoryType("nv18_ac00003"), 1);
    ASSERT_TRUE(CharaManagement::getLineCharaInfo(5));
    EXPECT_EQ(CharaManagement::getLineCharaInfo(5)->charaid, 12);
    EXPECT_FALSE(CharaManagement::getLineCharaInfo(6));
}

TEST_F(CharaSheets, SpecialFormsByGeneClassAndPosition) {
    EXPECT_EQ(CharaManagement::GetSpCharaId(30, 0, {20, 1, 1, 1}), 0);  // class 110 counts at the head only
    EXPECT_EQ(CharaManagement::GetSpCharaId(30, 0, {1, 1, 20, 1}), 20);
    EXPECT_EQ(CharaManagement::GetSpCharaId(30, 0, {21, 1, 20, 1}), 20);  // the later position wins
    EXPECT_EQ(CharaManagement::GetSpCharaId(30, 0, {21, 1, 1, 1}), 21);
}

TEST_F(CharaSheets, AccessoryAnchorFromItsFrameLines) {
    std::vector<std::string> lines(260, "x,y,0,0");
    lines[91] = "f,1,0,0";
    lines[92] = "body,1,50,60";
    lines[93] = "head,1,10,20";
    lines[95] = "acc,1,13,25";
    EXPECT_EQ(CharaManagement::getAccesoryPoint(30, "nv18_ac00003", 2, 12, 12, lines), engine::Vec2(3, -5));
    EXPECT_EQ(CharaManagement::getAccesoryPoint(30, "nv18_ac00003", 2, 12, 99, lines), engine::Vec2(0, 0));
    lines[95] = "acc,1,13";
    EXPECT_THROW(CharaManagement::getAccesoryPoint(30, "nv18_ac00003", 2, 12, 12, lines), FormatError);
    EXPECT_THROW(CharaManagement::getAccesoryPoint(30, "nv18_ac00003", 60, 12, 12, lines), FormatError);
}

TEST(CharaSheetsInit, AKeyTwiceIsAnErrorOfTheSheets) {
    Entity_CharaInfo info{.sheets = {{.name = "nv18", .list = {{.id = 12}, {.id = 12}}}}};
    EXPECT_THROW(CharaManagement::init(info, {}, {}, {}), FormatError);
}

TEST(Genes, PatternsAndDraws) {
    std::array<int, 8> genes{};
    EXPECT_EQ(GeneManagement::getChildGene(9, genes), 8);
    EXPECT_EQ(genes, (std::array{8, 1, 10, 3, 12, 13, 14, 15}));
    const struct {
        int pattern, draw, index;
        std::array<int, 8> genes;
    } draws[] = {{0, 37, 1, {8, 9, 2, 3, 0, 1, 10, 11}},
                 {15, 50, 2, {0, 9, 10, 3, 12, 1, 6, 11}},
                 {0, 81, 3, {8, 9, 2, 3, 4, 1, 10, 11}},
                 {-4, 92, 3, {8, 9, 2, 3, 0, 1, 14, 11}}};
    for (const auto& [pattern, draw, index, expected] : draws) {
        EXPECT_EQ(GeneManagement::childGeneForDraw(pattern, draw, genes), index) << draw;
        EXPECT_EQ(genes, expected) << draw;
    }
    for (const auto& [parent, draw, child] : {std::array{1, 30, 1}, {1, 31, 0}, {0, 0, 0}, {0, 99, 1}, {2, 5, 1}})
        EXPECT_EQ(GeneManagement::childSexForDraw(parent, draw), child) << parent << " " << draw;
}

}  // namespace
}  // namespace Rux2App
