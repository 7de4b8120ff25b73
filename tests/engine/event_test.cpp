/*
 * Pins down what an Event does when listeners change or destroy it in the middle of a raise, and
 * when the owner of a listener goes away. The first two tests use bare listeners; the last ties
 * them to components and a scene, whose end must take them along.
 */
#include "engine/core/event.h"
#include "engine/core/value.h"

#include "fixture.h"

namespace engine::testing {
namespace {

TEST(Event, RaisesInSubscriptionOrderAndAllowsUnsubscribingDuringARaise) {
    Event<int> event;
    Story heard;
    // Declared ahead of its listener, which refers to it and reads it only when raised, after
    // add() has filled it in.
    Event<int>::Subscription second;
    event.add([&](int n) { heard.push_back("first " + std::to_string(n)); });
    second = event.add([&](int n) {
        heard.push_back("second " + std::to_string(n));
        event.remove(second);  // itself
    });
    Event<int>::Subscription third;
    event.add([&](int) { event.remove(third); });  // one not yet called
    third = event.add([&](int) { heard.push_back("third"); });
    event.add([&](int n) {
        // A listener added during a raise waits for the next one, so "late" is first heard at 2.
        if (n == 1) event.add([&](int) { heard.push_back("late"); });
    });

    event.raise(1);
    event.raise(2);
    EXPECT_EQ(heard, (Story{"first 1", "second 1", "first 2", "late"}));
    // Five were added, the second and third removed, and "late" added once: four remain.
    EXPECT_EQ(event.size(), 4);
}

TEST(Event, SurvivesBeingDestroyedByItsOwnListener) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->add([&] { event.reset(); });
    event->add([&] { ++calls; });
    event->raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, 0);  // the rest of a destroyed event's listeners are not called
}

TEST_F(EngineTest, AnAnswerForADestroyedListenerIsDropped) {
    struct Listener : Component {
        int answers = 0;
    };
    Event<bool, Value> answered;
    Listener& gone = scene->create("Gone").add<Listener>();
    Listener& staying = scene->create("Staying").add<Listener>();
    answered.add(gone, [&gone](bool, const Value&) { ++gone.answers; });
    answered.add(staying, [&staying](bool, const Value&) { ++staying.answers; });
    answered.raise(true, 1);

    gone.node().destroy();
    // The frame lets the destruction finish before the next raise.
    host.step();
    answered.raise(true, 2);  // `gone` no longer exists; touching it would be a use after free
    EXPECT_EQ(staying.answers, 2);
    // The dead owner's listener has left the list and is not merely skipped.
    EXPECT_EQ(answered.size(), 1);

    // A whole scene's listeners go with it.
    engine.scenes().define("Other", [](Scene&) {});
    Scene* other = engine.scenes().load("Other");
    int heard = 0;
    answered.add(*other, [&heard](bool, const Value&) { ++heard; });
    engine.scenes().load("Test");
    host.step();
    answered.raise(false, {});
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace engine::testing
