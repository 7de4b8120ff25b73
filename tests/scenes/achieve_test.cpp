// The achievement list, its overlay and the earned-award dialogs, served by a connector that answers from a table.
#include <gtest/gtest.h>

#include <map>

#include "engine/draw/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "scenes/home/achieve/achieve.h"
#include "scenes/home/achieve/achieve_layout.h"
#include "tests/frame/frame_fixture.h"

namespace Rux2App::testing {
namespace {

AchieveData entry(std::string title, int count, bool completed, RewardData reward = {}) {
    AchieveData data;
    data.atitle = std::move(title);
    data.count = count;
    data.completed = completed;
    data.reward = reward;
    return data;
}

class AchieveTest : public FrameTest {
protected:
    AchieveTest() {
        // The hosts draw with a camera of their own, as every scene of the app does, so that overlays go above them.
        scenes().define("Home", [](Scene& scene) {
            Node& camera = scene.create("Camera");
            Node& root = scene.create("Home root");
            root.add<RectTransform>().setStretched();
            root.add<Canvas>().camera = camera.add<Camera>();
            root.add<Image>().color = Color::hex(0xb8e6c8);
        });
        scenes().define("Achieves", Achieve::achievesLayout);
        scenes().define("Achieve2", Achieve::achieve2Layout);
        scenes().define("Achieve_Clear", Achieve::achieveClearLayout);
        settle();
        connector->serves["GetAchieves"] = {0.2f, [this](GameCall& call) { call.answer(true, list); }};
        GameEventHandler::OnRemoveSceneEvent.add(removals,
                                                 [this](const std::string& label) { removed.push_back(label); });
    }

    /// The scene's controller, found by its type among the scene's roots.
    template <class T>
    T& controller(const std::string& scene) {
        T* found = nullptr;
        if (Scene* loaded = scenes().find(scene))
            for (Node& root : loaded->roots()) found = found ? found : root.get<T>();
        EXPECT_NE(found, nullptr) << scene;
        return *found;
    }
    bool showsText(std::string_view wanted) {
        InterfaceFrame frame;
        frame.build(host.engine());
        for (const auto& [node, text] : frame.visibleTexts())
            if (text.find(wanted) != std::string::npos) return true;
        return false;
    }

    std::vector<AchieveData> list{entry("Say hello to 5 friends", 0, true), entry("Visit the town 3 times", 2, false),
                                  entry("Send 10 likes", 7, false), entry("Go to a party", 1, false)};
    std::vector<std::string> removed;
    Controller removals;
};

TEST_F(AchieveTest, TheListShowsEachAchievementAndClosesBackHome) {
    view->change("Achieves", {});
    settle();
    auto& achieves = controller<Achieve::Achieve>("Achieves");
    ASSERT_EQ(achieves.rows().size(), list.size());
    const Achieve::RowParts& done = achieves.rowParts()[0];
    EXPECT_TRUE(done.complete->activeSelf());
    EXPECT_FALSE(done.timesToEarn->activeSelf());
    EXPECT_EQ(done.times->text(), "");
    EXPECT_EQ(achieves.rows()[0]->get<Image>()->sprite, done.clearLook->sprite);
    // Unfinished rows alternate their backing, by their place in the whole list.
    for (const auto& [index, alpha] : {std::pair{1, 0.f}, {2, 1.f}, {3, 0.f}}) {
        const Achieve::RowParts& row = achieves.rowParts()[std::size_t(index)];
        EXPECT_EQ(achieves.rows()[std::size_t(index)]->get<Image>()->color.a, alpha) << index;
        EXPECT_EQ(row.times->text(), std::to_string(list[std::size_t(index)].count));
        EXPECT_FALSE(row.icon->node().activeSelf());
    }
    EXPECT_TRUE(showsText("Visit the town 3 times"));
    shot("Achieves");

    tap(achieves.closeButton->node());
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Home"});
}

TEST_F(AchieveTest, TheOverlayDrawsAtItsHostsDepthAndAsksToBeRemoved) {
    view->change("Home", {});
    settle();
    view->add("Achieve2", {6});
    settle();
    EXPECT_EQ(controller<Achieve::Achieve2>("Achieve2").CameraObj->get<Camera>()->depth, 6);
    shot("Achieve2");
    tap(controller<Achieve::Achieve2>("Achieve2").closeButton->node());
    host.step(3);
    EXPECT_EQ(removed, std::vector<std::string>{"Achieve2"});
}

TEST_F(AchieveTest, EarnedAwardsShowOneByOneAndAnEntryWithoutARewardShowsNone) {
    const RewardData points{.kind = RewardKind::NUVLI_PT, .point = 200, .item = {}};
    view->change("Home", {});
    settle();
    view->add("Achieve_Clear", {std::vector<AchieveData>{entry("Visit the town 3 times", 0, true, points),
                                                         entry("Say hello to 5 friends", 0, true)},
                                1});
    settle();
    auto* clear = &controller<Achieve::Achieve_clear>("Achieve_Clear");
    ASSERT_TRUE(host.stepUntil([&] { return clear->shown() == 0; }, 60));
    host.step(20);
    // Which of the reward's three views shows: the item, the points or the event points.
    const auto rewardShows = [&](const char* view) {
        return clear->dialog.reward->node().findChild(view)->activeInHierarchy();
    };
    EXPECT_TRUE(showsText("Visit the town 3 times"));
    EXPECT_TRUE(rewardShows("Nuvli"));
    EXPECT_FALSE(rewardShows("Item"));
    shot("Achieve_Clear");

    tap(clear->dialog.close->node());
    ASSERT_TRUE(host.stepUntil([&] { return clear->shown() == 1; }, 60));
    host.step(2);
    EXPECT_TRUE(showsText("Say hello to 5 friends"));
    for (const char* view : {"Item", "Nuvli", "CP"}) EXPECT_FALSE(rewardShows(view)) << view << " lingers";

    EXPECT_TRUE(removed.empty());
    tap(clear->dialog.close->node());
    host.step(20);
    EXPECT_EQ(removed, std::vector<std::string>{"Achieve_Clear"});
}

TEST_F(AchieveTest, AWaitOnAnOverlayGoesOnOnceWhenItClosesOrGoes) {
    // Each waiter writes how its wait ended, here, where it can still be read once its scene is gone.
    std::map<std::string, std::vector<bool>> ends;
    struct Waiter final : Component {
        std::vector<bool>* ends = nullptr;
        Routine<> wait(View::Overlay overlay) { ends->push_back(co_await overlay); }
    };
    const auto waiter = [&ends](Scene& scene, const std::string& name) -> Waiter& {
        auto& made = scene.create(name).add<Waiter>();
        made.ends = &ends[name];
        return made;
    };
    // One waiter outlives the scenes, as the services object does; the other belongs to Home.
    Waiter& lasting = waiter(reg->node().scene(), "lasting");
    view->change("Home", {});
    settle();
    Waiter& home = waiter(*scenes().find("Home"), "home");
    GameEventHandler::OnRemoveSceneEvent.add(home, [this](const std::string& label) { view->Delete(label); });

    home.startRoutine(home.wait(view->add("Achieve2", {6})));
    settle();
    EXPECT_TRUE(ends["home"].empty());
    tap(controller<Achieve::Achieve2>("Achieve2").closeButton->node());
    settle();
    host.step(30);
    EXPECT_EQ(ends["home"], std::vector<bool>{true}) << "closed by its button, heard once";
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Home"});

    // Asked for twice: the second is dropped and is over at once, without having closed.
    const View::Overlay shown = view->add("Achieve2", {6});
    lasting.startRoutine(lasting.wait(shown));
    home.startRoutine(home.wait(shown));
    lasting.startRoutine(lasting.wait(view->add("Achieve2", {6})));
    settle();
    EXPECT_EQ(ends["lasting"], std::vector<bool>{false});
    // Taken down by a change, before the scene below it: both waiters go on, told it never closed.
    view->change("Town", {});
    settle();
    EXPECT_EQ(ends["lasting"], (std::vector<bool>{false, false}));
    EXPECT_EQ(ends["home"], (std::vector<bool>{true, false}));

    // A host that goes while its overlay is still up takes its wait along; the overlay's end finds nobody.
    Waiter& town = waiter(*scenes().find("Town"), "town");
    const RoutineHandle townsWait = town.startRoutine(town.wait(view->add("Achieve2", {6})));
    settle();
    scenes().unload(*scenes().find("Town"));
    host.step(2);
    EXPECT_EQ(townsWait.state(), RoutineState::Stopped);
    view->Delete("Achieve2");
    settle();
    EXPECT_TRUE(ends["town"].empty());
}

}  // namespace
}  // namespace Rux2App::testing
