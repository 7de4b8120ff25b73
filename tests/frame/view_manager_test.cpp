/*
 * Drives the view manager from a loaded Home scene and checks what its requests leave behind:
 * loaded scenes, history, lock, covers, dialogs and the error panel. A change replaces the scenes
 * and enters the history, while an add lays an overlay above them and leaves the history alone.
 * Both take one lock that carries the label in progress, so a second request for that label is
 * dropped. The work runs over later frames, so a test has to settle or step the host before it
 * looks at the result.
 */
#include "frame/game_event_handler.h"
#include "frame/view/system_error_behaviour.h"
#include "frame_fixture.h"

namespace Rux2App::testing {
namespace {

using View::ViewManager;

class ViewManagerTest : public FrameTest {
protected:
    // The tests start with Home loaded and as the only history entry, and their expected lists
    // count from there.
    ViewManagerTest() {
        view->init();
        view->change("Home", {});
        settle();
    }
    // An empty handle counts as not showing, so the check can be made before a node exists or
    // after it has gone.
    bool showing(const Handle<Node>& node) { return node && node->activeSelf(); }
};

TEST_F(ViewManagerTest, HistoryAndBackFollowTheEntries) {
    view->change("Town", {7, "street"});
    settle();
    view->change("Profile", {42});
    settle();
    EXPECT_EQ(view->history(), (std::vector<std::string>{"Home", "Town", "Profile"}));
    EXPECT_EQ(view->GetBackLabel(), "Town");

    view->back();
    settle();
    // Going back loads Town anew with the parameters kept in its history entry: {7, "street"}
    // arrives once and prints as "7,street,".
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Town"});
    ASSERT_EQ(controllerOf("Town")->received.size(), 1u);
    EXPECT_EQ(controllerOf("Town")->received[0].toString(), "7,street,");
    // The back label names the scene just left, not the entry before this one: after going back
    // from Profile to Town it is Profile, though the history is Home, Town.
    EXPECT_EQ(view->GetBackLabel(), "Profile");

    // Home is entered afresh, whatever it was entered with.
    view->back();
    settle();
    EXPECT_EQ(view->history(), std::vector<std::string>{"Home"});
    EXPECT_TRUE(controllerOf("Home")->received.at(0).empty());
    // Home is the last entry now, so this call has nowhere to go: it warns and leaves Home loaded.
    view->back();
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Home"});
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "ViewManager.back:no history"), warnings.end());
}

TEST_F(ViewManagerTest, ChangingToAnEarlierEntryDropsWhatCameAfterIt) {
    for (const char* label : {"Town", "Profile", "Town"}) {
        view->change(label, {});
        settle();
    }
    // The second Town is found in Home, Town, Profile, so the list is cut after it and Town is not
    // entered again.
    EXPECT_EQ(view->history(), (std::vector<std::string>{"Home", "Town"}));
}

TEST_F(ViewManagerTest, TheSameChangeTwiceLoadsOnceAndSetsTheBackLabelTwice) {
    int loads = 0;
    // Defining Town again puts this counting builder in place of the fixture's.
    scenes().define("Town", [&loads](Scene& scene) {
        ++loads;
        scene.create("Town root").add<Controller>();
    });
    view->change("Town", {});
    view->change("Town", {});
    settle();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(view->GetBackLabel(), "Home");  // the second call saw Town still on its way
}

TEST_F(ViewManagerTest, AnyRequestForTheLabelInProgressIsDropped) {
    // The overlay's add holds the lock: a change to the same label is dropped, not queued behind it.
    view->add("Propose", {1});
    view->change("Propose", {2});
    settle();
    EXPECT_EQ(loadedScenes(), (std::vector<std::string>{"Home", "Propose"}));
    // Had the change won instead of the add, Home would be unloaded and Propose would stand in the
    // history.
    EXPECT_EQ(view->history(), std::vector<std::string>{"Home"});

    // And the other way round, while a change holds it, an add of that label is dropped.
    view->change("Town", {});
    view->add("Town", {});
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Town"});
    EXPECT_EQ(controllerOf("Town")->received.size(), 1u);
}

TEST_F(ViewManagerTest, AChangeAsksTheNewSceneAtOnceWhetherItIsReady) {
    // No frame is negative, so -1 means that the builder has not run yet.
    std::int64_t built = -1;
    scenes().define("Town", [&built](Scene& scene) {
        built = Time::frame();
        scene.create("Town root").add<Controller>();
    });
    view->change("Town", {});
    ASSERT_TRUE(host.stepUntil([&] { return built >= 0 && !showing(view->loading1); }, 600));
    // Ready at once, so the cover goes one 0.1 s step after the scene came, not two.
    EXPECT_LE(Time::frame() - built, 7);
    // The cover stays for one whole step and does not go in the frame the scene comes. At 60
    // frames a second 0.1 s is 6 frames, and two steps would take 12.
    EXPECT_GE(Time::frame() - built, 6);
}

TEST_F(ViewManagerTest, OverlaysStackAndAChangeUnloadsThemNewestFirst) {
    view->add("Achieve_Clear", {});
    view->add("Propose", {1});  // waits for the first overlay's lock
    settle();
    EXPECT_EQ(loadedScenes(), (std::vector<std::string>{"Home", "Achieve_Clear", "Propose"}));
    EXPECT_EQ(scenes().active()->name(), "Home");
    EXPECT_EQ(view->history(), std::vector<std::string>{"Home"});

    std::vector<std::string> unloaded;
    // Takes a picture of the loaded scenes at the moment assets are released. Only Home is left by
    // then, so both overlays came down before the scene beneath them.
    const auto subscription = scenes().releasingAssets.add([&] { unloaded = loadedScenes(); });
    view->change("Town", {});
    settle();
    EXPECT_EQ(unloaded, std::vector<std::string>{"Home"});
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Town"});
    // The callback writes to a local of this test, while the scenes belong to the fixture and live
    // longer, so it has to go before the local does.
    scenes().releasingAssets.remove(subscription);
}

TEST_F(ViewManagerTest, AnOverlayAskedForByTheSceneBeingLeftIsDropped) {
    // Home asks for its award as a tap takes the child to the town; the award would land over a scene that never
    // takes it down, and hold every tap.
    view->change("Town", {});
    view->add("Achieve_Clear", {});
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Town"});
    // A dropped add must not keep the lock, or the next add would wait behind it for good.
    EXPECT_TRUE(ViewManager::lockedLabel().empty());

    view->add("Achieve_Clear", {});
    settle();
    EXPECT_EQ(loadedScenes(), (std::vector<std::string>{"Town", "Achieve_Clear"})) << "the town's own overlay comes";
}

TEST_F(ViewManagerTest, AnOverlayThatEndsAtOnceIsDeletedWhileItsAddHoldsTheLock) {
    // The overlay has nothing to show and says so as it receives its parameters.
    scenes().define("Achieve_Clear", [](Scene& scene) {
        // The request to go travels from receive through the event handler to the listener on
        // Home's root, which calls Delete. All of this happens while the add of the same label is
        // still under way.
        struct Empty final : Component, IReceiver {
            void receive(const Values&) override { node().add<GameEventHandler>().OnRemoveScene("Achieve_Clear"); }
        };
        scene.create("Achieve_Clear root").add<Empty>();
    });
    Node& home = scenes().find("Home")->root(0);
    GameEventHandler::OnRemoveSceneEvent.add(home, [this](const std::string& label) {
        if (label == "Achieve_Clear") view->Delete(label);
    });
    view->add("Achieve_Clear", {});
    settle();
    // Unlike a second add or change of the label in progress, the Delete must not be dropped, or
    // the empty overlay would stay.
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Home"});
    EXPECT_FALSE(showing(view->loading2));
}

TEST_F(ViewManagerTest, AnAddOfALoadedSceneAndADeleteOfAnUnloadedOneOnlyWarn) {
    view->Delete("Propose");
    view->add("Home", {});
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Home"});
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "ViewManager.delete unknown scene:Propose"), warnings.end());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "ViewManager.add already scene:Home"), warnings.end());
}

TEST_F(ViewManagerTest, ALabelThatNamesNoSceneShowsThePanelAndFreesTheCoverAndLock) {
    for (const bool overlay : {false, true}) {
        if (overlay)
            view->add("TownEvent_nowhere", {});
        else
            view->change("TownEvent_nowhere", {});
        // Three frames are enough for either kind of request to fail, so there is no load to
        // settle for.
        host.step(3);
        EXPECT_TRUE(ViewManager::lockedLabel().empty());
        EXPECT_FALSE(showing(view->loading1));
        EXPECT_FALSE(showing(view->loading2));
        EXPECT_TRUE(showing(view->syserr));
        // Hidden by hand, so that the second round proves the panel is raised anew.
        view->syserr->setActive(false);
    }
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Home"});
}

TEST_F(ViewManagerTest, ErrorCodesAreHiddenFromUsersUnlessDebugging) {
    // The picture is an index into the panel's four logos, and the text is the whole message
    // expected on the panel.
    struct Case {
        int debugCode;
        std::function<void(ViewManager&)> raise;
        int picture;
        std::string text;
    };
    // Codes are joined with dashes: 12, 0, 3 under debugging reads "error code : 12-0-3". Without
    // debugging the message is empty and the picture alone tells the kinds apart, 3 for 12-4 and 1
    // for 12-5. The 12-5 kind has no text even under debugging.
    const Case cases[] = {
        {0, [](ViewManager& v) { v.systemError(12, 4); }, 3, ""},
        {1, [](ViewManager& v) { v.systemError(12, 4); }, 0, "error code : 12-4\napi result error"},
        {1, [](ViewManager& v) { v.systemError(12, 0, 3); }, 0, "error code : 12-0-3\napi result detail error"},
        {0, [](ViewManager& v) { v.systemError(12, 5); }, 1, ""},
        {1, [](ViewManager& v) { v.systemError(12, 5, 1); }, 1, ""},
        {1, [](ViewManager& v) { v.systemError("90000", ""); }, 0, "error code : 90000"},
        {0, [](ViewManager& v) { v.systemError("m2", "ignored"); }, 2, ""},
    };
    auto* panel = view->syserr->get<View::SystemErrorBehaviour>();
    for (const Case& c : cases) {
        // The panel stays up from one case to the next, so each raise has to replace the former
        // picture and message. The debug code is shared by the whole app and must be set before
        // the raise.
        ManagerObject::app.debugCode = c.debugCode;
        c.raise(*view);
        EXPECT_TRUE(showing(view->syserr));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->logos[std::size_t(i)]->activeSelf(), i == c.picture) << c.text;
        EXPECT_EQ(panel->message->text(), c.text);
    }
}

TEST_F(ViewManagerTest, ADialogIsHiddenBeforeItsCallerHearsTheAnswer) {
    std::vector<std::string> heard;
    view->dialog("alert", {"town", 5}, [&](int answer) {
        // Notes the dialog's state from inside the callback, since a look after the tap could not
        // tell which came first.
        heard.push_back(std::to_string(answer) + (showing(view->dialogs[1]) ? " shown" : " hidden"));
    });
    EXPECT_TRUE(showing(view->dialogs[1]));
    tap(*view->dialogs[1]->find("Alert/Panel/Button_back"));
    EXPECT_EQ(heard, std::vector<std::string>{"0 hidden"});

    // No button is tapped for these two, so neither callback may run and the list keeps its one
    // entry.
    view->dialog("confirm", {}, [&](int) { heard.push_back("confirm"); });
    view->dialog("nothing", {}, [&](int) { heard.push_back("nothing"); });
    host.step(5);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ViewManagerTest, AChangeClosesOpenDialogsUnanswered) {
    bool answered = false;
    // Would turn true for any answer at all, so the change may not pass the closing off as a plain
    // 0.
    view->dialog("alert", {"town", 1}, [&](int) { answered = true; });
    view->change("Town", {});
    settle();
    EXPECT_FALSE(showing(view->dialogs[1]));
    EXPECT_FALSE(answered);
}

TEST_F(ViewManagerTest, TheBusyCoverNeverShowsOverTheFullCover) {
    // An empty component, there only to run the waiting routines on Home's node.
    struct Runner final : Component {};
    auto& runner = scenes().find("Home")->root(0).add<Runner>();
    runner.startRoutine(view->viewWait(1, true));
    host.step(10);
    runner.startRoutine(view->viewWait(2, true));
    host.step(10);
    EXPECT_TRUE(showing(view->loading1));
    EXPECT_FALSE(showing(view->loading2));
    // The full cover is taken down before the busy one is asked for again. In the other order the
    // request would meet the full cover and show nothing, as above.
    runner.startRoutine(view->viewWait(1, false));
    runner.startRoutine(view->viewWait(2, true));
    host.step(10);
    EXPECT_FALSE(showing(view->loading1));
    EXPECT_TRUE(showing(view->loading2));
}

TEST_F(ViewManagerTest, ASceneThatNeverGetsReadyThenAnErrorIsLeftByTheRebootButton) {
    // The false makes a scene that loads but does not report itself ready, so the change keeps its
    // cover and its lock.
    defineScene("Never", false);
    view->change("Never", {});
    host.step(120);
    ASSERT_TRUE(showing(view->loading1));
    EXPECT_EQ(ViewManager::lockedLabel(), "Never");
    shot("loading1");

    // Something fails while the scene waits: the connector would report it so.
    view->systemError(12, 4);
    host.step();
    // Looks near a corner, away from the panel's button. The front hit must belong to the error
    // panel: if the loading cover took it, the reboot button could not be reached.
    const std::vector<Node*> hits = hitTest(host.engine(), {20, 20});
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front()->isChildOf(*view->syserr)) << hits.front()->path();
    shot("syserr-over-loading");

    tap(*view->syserr->find("Error/Panel/Button_reboot"));
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Title"});
    EXPECT_FALSE(showing(view->syserr));
    EXPECT_FALSE(showing(view->loading1));
    EXPECT_FALSE(showing(view->loading2));
    EXPECT_TRUE(ViewManager::lockedLabel().empty());
}

TEST_F(ViewManagerTest, RebootAlsoAbandonsOperationsWaitingForTheLock) {
    defineScene("Never", false);
    view->change("Never", {});
    // Gives the change time to take the lock before the add asks for it.
    host.step(30);
    view->add("Propose", {});  // waits behind the scene that never gets ready
    view->reboot();
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Title"});
    // A further second of frames, in which an add that had outlived the reboot would still come
    // up.
    host.step(60);
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Title"});
}

TEST_F(ViewManagerTest, WhatTheScenesBeingLeftAskForOnTheWayToTheTitleIsDropped) {
    view->reboot();
    // A tap on the scene still in sight, in the frames before the title comes.
    view->change("Profile", {});
    view->add("Propose", {});
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Title"});
    view->change("Home", {});
    settle();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Home"}) << "once there, the title leads on as ever";
}

}  // namespace
}  // namespace Rux2App::testing
