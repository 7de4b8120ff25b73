/*
 * Feeds hand-made Qt events to a GameWindow and reads back what its engine received, then paints a
 * draw list through WindowPainter into an image and checks single pixels. In the window tests
 * send() delivers an event at once and step() runs one engine frame, so a check of input follows a
 * send and a step. Sizes and positions are multiplied by the device pixel ratio first, which keeps
 * the expectations true on dense screens.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "platform/desktop/game_window.h"
#include "platform/desktop/window_painter.h"
#include "qt_support.h"

namespace engine {
namespace {

class GameWindowTest : public ::testing::Test {
protected:
    void send(QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }
    // Hands out the engine's live input by reference, so what a test kept from one step changes
    // with the next.
    const Input& step() {
        window.engine().step();
        return window.engine().input();
    }

    // Members are built in this order: Qt needs its application object before a window exists, and
    // the window reads the folder's path while it is built. Destruction runs backwards, so the
    // window goes first.
    testing::QtApplication application;
    QTemporaryDir folder;
    GameWindow window{{.dataDir = folder.path().toStdString(),
                       .cacheDir = folder.path().toStdString(),
                       .width = 640,
                       .height = 480,
                       .location = Location::Fix{1, 2}}};
};

TEST_F(GameWindowTest, TheEngineGetsTheWindowsSizeInPixels) {
    const float ratio = float(window.devicePixelRatioF());
    EXPECT_EQ(window.engine().screen().width, int(640 * ratio));
    EXPECT_EQ(window.engine().screen().height, int(480 * ratio));
    window.resize(800, 500);
    // Qt holds back the resize event of a hidden widget, so the test sends one itself.
    send(QResizeEvent(QSize(800, 500), QSize(640, 480)));
    EXPECT_EQ(window.engine().screen().width, int(800 * ratio));
    const DrawList& list = window.engine().draw();
    EXPECT_EQ(list.width, int(800 * ratio));
}

TEST_F(GameWindowTest, MouseAndWheelReachTheEngineInPixels) {
    const float ratio = float(window.devicePixelRatioF());
    const QPointF at(100, 50);
    send(QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    const Input& pressed = step();
    EXPECT_TRUE(pressed.pointerDown());
    EXPECT_EQ(pressed.pointerPosition(), (Vec2{100 * ratio, 50 * ratio}));
    // Only the main button presses.
    send(QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::LeftButton, Qt::NoModifier));
    EXPECT_FALSE(step().pointerUp());
    send(QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    EXPECT_TRUE(step().pointerUp());

    // Qt counts 120 to a wheel notch, so -240 arrives as -2.
    send(QWheelEvent(at, at, QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    EXPECT_EQ(step().wheel(), -2);
}

TEST_F(GameWindowTest, KeysTextAndTheInputMethodReachTheEngine) {
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    const Input& typed = step();
    EXPECT_TRUE(typed.keyPressed(Key('A')));
    EXPECT_EQ(typed.typed(), "a");

    // A key that writes nothing gives no text.
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b"));
    const Input& erased = step();
    EXPECT_TRUE(erased.keyPressed(Key::Backspace));
    EXPECT_EQ(erased.typed(), "");

    QInputMethodEvent composing("にほ", {});
    send(std::move(composing));
    EXPECT_EQ(step().composing(), "にほ");
    // The committing event carries no composing text, which also clears what was being composed.
    QInputMethodEvent committed;
    committed.setCommitString("日本");
    send(std::move(committed));
    const Input& done = step();
    EXPECT_EQ(done.typed(), "日本");
    EXPECT_EQ(done.composing(), "");
}

// A window on a dense screen paints in its pixels under a painter that counts logical ones.
TEST(WindowPainter, KeepsThePaintersOwnScaleBeneathTheList) {
    testing::useQtApplication();
    auto solid = std::make_shared<Texture>(1, 1);
    solid->setPixel(0, 0, {255, 255, 255, 255});
    DrawItem square;
    square.texture = solid;
    square.source = {{0, 0}, {1, 1}};
    // The unit square lands on 100 to 200 both ways; the turned one, with its axes swapped, covers
    // 300 to 400 across and 100 to 200 down.
    square.transform = {{100, 0}, {0, 100}, {100, 100}};
    DrawItem turned = square;
    turned.transform = {{0, 100}, {-100, 0}, {400, 100}};
    DrawItem words;
    words.kind = DrawItem::Kind::Text;
    words.text.runs = {{"Hi", Color::white()}};
    words.textBox = {100, 100};
    words.transform = {{100, 0}, {0, 100}, {0, 300}};

    QImage picture(400, 400, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    WindowPainter painter;
    QPainter qt(&picture);
    // The ratio of 2 times this 0.5 makes one list unit one image pixel. Were the scale lost, the
    // first square would cover 200 to 400 and miss (150, 150).
    qt.scale(0.5, 0.5);
    painter.paint({800, 800, Color::black(), {square, turned, words}});
    painter.show(qt, {0, 0, 800, 800});
    qt.end();
    EXPECT_EQ(picture.pixelColor(150, 150), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(350, 150), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(90, 90), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(210, 210), QColor(Qt::black));
    // Glyph shapes depend on the font, so the test counts lit pixels inside the text's box.
    int ink = 0;
    for (int y = 300; y < 400; ++y) {
        for (int x = 0; x < 100; ++x) ink += picture.pixelColor(x, y) != QColor(Qt::black);
    }
    EXPECT_GT(ink, 20);
}

}  // namespace
}  // namespace engine
