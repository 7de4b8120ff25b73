/*
 * Tests coroutines run by the scheduler, by stepping the host a known number of frames and
 * comparing what the routines wrote. Stories are lists of lines in the order things happened, so
 * comparing them checks order as well as outcome. Tickers write a line a frame, and a witness
 * inside a routine writes one when the routine's locals are destroyed, which tells a real stop
 * from mere silence. The last test needs no engine and asks the system clock alone.
 */
#include <stdexcept>

#include "engine/routine/scheduler.h"
#include "fixture.h"

namespace engine::testing {
namespace {

/// Says when it ends, however it ends: the busy flags and locks of real routines work this way.
struct Witness {
    Story* story;
    std::string name;
    // Destroying a suspended coroutine destroys its locals too, so this line appears after a stop
    // as well as after a normal end. The story must outlive the routine that holds the witness.
    ~Witness() { story->push_back(name + " released"); }
};

/// A component whose routines are written by the test.
class Runner : public Component {};

class RoutineTest : public EngineTest {
protected:
    Runner& runner = scene->create("Runner").add<Runner>();
    Runner& other = scene->create("Other").add<Runner>();

    /// Counts its frames until stopped.
    Routine<> ticker(std::string name) {
        // Made before the first wait, so a ticker stopped before its first tick still reports its
        // release.
        Witness witness{&story, name};
        for (int tick = 1;; ++tick) {
            co_await nextFrame();
            story.push_back(name + " " + std::to_string(tick));
        }
    }
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideTheStartAndWaitsInWholeFrames) {
    const auto waitsFor = [this](auto wait) {
        const std::int64_t begun = Time::frame();
        std::int64_t resumed = -1;
        // The lambda captures nothing and takes what it needs as parameters, which are kept in the
        // coroutine's own frame. Captures would live in the closure, a temporary that is gone
        // before the routine resumes.
        runner.startRoutine([](auto wait, std::int64_t& resumed) -> Routine<> {
            co_await wait;
            resumed = Time::frame();
        }(wait, resumed));
        host.stepUntil([&] { return resumed >= 0; }, 600);
        return resumed - begun;
    };
    EXPECT_EQ(waitsFor(nextFrame()), 1);
    EXPECT_EQ(waitsFor(frames(3)), 3);
    // A tenth of a second is 6 frames and a whole one 60, as the test host advances a sixtieth of
    // a second a frame. A wait of no time still costs one frame.
    EXPECT_EQ(waitsFor(seconds(0.1f)), 6);
    EXPECT_EQ(waitsFor(seconds(1)), 60);
    EXPECT_EQ(waitsFor(seconds(0)), 1);
    EXPECT_EQ(waitsFor(realSeconds(0.5f)), 30);

    bool began = false;
    runner.startRoutine([](bool& began) -> Routine<> {
        began = true;
        co_await nextFrame();
    }(began));
    EXPECT_TRUE(began);
}

TEST_F(RoutineTest, AConditionIsTestedAtOnceThenEachFrame) {
    int polls = 0;
    bool open = false, through = false;
    runner.startRoutine([](int& polls, bool& open, bool& through) -> Routine<> {
        // The comma operator counts the poll and then gives the flag. One poll inside the start
        // and one in each of three steps make the 4 expected below.
        co_await until([&] { return ++polls, open; });
        through = true;
    }(polls, open, through));
    host.step(3);
    EXPECT_EQ(polls, 4);
    open = true;
    host.step();
    EXPECT_TRUE(through);
}

Routine<int> twice(int value) {
    co_await nextFrame();
    co_return value * 2;
}

Routine<int> failing() {
    co_await nextFrame();
    throw std::runtime_error("lost the connection");
}

TEST_F(RoutineTest, NestedRoutinesGiveResultsAndPassExceptionsToTheirCaller) {
    Story results;
    runner.startRoutine([](Story& results) -> Routine<> {
        results.push_back(std::to_string(co_await twice(21)));
        try {
            co_await failing();
        } catch (const std::exception& failure) {
            results.push_back(failure.what());
        }
    }(results));
    host.step(3);
    EXPECT_EQ(results, (Story{"42", "lost the connection"}));
    EXPECT_TRUE(faults.empty());
}

TEST_F(RoutineTest, AnEscapingExceptionEndsOnlyThatRoutineAndIsReported) {
    const RoutineHandle broken = runner.startRoutine([]() -> Routine<> { co_await failing(); }());
    runner.startRoutine(ticker("sibling"));
    bool waiterResumed = false;
    other.startRoutine([](RoutineHandle broken, bool& resumed) -> Routine<> {
        co_await broken;
        resumed = true;
    }(broken, waiterResumed));
    host.step(3);

    // The exception passes from the nested routine through the outer one, which catches nothing,
    // and so reaches the scheduler's report.
    EXPECT_EQ(faults, (std::vector<std::string>{"routine: lost the connection"}));
    EXPECT_EQ(broken.state(), RoutineState::Stopped);
    EXPECT_FALSE(waiterResumed);  // a failed routine is no finished one
    EXPECT_EQ(story.back(), "sibling 3");
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenItFinishesAndNeverWhenItIsStopped) {
    const RoutineHandle quick = runner.startRoutine(twice(1));
    const RoutineHandle stopped = runner.startRoutine(ticker("stopped"));
    Story waits;
    const auto waiter = [](RoutineHandle target, std::string name, Story& waits) -> Routine<> {
        co_await target;
        waits.push_back(name);
    };
    other.startRoutine(waiter(quick, "quick", waits));
    other.startRoutine(waiter(stopped, "stopped", waits));
    host.step(2);
    stopped.stop();
    host.step(5);
    // No step follows this start, so the waiter must run straight through its wait on a handle
    // that has already finished.
    other.startRoutine(waiter(quick, "already finished", waits));

    EXPECT_EQ(quick.state(), RoutineState::Finished);
    EXPECT_EQ(waits, (Story{"quick", "already finished"}));
}

TEST_F(RoutineTest, ARoutineStopsItselfMidStepAndEndsAtItsNextWait) {
    RoutineHandle self;
    // The handle goes in by reference because it is assigned only when the start returns, after
    // the body has run to its first wait. The body may use it only after that wait.
    self = runner.startRoutine([](RoutineHandle& self, Story& story) -> Routine<> {
        Witness witness{&story, "self"};
        co_await nextFrame();
        self.stop();
        story.push_back("goes on to its next wait");
        co_await twice(1);  // a nested routine awaited after the stop never starts
        story.push_back("never");
    }(self, story));
    runner.startRoutine(ticker("sibling"));
    host.step(2);

    // The self-stopping routine was started first, so its release comes before the sibling's line
    // for the same frame.
    EXPECT_EQ(story, (Story{"goes on to its next wait", "self released", "sibling 1", "sibling 2"}));
    EXPECT_EQ(self.state(), RoutineState::Stopped);
}

TEST_F(RoutineTest, StopAllFromInsideStopsTheSiblingsAndSparesOtherComponents) {
    runner.startRoutine(ticker("before"));
    runner.startRoutine([](Runner& runner, Story& story) -> Routine<> {
        Witness witness{&story, "stopper"};
        co_await nextFrame();
        // By now "before" has had its turn in this frame and "after" has not, which is why "after"
        // is released without ever having ticked.
        runner.stopAllRoutines();
        story.push_back("stopper after stop");
        co_await nextFrame();
        story.push_back("never");
    }(runner, story));
    runner.startRoutine(ticker("after"));
    other.startRoutine(ticker("other"));
    host.step(2);

    // The siblings go at once; the stopper itself finishes its step and goes at its next wait.
    EXPECT_EQ(story, (Story{"before 1", "before released", "after released", "stopper after stop", "stopper released",
                            "other 1", "other 2"}));
    EXPECT_EQ(engine.scheduler().count(), 1);
}

Routine<> innermost(Story& story) {
    Witness witness{&story, "innermost"};
    co_await seconds(10);
}

Routine<> middle(Story& story) {
    Witness witness{&story, "middle"};
    co_await innermost(story);
    story.push_back("never");
}

TEST_F(RoutineTest, StoppingTakesNestedRoutinesAlongRunningTheirDestructors) {
    const RoutineHandle handle = runner.startRoutine([](Story& story) -> Routine<> {
        Witness witness{&story, "outer"};
        co_await middle(story);
    }(story));
    host.step();
    runner.stopRoutine(handle);
    // Locals go from the innermost routine outwards, the order in which ordinary nested calls
    // would unwind.
    EXPECT_EQ(story, (Story{"innermost released", "middle released", "outer released"}));
    EXPECT_EQ(engine.scheduler().count(), 0);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    runner.startRoutine(ticker("deactivated"));
    other.startRoutine(ticker("destroyed"));
    host.step();
    runner.node().setActive(false);
    other.node().destroy();
    // Deactivating releases the routine within the call, while destroying the node leaves its
    // routine in place until the next step.
    EXPECT_EQ(story, (Story{"deactivated 1", "destroyed 1", "deactivated released"}));
    host.step();
    EXPECT_EQ(story.back(), "destroyed released");

    runner.startRoutine(ticker("refused"));  // an inactive object starts nothing
    runner.node().setActive(true);
    runner.setEnabled(false);  // the component's own switch leaves its routines alone
    runner.startRoutine(ticker("kept"));
    host.step();
    EXPECT_EQ(story.back(), "kept 1");
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    runner.startRoutine([](Runner& runner, Story& story) -> Routine<> {
        Witness witness{&story, "self-destroying"};
        co_await nextFrame();
        runner.node().destroy();
        co_await nextFrame();
        // Must not be reached: the wait after the destruction does not return, and the routine's
        // reference to its runner is of no use by then.
        story.push_back("never");
    }(runner, story));
    host.step(3);
    EXPECT_EQ(story, (Story{"self-destroying released"}));
    EXPECT_EQ(scene->find("Runner"), nullptr);
}

TEST(SystemClockTest, RealTimeCountsFromTheStartOfTheRunNotTheMachines) {
    // The transport holds the first request until the run's first second has passed; counted from the machine's
    // boot, that second would always lie long behind.
    const SystemClock clock;
    const double first = clock.realtime();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1);
    EXPECT_GE(clock.realtime(), first);
}

}  // namespace
}  // namespace engine::testing
