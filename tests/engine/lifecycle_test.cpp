/*
 * Runs the engine one frame at a time and checks the exact order in which component hooks are
 * called. A Teller on a node appends one line per hook to the fixture's story, and its onUpdate
 * callback lets a test act from inside a frame. The tests change nodes between or during calls to
 * host.step and then compare the story, so an extra, missing or swapped hook fails them.
 * Exceptions thrown by hooks show up separately, in faults.
 */
#include <stdexcept>

#include "fixture.h"

namespace engine::testing {
namespace {

/// Tells each hook to the story, with the wiring it sees.
class Teller : public Component {
public:
    explicit Teller(Story& story, std::string name = "teller") : story_(story), name_(std::move(name)) {}

    // Goes into the awake line alone, so the story shows whether it was set before the component
    // woke.
    std::string wiring = "unwired";
    std::function<void()> onUpdate;

    void receive() { tell("receive"); }

protected:
    void awake() override { tell("awake " + wiring); }
    void onEnable() override { tell("enable"); }
    void onDisable() override { tell("disable"); }
    void start() override { tell("start"); }
    void update() override {
        tell("update");
        // The update line is told before the callback runs, so it stays in the story even when the
        // callback throws. Calling an empty std::function would itself throw, hence the check.
        if (onUpdate) onUpdate();
    }
    void animate() override { tell("animate"); }
    void onDestroy() override { tell("destroy"); }

private:
    void tell(const std::string& what) { story_.push_back(name_ + " " + what); }

    // Held by reference: the story must outlive the component, which still writes to it from
    // onDestroy.
    Story& story_;
    std::string name_;
};

TEST_F(EngineTest, AFrameRunsItsPhasesInOrder) {
    engine.scenes().define("Built", [&](Scene& built) {
        Node& node = built.create("Holder");
        Teller& teller = node.add<Teller>(story);
        teller.wiring = "wired";  // a layout wires after adding; the component must see it when it wakes
        // The lambda takes the story as a parameter instead of capturing it: the closure is a
        // temporary that is gone when the coroutine resumes, while parameters live in the
        // coroutine's frame. The body runs at once up to its first co_await, so "routine begins"
        // precedes "built".
        teller.startRoutine([](Story& story) -> Routine<> {
            story.push_back("routine begins");
            while (true) {
                co_await nextFrame();
                story.push_back("routine");
            }
        }(story));
        story.push_back("built");
    });
    Scene* built = engine.scenes().load("Built", Scenes::Mode::Additive);
    ASSERT_NE(built, nullptr);
    // The routine was started inside the build, when the node was active but the component not yet awake.
    built->find("Holder")->get<Teller>()->receive();
    host.step();
    // Destroyed between frames, the teller gets no second update: the next step adds only its
    // disable and destroy lines.
    built->find("Holder")->destroy();
    host.step();

    EXPECT_EQ(story,
              (Story{"routine begins", "built", "teller awake wired", "teller enable", "teller receive", "teller start",
                     "teller update", "routine", "teller animate", "teller disable", "teller destroy"}));
    EXPECT_EQ(built->find("Holder"), nullptr);
}

// The second teller wakes and is enabled inside add, in the middle of frame one, but its start
// waits for frame two, where it comes ahead of both updates. Frame one therefore ends with "first
// animate" alone.
TEST_F(EngineTest, StartComesOnceBeforeTheFirstUpdateEvenForLateComers) {
    Node& node = scene->create("Holder");
    Teller& first = node.add<Teller>(story, "first");
    first.onUpdate = [&] {
        if (node.getAll<Teller>().size() == 1) node.add<Teller>(story, "second");
    };
    host.step(2);

    EXPECT_EQ(story, (Story{"first awake unwired", "first enable", "first start", "first update",
                            "second awake unwired", "second enable", "first animate", "second start", "first update",
                            "second update", "first animate", "second animate"}));
}

TEST_F(EngineTest, DeactivationDisablesAndReactivationDoesNotWakeOrStartAgain) {
    Node& parent = scene->create("Parent");
    Node& child = parent.addChild("Child");
    child.add<Teller>(story);
    host.step();
    story.clear();

    // Only the parent's own flag changes. The child keeps activeSelf, yet its hooks stop until the
    // parent is active again.
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    host.step();
    parent.setActive(true);
    host.step();

    EXPECT_EQ(story, (Story{"teller disable", "teller enable", "teller update", "teller animate"}));
}

TEST_F(EngineTest, ComponentsOnAnInactiveNodeWakeOnlyWhenItIsActivated) {
    Node& node = scene->create("Sleeper");
    node.setActive(false);
    node.add<Teller>(story);
    host.step();
    EXPECT_TRUE(story.empty());
    node.setActive(true);
    // No step lies between the activation and this check, so waking and enabling must happen
    // inside setActive.
    EXPECT_EQ(story, (Story{"teller awake unwired", "teller enable"}));
}

TEST_F(EngineTest, AnObjectDestroyedFromItsOwnUpdateLivesToTheEndOfTheFrame) {
    Node& doomed = scene->create("Doomed");
    Node& child = doomed.addChild("Child");
    Teller& self = doomed.add<Teller>(story, "self");
    child.add<Teller>(story, "child");
    scene->create("Bystander").add<Teller>(story, "bystander");
    // Unlike the references, handles can still be tested after their objects are gone.
    const Handle<Node> handle = doomed;
    const Handle<Teller> childTeller = child.get<Teller>();
    self.onUpdate = [&] {
        doomed.destroy();
        doomed.destroy();  // twice is harmless
        EXPECT_TRUE(doomed.destroying());
        EXPECT_TRUE(child.destroying());
    };
    host.step();
    // Three tellers with awake, enable and start each make 9 lines. The rest shows that the child,
    // doomed through its parent, misses its update, and that self misses its animate.
    story.erase(story.begin(), story.begin() + 9);  // waking and starting

    EXPECT_EQ(story, (Story{"self update", "bystander update", "bystander animate", "self disable", "self destroy",
                            "child disable", "child destroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childTeller);
    EXPECT_EQ(scene->rootCount(), 1);
    host.step();
    EXPECT_EQ(story.back(), "bystander animate");
}

TEST_F(EngineTest, AComponentCanBeDestroyedAloneAndAHookThatThrowsIsReported) {
    Node& node = scene->create("Holder");
    Teller& thrower = node.add<Teller>(story, "thrower");
    node.add<Teller>(story, "other");
    thrower.onUpdate = [&] {
        // The callback goes on after destroying its own component and then throws. The component
        // is gone by the second frame, so the fault is recorded once, not twice.
        thrower.destroy();
        throw std::runtime_error("broken");
    };
    host.step(2);

    EXPECT_EQ(node.componentCount(), 1);
    EXPECT_EQ(node.get<Teller>(), node.getAll<Teller>().front());
    EXPECT_EQ(faults, (std::vector<std::string>{"update: broken"}));
    EXPECT_EQ(story.back(), "other animate");
}

TEST_F(EngineTest, ATemplateWiresBeforeItsComponentsWake) {
    Node& made = scene->create("Made", [&](Node& root) {
        Teller& teller = root.addChild("Inner").add<Teller>(story);
        EXPECT_TRUE(story.empty());
        teller.wiring = "wired";
    });
    EXPECT_EQ(story, (Story{"teller awake wired", "teller enable"}));
    EXPECT_EQ(made.find("Inner")->get<Teller>()->wiring, "wired");
}

}  // namespace
}  // namespace engine::testing
