/*
 * Checks how posted events and callbacks wait in a queue until a frame takes them. A release
 * closes off the frame that holds its press, and events behind it wait along with it to keep their
 * order. Pressed, released, typed and wheel values last one frame, while held keys, touches and
 * the pointer's position carry over.
 */
#include <thread>

#include "fixture.h"

namespace engine::testing {
namespace {

InputEvent pointer(InputEvent::Kind kind, Vec2 at, int id = 0) {
    return {.kind = kind, .pointer = id, .position = at};
}
InputEvent key(InputEvent::Kind kind, Key which) {
    return {.kind = kind, .key = which};
}

/// Records what the interface layer would see, and when.
class Dispatcher final : public PointerDispatcher {
public:
    explicit Dispatcher(std::vector<std::pair<std::int64_t, InputEvent::Kind>>& seen) : seen_(seen) {}
    // Notes the frame number along with the kind, so the test can tell which events shared a
    // frame.
    void dispatch(const InputEvent& event) override { seen_.emplace_back(Time::frame(), event.kind); }

private:
    // Refers to the test's own list, because the engine takes ownership of the dispatcher.
    std::vector<std::pair<std::int64_t, InputEvent::Kind>>& seen_;
};

TEST_F(EngineTest, APressAndItsReleaseLandInSeparateFrames) {
    std::vector<std::pair<std::int64_t, InputEvent::Kind>> seen;
    engine.setPointerDispatcher(std::make_unique<Dispatcher>(seen));
    const Input& input = engine.input();
    engine.post(pointer(InputEvent::Kind::PointerDown, {100, 200}));
    engine.post(pointer(InputEvent::Kind::PointerMove, {130, 200}));
    engine.post(pointer(InputEvent::Kind::PointerUp, {140, 210}));
    engine.post(key(InputEvent::Kind::KeyDown, Key::Enter));
    EXPECT_TRUE(seen.empty());  // nothing inside the call that posted

    // This frame takes the press and the move and stops before the release. A tap posted whole
    // between two frames is therefore still seen as held for one.
    host.step();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), Vec2(130, 200));
    EXPECT_FALSE(input.keyPressed(Key::Enter));  // behind the release, which waits

    host.step();
    EXPECT_FALSE(input.pointerDown());
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), Vec2(140, 210));
    EXPECT_TRUE(input.keyPressed(Key::Enter));
    EXPECT_TRUE(input.keyHeld(Key::Enter));

    host.step();
    EXPECT_FALSE(input.pointerUp());
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.pointerPosition(), Vec2(140, 210));
    // No key-up was posted: the press is told once, the hold goes on.
    EXPECT_FALSE(input.keyPressed(Key::Enter));
    EXPECT_TRUE(input.keyHeld(Key::Enter));
    // Taken from the record, since only the distance between the frames matters.
    const std::int64_t first = seen.front().first;
    EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, InputEvent::Kind>>{
                        {first, InputEvent::Kind::PointerDown},
                        {first, InputEvent::Kind::PointerMove},
                        {first + 1, InputEvent::Kind::PointerUp},
                        {first + 1, InputEvent::Kind::KeyDown},
                    }));
}

TEST_F(EngineTest, TouchesTextAndWheelAreCountedPerFrame) {
    const Input& input = engine.input();
    engine.post(pointer(InputEvent::Kind::PointerDown, {10, 10}, 1));
    engine.post(pointer(InputEvent::Kind::PointerDown, {50, 10}, 2));
    engine.post({.kind = InputEvent::Kind::Text, .text = "あい"});
    engine.post({.kind = InputEvent::Kind::Wheel, .wheel = 1});
    engine.post({.kind = InputEvent::Kind::Wheel, .wheel = 2});
    host.step();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.typed(), "あい");
    // The two wheel events add up, 1 + 2, and the sum starts again from zero in the next frame.
    EXPECT_EQ(input.wheel(), 3);
    host.step();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.typed(), "");
    EXPECT_EQ(input.wheel(), 0);
}

TEST_F(EngineTest, MessagesFromOtherThreadsArriveBetweenFramesInOrder) {
    Story heard;
    std::thread device([&] {
        // The number is copied because the callback runs long after the loop. The story itself is
        // written only when the main thread delivers, so it needs no lock.
        for (int i = 0; i < 3; ++i) engine.post([&heard, i] { heard.push_back("message " + std::to_string(i)); });
    });
    // Joining first makes sure all three messages are queued before the frame.
    device.join();
    EXPECT_TRUE(heard.empty());
    engine.post([&] {
        engine.post([&] { heard.push_back("posted while delivering"); });  // waits for the next frame
        // The exception is logged as a fault and the frame goes on; what this callback posted
        // before throwing is still delivered.
        throw std::runtime_error("bad reply");
    });
    host.step();
    EXPECT_EQ(heard, (Story{"message 0", "message 1", "message 2"}));
    EXPECT_EQ(faults, (std::vector<std::string>{"message: bad reply"}));
    host.step();
    EXPECT_EQ(heard.back(), "posted while delivering");
}

}  // namespace
}  // namespace engine::testing
