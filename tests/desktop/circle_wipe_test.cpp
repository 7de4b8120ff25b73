// The wipe that closes a camera's picture onto a circle, painted by the real painter over a contrasting picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/circle_wipe.h"
#include "platform/desktop/paint/image_painter.h"

namespace engine {
namespace {

constexpr Color32 backdrop{0, 255, 0, 255}, plum{91, 58, 82, 255};

/// The screen filled with the backdrop, then the wipe.
const ImagePainter& paintWipe(ImagePainter& painter, const CircleWipe& wipe, int width, int height) {
    DrawList list{width, height, Color::black(), {}};
    {
        DrawWriter out(list);
        out.solid({}, {{0, 0}, {float(width), float(height)}}, Color::hex(0x00ff00));
        drawCircleWipe(out, wipe, {float(width), float(height)});
    }
    painter.paint(list);
    return painter;
}

TEST(CircleWipe, ShowsTheCircleAloneWithNoSeamAtAnySize) {
    ImagePainter painter;
    struct Case {
        Vec2 centre;
        float radius;
        int width, height;
    };
    for (const Case& one : {Case{{301.3f, 207.7f}, 93.6f, 640, 360}, Case{{20.5f, 340}, 611.2f, 640, 360},
                            Case{{333, 180}, 6.25f, 641, 359}}) {
        const CircleWipe wipe{one.centre, one.radius, Color::hex(0x5b3a52)};
        paintWipe(painter, wipe, one.width, one.height);
        // The edge is smooth over a pixel and a half of the hole's picture, grown or shrunk with the circle; everywhere
        // else it is the one colour or the other.
        const float edge = 1.5f + 2 * one.radius / 248;
        int outside = 0, inside = 0;
        for (int y = 0; y < one.height; ++y)
            for (int x = 0; x < one.width; ++x) {
                const float distance = length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - one.centre);
                const Color32 pixel = painter.pixel(x, y);
                if (distance > one.radius + edge && pixel != plum) ++outside;
                if (distance < one.radius - edge && pixel != backdrop) ++inside;
            }
        EXPECT_EQ(outside, 0) << "the backdrop shows outside a circle of " << one.radius;
        EXPECT_EQ(inside, 0) << "the circle of " << one.radius << " is covered";
    }
}

TEST(CircleWipe, AClosedWipeCoversAllAndAnOpenOneNothing) {
    ImagePainter painter;
    paintWipe(painter, {{100, 50}, 0, Color::hex(0x5b3a52)}, 200, 100);
    EXPECT_EQ(painter.pixel(100, 50), plum);
    EXPECT_EQ(painter.pixel(0, 0), plum);
    DrawList list{200, 100, Color::black(), {}};
    {
        DrawWriter out(list);
        drawCircleWipe(out, {{100, 50}, 113, Color::hex(0x5b3a52)}, {200, 100});
    }
    EXPECT_TRUE(list.items.empty()) << "a circle around the whole screen hides nothing";
}

}  // namespace
}  // namespace engine
