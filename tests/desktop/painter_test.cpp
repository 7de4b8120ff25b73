#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/draw/draw_writer.h"
#include "engine/ui/geometry.h"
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

TEST(Painter, SlicedPicturesShowNoBackdropBetweenTheirPiecesAtAnyScale) {
    // The scales of a 1024-high canvas on the common screens, and a few odder ones. Every picture is drawn twice, once
    // scaled on the spot and once from the copies kept at its pieces' sizes. Inside, only the picture's own white may
    // show, not even a blend with the backdrop.
    auto solid = std::make_shared<Texture>(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) solid->setPixel(x, y, white);
    for (const float scale : {720 / 1024.f, 768 / 1024.f, 1080 / 1024.f, 1440 / 1024.f, 0.377f, 1.73f}) {
        DrawList list{1000, 700, Color{1, 0, 1, 1}, {}};
        std::vector<Rect> placed;
        {
            DrawWriter out(list);
            const Affine toScreen{{scale, 0}, {0, -scale}, {0, 700}};
            for (int i = 0; i < 12; ++i) {
                const Vec2 at{13.37f + float(i % 4) * 141.3f, 11.1f + float(i / 4) * 157.7f};
                const Rect target{at, at + Vec2{97.3f + float(i) * 3.1f, 61.7f + float(i) * 4.3f}};
                std::array<geometry::Slice, 9> slices;
                const int count = geometry::nineSlice({{0, 0}, {24, 24}}, Edges::all(7.f), target, 0.9f, slices);
                for (int piece = 0; piece < count; ++piece)
                    out.image(toScreen, slices[std::size_t(piece)].target, solid, slices[std::size_t(piece)].source,
                              Color::white());
                placed.push_back(toScreen.bounds(target));
            }
        }
        ImagePainter painter;
        for (int frame = 0; frame < 2; ++frame) {
            painter.paint(list);
            int stains = 0;
            for (const Rect& box : placed)
                for (int y = std::max(int(std::ceil(box.min.y)) + 1, 0); y < std::min(int(box.max.y) - 1, 700); ++y)
                    for (int x = std::max(int(std::ceil(box.min.x)) + 1, 0); x < std::min(int(box.max.x) - 1, 1000);
                         ++x)
                        stains += painter.pixel(x, y) != white;
            EXPECT_EQ(stains, 0) << "scale " << scale << ", frame " << frame;
        }
    }
}

TEST(Painter, APicturePaintedInBandsIsThePictureOneThreadPaints) {
    // Everything the painter draws in bands, each thing across the bands' edges: pixel art and smooth pictures scaled
    // to odd sizes, mirrored, see-through, clipped upright and turned, and text with a colour picture.
    std::uint32_t seed = 7;
    const auto noise = [&](int width, int height, Filter filter) {
        auto texture = std::make_shared<Texture>(width, height, filter);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                seed = seed * 1664525u + 1013904223u;
                texture->setPixel(x, y,
                                  {std::uint8_t(seed >> 24), std::uint8_t(seed >> 16), std::uint8_t(seed >> 8),
                                   std::uint8_t(x % 5 == 0 ? 0 : 255 - (seed & 63))});
            }
        return texture;
    };
    const auto art = noise(13, 17, Filter::Point), smooth = noise(29, 23, Filter::Smooth);
    std::vector<DrawItem> items;
    for (int i = 0; i < 24; ++i) {
        const float x = -30.3f + float(i % 6) * 123.7f, y = -20.6f + float(i / 6) * 181.9f;
        DrawItem sprite =
            image(i % 2 ? art : smooth, {{x, y}, {x + 157.3f, y + 211.7f}}, Color{1, 0.8f, 0.9f, i % 3 ? 1.f : 0.6f});
        if (i % 4 == 1) sprite.transform = {{-157.3f, 0}, {0, 211.7f}, {x + 157.3f, y}};
        items.push_back(sprite);
    }
    DrawItem clip;
    clip.kind = DrawItem::Kind::PushClip;
    clip.transform = {{310.5f, 0}, {0, 250.25f}, {40.25f, 150.75f}};
    DrawItem turnedClip = clip;
    turnedClip.transform = Affine::place({350, 320}, 20, {1, 1}) * Affine{{300, 0}, {0, 200}, {0, 0}};
    DrawItem pop;
    pop.kind = DrawItem::Kind::PopClip;
    // Outlined text keeps its frame whole, and so stays out of this one.
    const TextStyle style{.size = 46, .bold = true, .color = Color::red()};
    for (const DrawItem& limit : {clip, turnedClip}) {
        items.push_back(limit);
        items.push_back(image(smooth, {{0, 80}, {700, 520}}, Color{1, 1, 1, 0.7f}));
        items.push_back(text("Across the 🎁 bands", {{20, 170}, {680, 240}}, style));
        items.push_back(pop);
    }
    items.push_back(text("ひらがな ＡＢ ♥", {{10.5f, 380.3f}, {600.5f, 420.7f}}, style));

    // And with a turned picture across where two bands would meet.
    std::vector<DrawItem> withTurned = items;
    withTurned.push_back(image(smooth, {{0, 0}, {157.3f, 211.7f}}));
    withTurned.back().transform = Affine::place({410, 80}, 33, {1, 1}) * withTurned.back().transform;

    ImagePainter single(1), banded(8);
    for (const auto& drawn : {items, withTurned})
        for (int frame = 0; frame < 3; ++frame) {
            single.paint(canvas(drawn, 700, 700));
            banded.paint(canvas(drawn, 700, 700));
            int differ = 0;
            for (int y = 0; y < 700; ++y)
                for (int x = 0; x < 700; ++x) differ += single.pixel(x, y) != banded.pixel(x, y);
            EXPECT_EQ(differ, 0) << drawn.size() << " items, frame " << frame;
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

// A prompt that swells and shrinks frame by frame is drawn from pictures of it, made at a few sizes; each frame must
// still look as its glyphs would at that size, but for smoothing and for where the glyphs' own rounding puts them, less
// than a pixel away. Text that keeps its size stays its glyphs, which come out a shade apart from one paint to the
// next.
TEST(Painter, TextThatChangesSizeLooksAsItsGlyphsDoAtEachSize) {
    const TextStyle style{
        .size = 50, .bold = true, .color = Color::white(), .outline = 4, .outlineColor = Color::red()};
    const auto frame = [&](float scale) {
        DrawItem prompt = text("👆 Tap to start", {{0, 0}, {400, 80}}, style);
        prompt.transform = Affine{{400 * scale, 0}, {0, 80 * scale}, {30.3f, 20.6f}};
        return canvas({prompt, text("Still", {{20, 150}, {200, 190}}, style)}, 500, 200);
    };
    const auto apart = [](Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    ImagePainter moving;
    for (int i = 0; i <= 12; ++i) {
        const DrawList list = frame(0.7f + 0.01f * float(i));
        moving.paint(list);
        ImagePainter glyphs;
        glyphs.paint(list);
        int unlike = 0, stillUnlike = 0;
        long inkMoving = 0, inkGlyphs = 0;
        for (int y = 1; y < 199; ++y)
            for (int x = 1; x < 499; ++x) {
                const Color32 shown = moving.pixel(x, y), drawn = glyphs.pixel(x, y);
                if (y >= 140) {
                    stillUnlike += apart(shown, drawn) > 12;
                    continue;
                }
                int nearest = 255;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        nearest = std::min(nearest, apart(shown, glyphs.pixel(x + dx, y + dy)));
                unlike += nearest >= 128;
                inkMoving += shown.r + shown.g + shown.b;
                inkGlyphs += drawn.r + drawn.g + drawn.b;
            }
        EXPECT_EQ(stillUnlike, 0) << "frame " << i;
        EXPECT_EQ(unlike, 0) << "frame " << i;
        EXPECT_NEAR(double(inkMoving), double(inkGlyphs), 0.03 * double(inkGlyphs)) << "frame " << i;
    }

    // A screen that takes a new size scales all its text at once, which is no motion: it stays its glyphs.
    DrawList resized = frame(0.75f);
    resized.width = 520;
    moving.paint(resized);
    ImagePainter glyphs;
    glyphs.paint(resized);
    int unlike = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 520; ++x) unlike += apart(moving.pixel(x, y), glyphs.pixel(x, y)) > 12;
    EXPECT_EQ(unlike, 0);
}

// Channels' largest difference between two pictures of one size.
int worstDifference(const ImagePainter& a, const ImagePainter& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color32 p = a.pixel(x, y), q = b.pixel(x, y);
            worst =
                std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
    return worst;
}

TEST(Painter, AStripTooLargeToKeepScaledIsPaintedFromPiecesAsTheWholeStripScaledThere) {
    // A long, smooth, see-through strip of which the canvas shows a part, gliding by frame after frame: from its second
    // frame at one size on, it is painted from pieces scaled once. Each frame must show the strip as it is scaled whole
    // on the spot, but for the last bit of Qt's fixed-point steps along a row; a place between pixels lands on the
    // nearest whole pixel, as a copy kept whole does, so that the pieces serve every frame. A picture painted on its
    // own, long after the last, is the strip scaled on the spot.
    std::uint32_t seed = 11;
    auto strip = std::make_shared<Texture>(400, 60, Filter::Smooth);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 400; ++x) {
            seed = seed * 1664525u + 1013904223u;
            strip->setPixel(x, y,
                            {std::uint8_t(seed >> 24), std::uint8_t(seed >> 16), std::uint8_t(seed >> 8),
                             std::uint8_t(x % 7 == 0 ? 0 : 255 - (seed & 63))});
        }
    const auto at = [&](float x, std::int64_t frame) {
        DrawItem drawn = image(strip, {{x, 37}, {x + 1170, 37 + 135}}, Color{1, 1, 1, 0.8f});
        return DrawList{900, 400, Color{1, 0, 1, 1}, {drawn}, frame};
    };
    ImagePainter pieces;
    std::int64_t frame = 1;
    pieces.paint(at(-710, frame));
    for (const float x : {-710.f, -700.f, -690.4f, -43.f, 13.f, 12.6f}) {
        pieces.paint(at(x, ++frame));
        ImagePainter whole;
        whole.paint(at(std::round(x), 1));
        EXPECT_LE(worstDifference(pieces, whole), 3) << "at " << x;
    }
    pieces.paint(at(-690.4f, frame + 100));
    ImagePainter whole;
    whole.paint(at(-690.4f, 1));
    EXPECT_EQ(worstDifference(pieces, whole), 0) << "on its own";
}

TEST(Painter, TwoStripsSideBySideGlidingBetweenPixelsMeetWithNoGapFrameAfterFrame) {
    // Pieces side by side round their edges anew as they glide, so each strip comes out a pixel wider or narrower from
    // one frame to the next, and is joined to its neighbour only while both are drawn: its scaled pieces must still
    // fill it to its edge, and follow the whole strip scaled there.
    auto strip = std::make_shared<Texture>(400, 60, Filter::Smooth);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 400; ++x)
            strip->setPixel(x, y, {std::uint8_t(x * 255 / 399), std::uint8_t(y * 4), 120, 255});
    constexpr float width = 585.3f, top = 37.4f, bottom = 172.6f;
    const auto at = [&](float x, bool both, std::int64_t frame) {
        std::vector<DrawItem> items{image(strip, {{x, top}, {x + width, bottom}})};
        if (both) items.push_back(image(strip, {{x + width, top}, {x + 2 * width, bottom}}));
        return DrawList{900, 400, Color{1, 0, 1, 1}, std::move(items), frame};
    };
    const Color32 backdrop{255, 0, 255, 255};
    ImagePainter pieces;
    std::int64_t frame = 0;
    for (const float x : {-300.2f, -300.2f, -299.7f, -299.1f, -298.6f, -298.05f, -297.5f, -296.9f})
        for (const bool both : {true, true, false, true}) {
            pieces.paint(at(x, both, ++frame));
            ImagePainter whole;
            whole.paint(at(x, both, 0));
            // Inside the strips' edges, which a lone strip puts between pixels; the seam between two on whole pixels.
            const int right = int(std::floor(x + (both ? 2 : 1) * width)) - 2;
            int worst = 0, gaps = 0;
            for (int y = int(std::ceil(top)) + 1; y < int(std::floor(bottom)) - 1; ++y)
                for (int column = 0; column <= right; ++column) {
                    const Color32 p = pieces.pixel(column, y), q = whole.pixel(column, y);
                    worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                }
            for (int y = int(std::lround(top)); both && y < int(std::lround(bottom)); ++y)
                for (int column = 0; column < int(std::lround(x + 2 * width)); ++column)
                    gaps += pieces.pixel(column, y) == backdrop;
            EXPECT_LE(worst, 3) << "at " << x << (both ? ", both strips" : ", one strip");
            EXPECT_EQ(gaps, 0) << "at " << x;
        }
}

TEST(Painter, PixelArtScaledOnTheSpotIsWhatQtDrawsOnTheWholeCanvas) {
    // Pixel art at a new size is drawn on a picture of its own and copied from there, so that a band's edge may cut it:
    // sprites across the bands and the canvas's edges, opaque and see-through, must each come out as Qt draws them
    // on the whole canvas.
    ImagePainter banded(8);
    std::uint32_t seed = 5;
    auto art = std::make_shared<Texture>(13, 17);
    QImage reference(13, 17, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 13; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const Color32 pixel{std::uint8_t(seed >> 24), std::uint8_t(seed >> 16), std::uint8_t(seed >> 8),
                                std::uint8_t(x % 4 == 0 ? 0 : 255)};
            art->setPixel(x, y, pixel);
            // Rows run down in Qt's pictures, up in textures.
            reference.setPixel(x, 16 - y, pixel.a ? qRgba(pixel.r, pixel.g, pixel.b, 255) : 0);
        }
    QImage expected(700, 700, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    QPainter qt(&expected);
    std::vector<DrawItem> items;
    for (int i = 0; i < 20; ++i) {
        // Each at a size of its own: one drawn twice at a size in a frame is copied from one scaling.
        const float x = -30.3f + float(i % 5) * 151.7f, y = -20.6f + float(i / 5) * 183.3f;
        const float opacity = i % 3 ? 1.f : 0.6f;
        const Rect place{{x, y}, {x + 157.3f + float(i) * 1.3f, y + 211.7f}};
        items.push_back(image(art, place, Color{1, 1, 1, opacity}));
        qt.setOpacity(opacity);
        qt.drawImage(QRectF(x, y, place.size().x, place.size().y), reference, QRectF(0, 0, 13, 17));
    }
    qt.end();
    banded.paint(canvas(items, 700, 700));
    int differ = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 700; ++x) {
            const QRgb want = expected.pixel(x, y);
            const Color32 got = banded.pixel(x, y);
            differ += got.r != qRed(want) || got.g != qGreen(want) || got.b != qBlue(want);
        }
    EXPECT_EQ(differ, 0);
}

TEST(Painter, ACopyPartlyUnderOpaquePicturesShowsAllTheyLeave) {
    // What opaque pictures painted later cover along a copy's edges is left out of it: every pixel they leave must
    // still be the copy's own, from the right place in it.
    std::uint32_t seed = 3;
    auto noise = std::make_shared<Texture>(120, 90);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise->setPixel(x, y, {std::uint8_t(seed >> 24), std::uint8_t(seed >> 16), std::uint8_t(seed >> 8), 255});
        }
    auto wall = std::make_shared<Texture>(1, 1);
    wall->setPixel(0, 0, blue);
    const QRect copy(40, 30, 120, 90);
    struct Case {
        const char* name;
        std::vector<QRect> walls;
    };
    for (const Case& c : {
             Case{"its top", {{20, 10, 200, 50}}},
             Case{"its bottom", {{0, 100, 300, 40}}},
             Case{"its left", {{30, 0, 40, 200}}},
             Case{"its right", {{150, 20, 30, 120}}},
             Case{"top and left, then bottom", {{0, 0, 300, 40}, {0, 0, 60, 300}, {0, 110, 300, 40}}},
             Case{"two walls side by side over its top", {{30, 20, 80, 30}, {110, 20, 80, 30}}},
             Case{"a wall inside it", {{70, 60, 30, 20}}},
             Case{"all of it", {{0, 0, 300, 200}}},
         }) {
        std::vector<DrawItem> items{image(
            noise, Rect{{float(copy.x()), float(copy.y())}, {float(copy.right() + 1), float(copy.bottom() + 1)}})};
        for (const QRect& at : c.walls)
            items.push_back(
                image(wall, {{float(at.x()), float(at.y())}, {float(at.right() + 1), float(at.bottom() + 1)}}));
        ImagePainter painter(8);
        painter.paint(canvas(items, 300, 200));
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) {
                const bool walled =
                    std::any_of(c.walls.begin(), c.walls.end(), [&](const QRect& at) { return at.contains(x, y); });
                const Color32 want = walled                ? blue
                                     : copy.contains(x, y) ? noise->pixel(x - copy.x(), 89 - (y - copy.y()))
                                                           : Color32{0, 0, 0, 255};
                wrong += !(painter.pixel(x, y) == want);
            }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(Painter, WhatAnOpaquePictureHidesIsLeftUnpaintedAndAllElseShows) {
    // A smooth picture beneath an opaque wall, painted in bands: it may be left out only where the wall covers every
    // pixel it would touch.
    auto wall = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) wall->setPixel(x, y, blue);
    DrawItem clip;
    clip.kind = DrawItem::Kind::PushClip;
    clip.transform = {{200, 0}, {0, 400}, {0, 0}};
    DrawItem pop;
    pop.kind = DrawItem::Kind::PopClip;
    const DrawItem front = image(wall, {{100, 100}, {300.4f, 300}});
    const DrawItem beneath = image(quadrants(Filter::Smooth), {{120, 120}, {280, 280}});
    DrawItem seeThrough = front;
    seeThrough.tint.a = 0.99f;
    struct Case {
        const char* name;
        std::vector<DrawItem> with, without;
        bool shows;
    };
    const DrawItem past = image(quadrants(Filter::Smooth), {{120, 120}, {300.7f, 280}});
    for (const Case& c : {
             Case{"wholly under the wall", {beneath, front}, {front}, false},
             Case{"a pixel past its edge", {past, front}, {front}, true},
             Case{"under a see-through wall", {beneath, seeThrough}, {seeThrough}, true},
             Case{"under a wall cut by a clip", {beneath, clip, front, pop}, {clip, front, pop}, true},
             Case{"over the wall", {front, beneath}, {front}, true},
         }) {
        ImagePainter with(8), without(8);
        with.paint(canvas(c.with, 400, 400));
        without.paint(canvas(c.without, 400, 400));
        EXPECT_EQ(worstDifference(with, without) > 0, c.shows) << c.name;
    }
}

}  // namespace
}  // namespace engine
