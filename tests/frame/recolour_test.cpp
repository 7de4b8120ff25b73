/*
 * Recolours tiny pictures and compares single pixels, marker positions and pivots with what each
 * kind of recipe should give. The pictures are built from base tones, marker colours and key
 * colours, and a tone's index is also its index in the palette that replaces it. The last test
 * counts how many pictures the cache makes while results are held and after they are let go.
 */
#include "frame/view/chara/recolour.h"

#include <gtest/gtest.h>

#include "tests/frame/chara_fixture.h"
#include "toy/data/color_management.h"

namespace Rux2App::testing {
namespace {

using View::RecolourCache;
using View::RecolourRecipe;
using Kind = RecolourRecipe::Kind;

// Recolouring turns tone(i) into entry i of the recipe's palette, which is how the expected values
// below are worked out.
Color32 tone(int i) {
    return ColorManagement::basecolors()[std::size_t(i)].bytes();
}

constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kRed{255, 0, 0, 255}, kYellow{255, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color32 kDarkBlue{6, 2, 100, 255}, kOdd{12, 34, 56, 255};

/// An 8 × 2 picture: the top row's first pixels are the keys, the bottom row the pixels under test.
TexturePtr picture(std::array<Color32, 4> keys, std::vector<Color32> bottom) {
    // Row 1 is the top and row 0 the bottom. The bottom list may be shorter than the eight pixels
    // of the row.
    auto made = std::make_shared<Texture>(8, 2);
    for (int x = 0; x < 4; ++x) made->setPixel(x, 1, keys[std::size_t(x)]);
    for (int x = 4; x < 8; ++x) made->setPixel(x, 1, tone(0));
    for (int x = 0; x < int(bottom.size()); ++x) made->setPixel(x, 0, bottom[std::size_t(x)]);
    return made;
}

// The fixed colour is filled in for each version, but the dark band is switched on only from
// version 1, so version 0 leaves dark blue as it is.
RecolourRecipe recipe(Kind kind, int pver = 0, int pno = 1) {
    return {.kind = kind,
            .colours = View::palette(pver, pno),
            .darkBand = pver >= 1,
            .fixedColour = View::palette(pver, 12)[1],
            .transparent = kFixtureKey};
}

class Recolouring : public ::testing::Test {
protected:
    // Runs before each test body, and so before any tone or palette is read there.
    void SetUp() override { loadFixtureSheets(); }
};

TEST_F(Recolouring, KeysVanishMarkersTakeTheirGroundAndTonesTakeThePalette) {
    // For a base, the first key is the transparent colour and the next three name the ground under
    // red, yellow and blue. Red at pixel 1 thus becomes tone 2 and then palette[2], and its
    // position is reported as 1.
    const TexturePtr base = picture({kFixtureKey, tone(2), tone(3), tone(4)},
                                    {tone(1), kRed, kYellow, kBlue, kFixtureKey, kOdd, kDarkBlue, tone(7)});
    const View::RecolouredPart made = View::recolour(*base, recipe(Kind::Base));
    const auto palette = View::palette(0, 1);
    const Texture& out = *made.sprite->texture;
    const std::vector<Color32> expected{palette[1], palette[2], palette[3], palette[4],
                                        kClear,     kOdd,       kDarkBlue,  palette[7]};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(out.pixel(x, 0), expected[std::size_t(x)]) << "pixel " << x;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out.pixel(x, 1), kClear) << "key pixel " << x;
    EXPECT_EQ(out.pixel(5, 1), palette[0]);  // the rest of the top row is picture
    EXPECT_EQ((std::array{made.red, made.yellow, made.blue}), (std::array{1, 2, 3}));
    EXPECT_EQ(made.sprite->pivot, Vec2(0.5f, 0));
    EXPECT_EQ(made.sprite->pixelsPerUnit, 44);
    EXPECT_EQ(out.filter(), Filter::Point);

    // The second palette version paints the dark-blue band in a fixed colour.
    const View::RecolouredPart later = View::recolour(*base, recipe(Kind::Base, 1));
    EXPECT_EQ(later.sprite->texture->pixel(6, 0), View::palette(1, 12)[1]);

    // A base without markers puts every part at the first pixel.
    const View::RecolouredPart plain =
        View::recolour(*picture({kFixtureKey, tone(1), tone(1), tone(1)}, {tone(1)}), recipe(Kind::Base));
    EXPECT_EQ((std::array{plain.red, plain.yellow, plain.blue}), (std::array{0, 0, 0}));
}

TEST_F(Recolouring, PartsKeepMarkerColoursAndLoseOnlyTheBasesKey) {
    const TexturePtr part = picture({kFixtureKey, tone(2), kOdd, tone(4)}, {kRed, kFixtureKey, tone(5)});
    const View::RecolouredPart made = View::recolour(*part, recipe(Kind::Part));
    const Texture& out = *made.sprite->texture;
    EXPECT_EQ(out.pixel(0, 0), kRed);
    EXPECT_EQ(out.pixel(1, 0), kClear);
    EXPECT_EQ(out.pixel(2, 0), View::palette(0, 1)[5]);
    EXPECT_EQ(out.pixel(1, 1), View::palette(0, 1)[2]);  // a part's top row is picture
    // The third top pixel would be a key in a base; here it is plain picture, and a colour that is
    // no tone stays unchanged.
    EXPECT_EQ(out.pixel(2, 1), kOdd);
}

TEST_F(Recolouring, PetsNameTheirKeyAndTheirFacesGroundInTheTopRow) {
    // The first top pixel is the pet's own key, so kOdd vanishes wherever it appears, whatever the
    // recipe's transparent colour. The third is the ground under yellow: the marker at pixel 1
    // becomes tone 3, then palette[3].
    const TexturePtr body = picture({kOdd, tone(6), tone(3), tone(1)}, {tone(1), kYellow, kOdd});
    const View::RecolouredPart made = View::recolour(*body, recipe(Kind::Pet, 0, 2));
    const Texture& out = *made.sprite->texture;
    const auto palette = View::palette(0, 2);
    EXPECT_EQ(out.pixel(0, 1), kClear);
    EXPECT_EQ(out.pixel(1, 1), palette[6]);  // the second top pixel is no key for a pet
    EXPECT_EQ(out.pixel(2, 1), kClear);
    EXPECT_EQ(out.pixel(1, 0), palette[3]);
    EXPECT_EQ(out.pixel(2, 0), kClear);
    EXPECT_EQ(made.yellow, 1);
    EXPECT_EQ(made.sprite->pivot, Vec2(0.5f, 0));
    // Without a face marker the picture hangs from its middle.
    const View::RecolouredPart face = View::recolour(*picture({kOdd, kOdd, kOdd, kOdd}, {tone(7)}), recipe(Kind::Pet));
    EXPECT_EQ(face.sprite->pivot, Vec2(0.5f, 0.5f));
}

TEST_F(Recolouring, OnePictureInOneRecipeIsMadeOnceWhileAViewHoldsIt) {
    const TexturePtr part = picture({kFixtureKey, tone(1), tone(1), tone(1)}, {tone(1), tone(2)});
    // The count runs on across tests, so only the difference from here is compared.
    const std::size_t before = RecolourCache::made();
    auto first = RecolourCache::get(part, recipe(Kind::Part));
    EXPECT_EQ(RecolourCache::get(part, recipe(Kind::Part)).sprite, first.sprite);
    // Another palette number makes another picture. Nothing keeps this one after the comparison.
    EXPECT_NE(RecolourCache::get(part, recipe(Kind::Part, 0, 3)).sprite, first.sprite);
    EXPECT_EQ(RecolourCache::made(), before + 2);
    // Lets go of the last holder. The cache doesn't keep the picture alive by itself, so the next
    // call makes it again and the count reaches three.
    first = {};
    RecolourCache::get(part, recipe(Kind::Part));  // nobody held it any more
    EXPECT_EQ(RecolourCache::made(), before + 3);
}

}  // namespace
}  // namespace Rux2App::testing
