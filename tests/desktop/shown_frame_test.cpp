/*
 * Checks which parts of a window are painted again when one draw list follows another. ShownFrame
 * compares the list it is given with the one it took before, answers with the pixel boxes that
 * differ, and keeps the new list for the next call, so the order of calls matters. The fixture
 * takes a first frame in its constructor; its tests then change that frame and take again, with a
 * fixed text measure that keeps the numbers predictable. The last test paints for real and
 * compares pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <limits>

#include "platform/desktop/paint/scene_painter.h"
#include "platform/desktop/shown_frame.h"
#include "platform/desktop/window_painter.h"
#include "qt_support.h"

namespace engine {
namespace {

/// Measures every text as the size it is told, as a painter whose lines overflow their box would.
class FixedMeasure final : public Painter {
public:
    Vec2 size{10, 10};

    void paint(const DrawList&) override {}
    Vec2 measure(const TextBlock&) const override { return size; }
    bool canShow(const std::string&) const override { return true; }
};

// The transform carries the unit square onto the rectangle: its columns are the width and the
// height, its origin the top left corner. For {{100, 100}, {120, 120}} that is (20, 0), (0, 20)
// and (100, 100), so a test moves a piece by changing the origin alone.
DrawItem image(const TexturePtr& texture, Rect at) {
    DrawItem item;
    item.texture = texture;
    item.source = {{0, 0}, {1, 1}};
    item.transform = {{at.size().x, 0}, {0, at.size().y}, at.min};
    return item;
}

DrawItem text(const std::string& words, Rect at) {
    DrawItem item = image(nullptr, at);
    item.kind = DrawItem::Kind::Text;
    item.text.runs = {{words, Color::black()}};
    item.textBox = at.size();
    return item;
}

class ShownFrameTest : public ::testing::Test {
protected:
    // With no earlier frame to compare with, the first take answers with the whole list. It also
    // sets the baseline against which each test's first change is measured.
    ShownFrameTest() {
        frame.items = {image(backdrop, {{0, 0}, {400, 300}}), image(sprite, {{100, 100}, {120, 120}}),
                       text("Hi", {{300, 200}, {340, 220}})};
        EXPECT_EQ(take(), std::vector<QRect>{QRect(0, 0, 400, 300)});
    }
    std::vector<QRect> take() { return shown.take(frame, measure); }

    std::shared_ptr<Texture> backdrop = std::make_shared<Texture>(1, 1), sprite = std::make_shared<Texture>(1, 1);
    DrawList frame{400, 300, Color::black(), {}};
    FixedMeasure measure;
    ShownFrame shown;
};

TEST_F(ShownFrameTest, AFrameLikeTheLastChangesNothingAndAPieceThatMovesOnlyWhereItWasAndIs) {
    EXPECT_TRUE(take().empty());
    // The sprite covered 100 to 120 across and now covers 110 to 130; together that is 100 to 130,
    // and 2 more on each side gives the corners 98 and 132.
    frame.items[1].transform.origin = {110, 100};
    // From where it was to where it is, and the pixel or two that smoothing reaches past its edges.
    EXPECT_EQ(take(), std::vector<QRect>{QRect(QPoint(98, 98), QPoint(132, 122))});
    EXPECT_TRUE(take().empty());
}

TEST_F(ShownFrameTest, PixelsDrawnAnewInTheSameTextureCountAsAChange) {
    // The list still holds the same texture pointer, so comparing items by pointer alone would
    // miss this.
    sprite->setPixel(0, 0, {255, 0, 0, 255});
    EXPECT_EQ(take(), std::vector<QRect>{QRect(QPoint(98, 98), QPoint(122, 122))});
}

TEST_F(ShownFrameTest, TextReachesAsFarAsItsLinesOverflowItsBox) {
    measure.size = {100, 10};
    frame.items[2].text.runs[0].text = "Hello there";
    const std::vector<QRect> boxes = take();
    ASSERT_EQ(boxes.size(), 1u);
    // Centred lines 100 wide in a box 40 wide run 60 past either side, as far as the list goes.
    EXPECT_LE(boxes[0].left(), 300 - 60);
    // A QRect's right() is the last column inside it, so 399 is the edge of a list 400 wide.
    EXPECT_EQ(boxes[0].right(), 399);
}

TEST_F(ShownFrameTest, ChangesFarApartAreBoxedApartAndManyAreBoxedAsOne) {
    frame.items[1].transform.origin = {110, 100};
    frame.items[2].tint = Color::red();
    EXPECT_EQ(take().size(), 2u);

    // Six pieces 8 wide, centred at 20, 90 and so on to 370, so they span 16 to 374 across and 16
    // to 24 down. Moved by 200 they end at 224, which gives the corners checked below.
    for (int i = 0; i < 6; ++i) frame.items.push_back(image(sprite, Rect::centred({20.f + 70 * i, 20}, {8, 8})));
    shown.forget();
    take();
    // The fixture's own three items come first, so the added ones start at index 3.
    for (int i = 0; i < 6; ++i) frame.items[3 + i].transform.origin.y += 200;
    const std::vector<QRect> boxes = take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].contains(QRect(QPoint(16, 16), QPoint(374, 224))));
}

TEST_F(ShownFrameTest, WhatChangesEveryPixelRepaintsTheWholeList) {
    const std::vector<std::pair<std::string, std::function<void(DrawList&)>>> cases = {
        {"background", [](DrawList& list) { list.background = Color::white(); }},
        {"size", [](DrawList& list) { list.width = 500; }},
        {"an item more", [](DrawList& list) { list.items.push_back(list.items[1]); }},
        {"a clip for an image",
         [](DrawList& list) {
             list.items[1].kind = DrawItem::Kind::PushClip;
             list.items.push_back({.kind = DrawItem::Kind::PopClip});
         }},
        {"a broken transform",
         [](DrawList& list) { list.items[1].transform.x.x = std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        DrawList before = frame;
        change(frame);
        const std::vector<QRect> boxes = take();
        ASSERT_EQ(boxes.size(), 1u);
        // The size is that of the changed list: in the "size" case the box is 500 wide, not 400.
        EXPECT_EQ(boxes[0], QRect(0, 0, frame.width, frame.height));
        // Taking the restored frame makes it the baseline again, so that the next case differs
        // from it by its own change only.
        frame = before;
        take();
    }
}

// What the boxes leave alone must be what a whole new paint would draw there: the pixels of a frame painted box by box
// over the last one match the frame painted whole.
TEST(ShownFrame, PaintingOnlyItsBoxesGivesTheWholeNewFrame) {
    // Comes before the painters, as Qt's fonts need an application to exist.
    testing::useQtApplication();
    auto backdrop = std::make_shared<Texture>(2, 2, Filter::Smooth), sprite = std::make_shared<Texture>(1, 1);
    // Four different reds, 0 to 180, smoothed over the whole frame: nearly every place has its own
    // shade, so a piece of backdrop painted in the wrong place shows.
    for (int i = 0; i < 4; ++i) backdrop->setPixel(i % 2, i / 2, {Color32{std::uint8_t(60 * i), 90, 200, 255}});
    sprite->setPixel(0, 0, {250, 240, 0, 255});
    DrawItem words = text("Tap to start", {{120, 150}, {180, 170}});
    words.text.style = {.size = 30, .bold = true, .color = Color::white(), .outline = 4};
    // The clip spans 200 to 300 across and 20 to 80 down, so of the second sprite only 200 to 260
    // by 20 to 60 is seen.
    DrawList frame{320,
                   240,
                   Color::black(),
                   {image(backdrop, {{0, 0}, {320, 240}}),
                    image(sprite, {{20, 20}, {60, 70}}),
                    {.kind = DrawItem::Kind::PushClip, .transform = {{100, 0}, {0, 60}, {200, 20}}},
                    image(sprite, {{180, 10}, {260, 60}}),
                    {.kind = DrawItem::Kind::PopClip},
                    words}};

    WindowPainter measure;
    ScenePainter painter;
    ShownFrame shown;
    QImage screen(320, 240, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::red);
    painter.paint(screen, frame, shown.take(frame, measure));

    // The half pixel puts the sprite's sides at 27.5 and 67.5, so the boxes must take in columns
    // that are only partly covered.
    frame.items[1].transform.origin += Vec2{7.5f, 3};
    // The clip now starts at 170 and no longer cuts the sprite that starts at 180: its strip from
    // 180 to 200 appears although its own item is unchanged.
    frame.items[2].transform.origin.x -= 30;
    frame.items[5].text.runs[0].text = "Tap to start now";
    // A tenth larger about the same centre, (150, 160), while textBox stays 60 by 20.
    frame.items[5].transform = Affine{{66, 0}, {0, 22}, {117, 149}};
    const std::vector<QRect> boxes = shown.take(frame, measure);
    EXPECT_FALSE(boxes.empty());
    // As the window paints them: all of a frame's boxes at once.
    painter.paint(screen, frame, boxes);
    QImage whole;
    painter.paint(whole, frame);
    EXPECT_EQ(screen, whole);
}

}  // namespace
}  // namespace engine
