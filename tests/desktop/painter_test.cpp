#include <gtest/gtest.h>

#include "platform/desktop/paint/image_painter.h"

namespace engine {
namespace {

constexpr Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

// Two by two: red and green along the bottom row (row 0), blue and white above.
std::shared_ptr<Texture> quadrants(Filter filter = Filter::Point) {
    auto texture = std::make_shared<Texture>(2, 2, filter);
    texture->setPixel(0, 0, red);
    texture->setPixel(1, 0, green);
    texture->setPixel(0, 1, blue);
    texture->setPixel(1, 1, white);
    return texture;
}

DrawItem image(TexturePtr texture, Rect at, Color tint = Color::white()) {
    DrawItem item;
    item.texture = texture;
    item.source = {{0, 0}, {float(texture->width()), float(texture->height())}};
    item.transform = {{at.size().x, 0}, {0, at.size().y}, at.min};
    item.tint = tint;
    return item;
}

DrawItem text(std::string words, Rect box, TextStyle style = {}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.runs = {{std::move(words), style.color}};
    item.text.style = style;
    item.textBox = box.size();
    item.transform = {{box.size().x, 0}, {0, box.size().y}, box.min};
    return item;
}

DrawList canvas(std::vector<DrawItem> items, int width = 200, int height = 200) {
    return {width, height, Color::black(), std::move(items)};
}

int count(const ImagePainter& painter, Color32 colour) {
    int found = 0;
    for (int y = 0; y < painter.height(); ++y) {
        for (int x = 0; x < painter.width(); ++x) found += painter.pixel(x, y) == colour;
    }
    return found;
}

TEST(Painter, ImagesKeepTheirOrientationAndPointFilteringStaysSharp) {
    ImagePainter painter;
    painter.paint(canvas({image(quadrants(), {{0, 0}, {100, 100}})}));
    ASSERT_EQ(painter.width(), 200);
    // Row 0 of a texture is its bottom; the picture's y runs down.
    EXPECT_EQ(painter.pixel(10, 90), red);
    EXPECT_EQ(painter.pixel(90, 90), green);
    EXPECT_EQ(painter.pixel(10, 10), blue);
    EXPECT_EQ(painter.pixel(90, 10), white);
    // Point filtering: the seam between two texels has no blend.
    EXPECT_EQ(painter.pixel(49, 90), red);
    EXPECT_EQ(painter.pixel(50, 90), green);
    EXPECT_EQ(painter.pixel(150, 150), (Color32{0, 0, 0, 255}));
}

TEST(Painter, SmoothTexturesBlendAndMirroringFlips) {
    ImagePainter painter;
    DrawItem mirrored = image(quadrants(Filter::Smooth), {{0, 0}, {100, 100}});
    mirrored.transform = {{-100, 0}, {0, 100}, {200, 0}};
    painter.paint(canvas({mirrored}));
    EXPECT_EQ(painter.pixel(190, 90), red);
    const Color32 seam = painter.pixel(150, 90);
    EXPECT_GT(seam.r, 40);
    EXPECT_GT(seam.g, 40);
}

TEST(Painter, APictureDrawnAtOneSizeFrameAfterFrameLooksTheSameEachTimeAndFollowsItsEdits) {
    // Upside down and mirrored, from the top row of the texture only, scaled up: the first frame draws it scaled,
    // the next ones from a copy kept at that size, which an edit of the texture replaces.
    ImagePainter painter;
    auto texture = quadrants();
    DrawItem turned = image(texture, {{0, 0}, {100, 50}});
    turned.source = {{0, 1}, {2, 2}};
    turned.transform = {{-100, 0}, {0, -50}, {150.3f, 120.2f}};
    for (int frame = 0; frame < 3; ++frame) {
        painter.paint(canvas({turned}));
        EXPECT_EQ(painter.pixel(60, 100), white) << frame;
        EXPECT_EQ(painter.pixel(140, 100), blue) << frame;
        EXPECT_EQ(painter.pixel(100, 60), (Color32{0, 0, 0, 255})) << frame;
    }
    texture->setPixel(1, 1, green);
    painter.paint(canvas({turned}));
    EXPECT_EQ(painter.pixel(60, 100), green);
}

TEST(Painter, LargeStretchesAndPicturesMostlyOffScreenLookTheSameFrameAfterFrame) {
    // Too large to be worth a scaled copy: a few texels over most of the canvas, and a picture of which the canvas
    // shows a sliver. Each frame must still draw them as the first did.
    struct Case {
        Rect at;
        Vec2 bottomAt;
        Color32 bottom;
        Vec2 topAt;
        Color32 top;
    };
    for (const Case& c : {Case{{{0, 0}, {600, 600}}, {10, 590}, red, {590, 10}, white},
                          Case{{{-1100, 0}, {100, 600}}, {20, 590}, green, {80, 10}, white}}) {
        ImagePainter painter;
        const DrawItem drawn = image(quadrants(), c.at);
        for (int frame = 0; frame < 3; ++frame) {
            painter.paint(canvas({drawn}, 700, 700));
            EXPECT_EQ(painter.pixel(int(c.bottomAt.x), int(c.bottomAt.y)), c.bottom) << frame;
            EXPECT_EQ(painter.pixel(int(c.topAt.x), int(c.topAt.y)), c.top) << frame;
            EXPECT_EQ(painter.pixel(650, 650), (Color32{0, 0, 0, 255})) << frame;
        }
    }
}

TEST(Painter, SeeThroughPixelsBlendByTheirAlpha) {
    ImagePainter painter;
    auto texture = std::make_shared<Texture>(1, 1, Filter::Point);
    texture->setPixel(0, 0, {255, 255, 255, 128});
    painter.paint(canvas({image(texture, {{0, 0}, {100, 100}}, Color{1, 0, 0, 1})}));
    const Color32 blended = painter.pixel(50, 50);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_EQ(blended.g, 0);
}

TEST(Painter, TintMultipliesAndAnEditedTextureIsPaintedAnew) {
    ImagePainter painter;
    auto texture = quadrants();
    painter.paint(canvas({image(texture, {{0, 0}, {100, 100}}, Color{1, 0.5f, 0, 1})}));
    EXPECT_EQ(painter.pixel(90, 10), (Color32{255, 128, 0, 255}));
    painter.paint(canvas({image(texture, {{0, 0}, {100, 100}})}));
    EXPECT_EQ(painter.pixel(90, 10), white);
    texture->setPixel(1, 1, red);
    painter.paint(canvas({image(texture, {{0, 0}, {100, 100}})}));
    EXPECT_EQ(painter.pixel(90, 10), red);
}

TEST(Painter, ClipsLimitWhatFollowsUntilPopped) {
    ImagePainter painter;
    auto solid = std::make_shared<Texture>(1, 1);
    solid->setPixel(0, 0, white);
    DrawItem clip;
    clip.kind = DrawItem::Kind::PushClip;
    clip.transform = {{50, 0}, {0, 50}, {0, 0}};
    DrawItem pop;
    pop.kind = DrawItem::Kind::PopClip;
    painter.paint(canvas({clip, image(solid, {{0, 0}, {100, 100}}), pop, image(solid, {{150, 150}, {200, 200}})}));
    EXPECT_EQ(painter.pixel(25, 25), white);
    EXPECT_EQ(painter.pixel(75, 75), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(painter.pixel(175, 175), white);
}

TEST(Painter, FontsCoverEveryScriptTheAppWrites) {
    ImagePainter painter;
    for (const char* words : {"Hello", "ひらがな カタカナ 漢字", "ＮＵＶＬＥＴ", "→↑", "┌─┐", "♥", "😀", "Ünïcödé"}) {
        EXPECT_TRUE(painter.canShow(words)) << words;
    }
    EXPECT_FALSE(painter.canShow("\uE000"));
}

TEST(Painter, WrappedTextGrowsDownAndKeepsInsideTheWidth) {
    ImagePainter painter;
    TextBlock block;
    block.runs = {{"the quick brown fox jumps over the lazy dog", Color::white()}};
    const Vec2 single = painter.measure(block);
    block.wrapWidth = 200;
    const Vec2 wrapped = painter.measure(block);
    EXPECT_LE(wrapped.x, 200);
    EXPECT_GE(wrapped.y, 2.5f * single.y);
    block.lineSpacing = 2;
    EXPECT_GT(painter.measure(block).y, 1.5f * wrapped.y);
}

TEST(Painter, FullWidthLatinWordsWrapWhole) {
    ImagePainter painter;
    const auto width = [&](const char* text, float wrap = 0) {
        TextBlock block;
        block.runs = {{text, Color::white()}};
        block.wrapWidth = wrap;
        return painter.measure(block);
    };
    // Room for all but the last letter: the second word moves down whole, so the widest line is the first word.
    const float all = width("ＢＥＲＲＹ　ＣＡＫＥ").x, first = width("ＢＥＲＲＹ").x;
    const Vec2 wrapped = width("ＢＥＲＲＹ　ＣＡＫＥ", all - 2);
    EXPECT_NEAR(wrapped.x, first, 2);
    EXPECT_GT(wrapped.y, 1.5f * width("ＢＥＲＲＹ").y);
}

TEST(Painter, TextShowsInItsColoursWithAnOutlineAndIsAligned) {
    ImagePainter painter;
    TextStyle style{.size = 40, .bold = true, .color = Color::white(), .outline = 3, .outlineColor = Color::red()};
    DrawItem left = text("ＡＢ♥", {{0, 0}, {200, 100}}, style);
    left.text.horizontal = Align::Start;
    painter.paint(canvas({left}));
    EXPECT_GT(count(painter, white), 30);
    EXPECT_GT(count(painter, red), 30);
    int rightmost = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (painter.pixel(x, y) == white) rightmost = std::max(rightmost, x);
        }
    }
    EXPECT_LT(rightmost, 150);

    // Colour pictures keep their colours, outline or not.
    painter.paint(canvas({text("🎁", {{0, 0}, {200, 100}}, style)}));
    int coloured = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color32 c = painter.pixel(x, y);
            coloured += c.r > 150 && c.g > 100 && c.b < 100;
        }
    }
    EXPECT_GT(coloured, 50);
}

}  // namespace
}  // namespace engine
