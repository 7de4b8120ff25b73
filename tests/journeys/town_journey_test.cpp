// A guest's first visit to the town, played by taps: the gate, the tutorials, a walk, the camera, a stamp, a board,
// and then the town's life around the player.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/core/clock.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/prefs_utils.h"
#include "scenes/home/home/home_main.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_player.h"
#include "tests/play/app_steps.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Town::TownMain;

bool pressable(Harness& play, std::string_view name) {
    engine::Node* node = play.find(name);
    auto* button = node ? node->get<engine::Button>() : nullptr;
    return node && node->activeInHierarchy() && button && button->interactable;
}

engine::Node& playerGroup(TownMain& main) {
    return main.tplayer->charaAct->node();
}

/// Where a point of the street shows on the screen.
engine::Vec2 onScreen(TownMain& main, engine::Vec3 world) {
    return main.cb->cam->worldToScreenPoint(world);
}

/// The object's path from its scene's root, for a tap on that one among several of one name.
std::string pathOf(const engine::Node& node) {
    return node.parent() ? pathOf(*node.parent()) + "/" + node.name() : node.name();
}

TownMain* town(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Town");
    engine::Node* root = scene ? scene->find("Town") : nullptr;
    return root ? root->get<TownMain>() : nullptr;
}

/// Another user's characters as their app sends them: a grown girl with a pet.
std::string visitorData(const char* name) {
    using namespace Rux2App::Lib::Model;
    SaveCharaJson charas{
        .enabledChara1 = true,
        .enabledPet = true,
        .chara1 = {.version = 30,
                   .id = 23,
                   .sex = 1,
                   .grow = 4,
                   .name = std::string(name),
                   .parts = std::vector{23, 23, 19, 42},
                   .palettes = std::vector{5, 5, 5}},
        .pet = {.id = 2, .name = std::string("Pip"), .parts = std::vector{701, 2}, .palettes = std::vector{1}},
        .nickname = std::string(name)};
    return Rux2App::Lib::Utils::PrefsUtils::SerializeBase64url(charas);
}

std::string castEntry(int kind, int uid, const std::string& data) {
    return fmt::format(R"({{"cast_kind":{},"cast_uid":{},"cast_user_kind":0,"cast_user_lang":1,"cast_toy_key":"0",)"
                       R"("cast_data":"{}"}})",
                       kind, uid, data);
}

/// A reply to the town's poll with these entries and like ranking.
std::string pollReply(const std::vector<std::string>& entries, const std::string& ranks = "{}", int detail = 0) {
    std::string list;
    for (std::size_t i = 0; i < entries.size(); ++i)
        list += fmt::format(R"({}"{}":{})", i ? "," : "", i + 1, entries[i]);
    return fmt::format(
        R"({{"ResultCode":0,"c":14,"ResultDetail":{},"LikeCount":3,"LikeRankList":{},"CastList":{{{}}}}})", detail,
        ranks, list);
}

/// From a new phone to Home, with the first pop-up closed.
void toHome(AppPlayer& app, Harness& play) {
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button"));
    ASSERT_TRUE(play.tap("doui"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the title"));
    ASSERT_TRUE(play.tap("View2"));
    ASSERT_TRUE(app.reach("Home"));
    engine::Node* canvas = play.engine().scenes().find("Home")->find("Canvas");
    auto* hub = canvas->get<Rux2App::Home::HomeMain>();
    ASSERT_TRUE(play.waitFor([&] { return hub->state() == Rux2App::Home::HomeMain::PopUp::HelpOpen; }, 60 * 20,
                             "the help page"));
    play.step(30);
    // The help page, and whatever news follow it.
    for (int page = 0; page < 4 && shows(play, "Register/Dialog webview"); ++page) {
        const char* back = shows(play, "Button_modoru_home") ? "Button_modoru_home" : "Button_back";
        ASSERT_TRUE(play.tap(back));
        play.step(60);
    }
    ASSERT_FALSE(shows(play, "Register/Dialog webview"));
}

/// Turns the pages of the open tutorial card to its end and closes it.
void readTutorial(Harness& play, const std::string& set, const std::string& shot) {
    const std::string card = "Canvas/MainObj/" + set + "/";
    ASSERT_TRUE(
        play.waitFor([&] { return shows(play, card + "bt_close") || shows(play, card + "bt_next"); }, 60 * 20, set));
    play.step(40);
    if (!shot.empty()) play.screenshot(shot);
    for (int page = 0; page < 10 && shows(play, card + "bt_next"); ++page) {
        ASSERT_TRUE(play.tap(card + "bt_next"));
        play.step(20);
    }
    ASSERT_TRUE(play.tap(card + "bt_close"));
}

TEST(TownJourney, AGuestTakesACharacterAtTheGateReadsTheTutorialsAndWalks) {
    // Event 11 runs, which brings the third tutorial.
    standin::Config config;
    config.events = {1, 11};
    AppPlayer app(config);
    Harness& play = app.launch();
    toHome(app, play);
    ASSERT_TRUE(Rux2App::Lib::ManagerObject::player->chara1->IsNuvego()) << "a new guest has an egg";
    ASSERT_TRUE(play.tap("Town"));
    ASSERT_TRUE(app.reach("GestGate"));
    ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_yes"); }, 180, "the gate to open"));
    play.screenshot("GestGate");
    ASSERT_TRUE(play.tap("Button_no"));
    EXPECT_FALSE(pressable(play, "Button_yes")) << "the gate closes while it makes another";
    ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_yes"); }, 180, "the gate to open again"));
    ASSERT_TRUE(play.tap("Button_yes"));
    ASSERT_TRUE(app.reach("Town"));
    EXPECT_FALSE(Rux2App::Lib::ManagerObject::player->chara1->IsNuvego());

    readTutorial(play, "tutorial1", "Tutorial1");
    ASSERT_TRUE(play.waitFor([&] { return play.engine().scenes().find("TownEvent_tutorial1") == nullptr; }, 60,
                             "the first tutorial to close"));
    // The practice hearts fly before the second set of pages: a guest gets the pages for everyone.
    readTutorial(play, "tutorial3", "Tutorial2");
    ASSERT_TRUE(play.waitFor([&] { return play.engine().scenes().find("TownEvent_tutorial2") == nullptr; }, 60,
                             "the second tutorial to close"));
    readTutorial(play, "tutorial", "Tutorial3");
    TownMain* main = town(play);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(play.waitFor([&] { return main->tutorialStep() == 100; }, 120, "the tutorial's end"));
    play.step(60);
    play.screenshot("Town");

    // A tap on the street walks the player's character there, at its own brisk pace.
    engine::Node& walker = playerGroup(*main);
    const engine::Vec3 from = walker.position();
    play.tapAt(onScreen(*main, {from.x + 4, -1, -3}));
    play.step(20);
    EXPECT_GT(walker.position().x, from.x + 2) << "8 units a second";
    ASSERT_TRUE(play.waitFor([&] { return std::abs(walker.position().x - (from.x + 4)) < 0.05f; }, 60, "the walk"));
    EXPECT_NEAR(walker.position().z, -3, 0.05f);

    // A drag to the right lets the camera glide along the street to the left, away from the character.
    const float cameraX = main->cb->node().position().x;
    ASSERT_TRUE(play.drag("Town/Ground", {500, 0}, 12));
    play.step(30);
    EXPECT_LT(main->cb->node().position().x, cameraX - 3);
    EXPECT_FALSE(main->cb->followChara);
    EXPECT_NEAR(walker.position().x, from.x + 4, 0.05f) << "a drag is no tap";
    play.step(120);
    play.screenshot("Town-looking-around");

    // The board of news stands to the left: the camera glides on until it shows, and a tap there opens the page.
    for (int i = 0; i < 6 && main->cb->node().position().x > -28; ++i) {
        ASSERT_TRUE(play.drag("Town/Ground", {700, 0}, 8));
        play.step(90);
    }
    EXPECT_TRUE(shows(play, "arrowR")) << "the character is off to the right";
    EXPECT_FALSE(shows(play, "arrowL"));
    ASSERT_TRUE(play.tap("Town/Street/News/Kanban"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Register/Dialog webview"); }, 120, "the event board"));
    EXPECT_TRUE(main->cb->lockFlag) << "the town waits while the page is open";
    play.step(30);
    play.screenshot("Town-board");
    ASSERT_TRUE(play.tap("Button_back"));
    ASSERT_TRUE(play.waitFor([&] { return !main->cb->lockFlag; }, 120, "the town to take taps again"));

    // Walking back to the middle of the picture brings the camera with the character again. The finger goes where the
    // street there is clear: a walker standing on the spot would take the tap for its profile.
    std::optional<engine::Vec2> middle;
    ASSERT_TRUE(play.waitFor(
        [&] {
            for (const engine::Vec2 at : {engine::Vec2{910, 800}, engine::Vec2{760, 800}, engine::Vec2{1060, 800}}) {
                const auto hit = engine::Physics::raycast(play.engine(), main->cb->cam->screenPointToRay(at),
                                                          Rux2App::Town::CameraBehaviour::kRayLength,
                                                          1u << Rux2App::Town::CameraBehaviour::kTapLayer);
                if (hit && hit->collider->node().name() == "Ground") return bool(middle = at);
            }
            return false;
        },
        60 * 10, "the street clear of walkers"));
    play.tapAt(*middle);
    ASSERT_TRUE(play.waitFor([&] { return main->cb->followChara; }, 60 * 10, "the camera to follow"));
    play.step(120);
    EXPECT_FALSE(shows(play, "arrowR") || shows(play, "arrowL")) << "the character is in sight";

    // A tap on one's own character opens the stamps; the stamp goes up over it and to the server.
    ASSERT_TRUE(play.tap("Town/TownUsers/Player/PlayerCharas/col1"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "StampDialog"); }, 30, "the stamps"));
    play.step(20);
    play.screenshot("Town-stamps");
    ASSERT_TRUE(play.tap("Stamp2"));
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, "StampDialog"); }, 30, "the stamps to close"));
    EXPECT_NE(main->tplayer->stamp(), nullptr);
    play.step(30);
    play.screenshot("Town-stamp");
    const auto sent = app.commands();
    EXPECT_NE(std::find(sent.begin(), sent.end(), 14), sent.end());

    // A squarer and a wider screen show more of the street round the same picture, the buttons in their corners.
    for (const auto& [width, name] : {std::pair{1366, "Town-4x3"}, std::pair{2389, "Town-21x9"}}) {
        play.engine().resize(width, 1024);
        play.step(30);
        play.screenshot(name);
        ASSERT_TRUE(play.tap("Button_notify")) << name;
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "NotifyList"); }, 30, "the list")) << name;
        EXPECT_TRUE(play.showsText("Nothing new yet.")) << "an empty list says so";
        play.step(20);
        play.screenshot(std::string(name) + "-notifications");
        ASSERT_TRUE(play.tap("Canvas/Windows/NotifyList/NotifyList window/Panel/Button_close")) << name;
        ASSERT_TRUE(play.waitFor([&] { return !main->cb->lockFlag; }, 30, "the town to take taps again")) << name;
    }

    // Looking the other way, the left arrow shows, whole inside the window.
    for (int i = 0; i < 14 && !shows(play, "arrowL"); ++i) {
        play.dragAt({1250, 880}, {-700, 0}, 8);
        play.step(90);
    }
    ASSERT_TRUE(shows(play, "arrowL")) << "the character is off to the left";
    const auto* arrow = play.find("arrowL")->get<engine::RectTransform>();
    const engine::Rect box = arrow->toScreen().bounds(arrow->rect());
    EXPECT_GE(box.min.x, 0.f) << "the arrow hangs off the window's edge";
    EXPECT_NEAR(box.size().x, box.size().y, 1.f);
    play.screenshot("Town-21x9-arrow");
}

/// Answers the town's polls from `polls` while it holds any, and says the tutorial was done; the rest goes to the
/// stand-in server.
void scriptPolls(AppPlayer& app, std::deque<std::string>& polls) {
    app.script = [&polls](int command) -> std::optional<std::string> {
        if (command == 65)
            return R"({"ResultCode":0,"c":65,"ResultDetail":0,"TutorialList":{"1":{"tutorial_flag":1}}})";
        if (command != 14 || polls.empty()) return std::nullopt;
        std::string reply = polls.front();
        polls.pop_front();
        return reply;
    };
}

/// From a new phone through the gate into a town that needs no tutorial.
/// From Home through the guests' gate, after which the town loads.
void throughTheGate(AppPlayer& app, Harness& play) {
    ASSERT_TRUE(play.tap("Town"));
    ASSERT_TRUE(app.reach("GestGate"));
    ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_yes"); }, 180, "the gate to open"));
    ASSERT_TRUE(play.tap("Button_yes"));
}

/// The server has the town tutorial done, so that nothing but the town opens.
void tutorialDone(AppPlayer& app) {
    app.script = [](int command) -> std::optional<std::string> {
        if (command != 65) return std::nullopt;
        return R"({"ResultCode":0,"c":65,"ResultDetail":0,"TutorialList":{"1":{"tutorial_flag":1}}})";
    };
}

TownMain* enterTown(AppPlayer& app, Harness& play) {
    toHome(app, play);
    throughTheGate(app, play);
    EXPECT_TRUE(app.reach("Town"));
    TownMain* main = town(play);
    if (!main || !play.waitFor([&] { return main->tutorialStep() == 100; }, 600, "the town, without its tutorial"))
        return nullptr;
    return main;
}

/// A child taps the middle of the screen again and again while the town loads, where its own character will stand.
/// The tutorial's step as the town leaves it at the end of each frame looked at: each value, with the frame it came in.
struct StepLog {
    std::vector<std::pair<int, std::int64_t>> seen;

    void look(const TownMain& main) {
        if (seen.empty() || seen.back().first != main.tutorialStep())
            seen.emplace_back(main.tutorialStep(), engine::Time::frame());
    }
    std::vector<int> steps() const {
        std::vector<int> values;
        for (const auto& [step, frame] : seen) values.push_back(step);
        return values;
    }
    /// For how many frames the step stood, or -1 when it never did.
    std::int64_t held(int step) const {
        for (std::size_t i = 0; i + 1 < seen.size(); ++i)
            if (seen[i].first == step) return seen[i + 1].second - seen[i].second;
        return -1;
    }
};

TEST(TownJourney, TheTutorialTakesAStepAFrameWithTheHeartsBetweenItsCardsAndItsLastCardOnlyForTheEvent) {
    struct Case {
        std::vector<int> events;
        std::vector<int> steps;
        /// The step that stands for one frame after the second card, before the town takes taps.
        int afterSecond;
    };
    for (const Case& each :
         {Case{{1, 11}, {0, 1, 2, 4, 5, 6, 8, 9, 100}, 8}, Case{{1}, {0, 1, 2, 4, 5, 6, 10, 100}, 10}}) {
        SCOPED_TRACE(each.afterSecond == 8 ? "with the closing event" : "without it");
        standin::Config config;
        config.events = each.events;
        AppPlayer app(config);
        Harness& play = app.launch();
        ASSERT_NO_FATAL_FAILURE(toHome(app, play));
        ASSERT_TRUE(play.tap("Town"));
        ASSERT_TRUE(app.reach("GestGate"));
        ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_yes"); }, 180, "the gate to open"));
        ASSERT_TRUE(play.tap("Button_yes"));
        ASSERT_TRUE(play.waitFor([&] { return town(play) != nullptr; }, 600, "the town"));
        TownMain& main = *town(play);
        StepLog log;
        int wronglyLocked = 0;
        // Frame by frame until the card of that set offers its buttons, or until the town takes taps.
        const auto untilCard = [&](const std::string& set) {
            for (int frame = 0; frame < 60 * 30; ++frame) {
                log.look(main);
                const int step = main.tutorialStep();
                if (main.cb->lockFlag != (step >= 2 && step < 100)) ++wronglyLocked;
                if (step == 100 || (!set.empty() && shows(play, "Canvas/MainObj/" + set + "/bt_next"))) return;
                play.step();
            }
        };
        for (const char* set : {"tutorial1", "tutorial3", "tutorial"}) {
            if (std::string(set) == "tutorial" && each.afterSecond == 10) break;
            untilCard(set);
            ASSERT_NO_FATAL_FAILURE(readTutorial(play, set, ""));
        }
        untilCard("");

        EXPECT_EQ(log.steps(), each.steps);
        EXPECT_EQ(log.held(1), 1) << "the first card is asked for in the frame after the town is built";
        EXPECT_EQ(log.held(4), 10 * 12 + 5 * 60) << "ten hearts 0.2 s apart, then 5 s";
        EXPECT_EQ(log.held(5), 1);
        EXPECT_EQ(log.held(each.afterSecond), 1);
        EXPECT_EQ(wronglyLocked, 0) << "the camera is locked from the first card to the end";
        std::size_t ends = 0;
        for (const auto& request : app.requests(65)) ends += request["f"] == 1;
        EXPECT_EQ(ends, 1u) << "the server is told once that the tutorial is done";
    }
}

TEST(TownJourney, TapsWhileTheTownLoadsOpenNoDimmerWithoutItsWindow) {
    AppPlayer app;
    tutorialDone(app);
    Harness& play = app.launch();
    toHome(app, play);
    ASSERT_NO_FATAL_FAILURE(throughTheGate(app, play));
    const engine::Vec2 middle{float(app.width) / 2, float(app.height) / 2};
    for (int frame = 0; frame < 60 * 20 && !(town(play) && town(play)->ready()); frame += 2)
        for (const float dy : {0.f, 60.f, 120.f}) play.tapAt({middle.x, middle.y + dy});
    TownMain* main = town(play);
    ASSERT_TRUE(main && main->ready());
    ASSERT_TRUE(play.waitFor([&] { return main->tutorialStep() == 100; }, 600, "the town to take taps"));
    play.step(60);
    const auto windowShown = [&] {
        return std::any_of(main->windows.begin(), main->windows.end(),
                           [](const auto& window) { return window && window->activeSelf(); });
    };
    EXPECT_FALSE(windowShown()) << "the covers took the taps";
    EXPECT_FALSE(main->blackcover->activeSelf());
    // Now the town takes them: the child's own character opens its stamps behind the dimmer, and Close takes both.
    ASSERT_NO_FATAL_FAILURE(steps::tapInTown(app, "Town/TownUsers/Player/PlayerCharas/col1"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "StampDialog"); }, 30, "the stamps"));
    EXPECT_TRUE(main->blackcover->activeSelf());
    ASSERT_TRUE(play.tap("Canvas/Windows/StampDialog/StampDialog window/Panel/close"));
    play.step(10);
    EXPECT_FALSE(windowShown());
    EXPECT_FALSE(main->blackcover->activeSelf());
}

/// Each season dresses the town from its package, with the month's decorations over it.
TEST(TownJourney, EverySeasonDressesTheStreet) {
    for (int season = 1; season <= 4; ++season) {
        standin::Config config;
        config.season = season;
        config.month = season * 3;
        AppPlayer app(config);
        tutorialDone(app);
        Harness& play = app.launch();
        toHome(app, play);
        ASSERT_NO_FATAL_FAILURE(throughTheGate(app, play));
        ASSERT_TRUE(app.reach("Town"));
        TownMain* main = town(play);
        ASSERT_TRUE(play.waitFor([&] { return main->tutorialStep() == 100; }, 600, "the town"));
        EXPECT_EQ(TownMain::info().seasonId, season);
        EXPECT_EQ(TownMain::music(), TownMain::bgmids[std::size_t(season)]);
        EXPECT_NE(play.find("Month" + std::to_string(season * 3)), nullptr) << "the month's decorations";
        play.step(90);
        play.screenshot("Town-season" + std::to_string(season));
    }
}

/// The town's life around a player who did the tutorial before: the server's replies to the poll are written here,
/// while everything else goes to the stand-in server.
TEST(TownJourney, AVisitorArrivesStampsLikesAndLeavesThenAFriendsTownAndTheTimeOutHome) {
    AppPlayer app;
    std::deque<std::string> polls;
    scriptPolls(app, polls);
    Harness& play = app.launch();
    TownMain* main = enterTown(app, play);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(play.engine().scenes().find("TownEvent_tutorial1"), nullptr);
    // The server's own residents stand in this town too; computer-run characters make up the forty.
    const int npcs = main->computerRunCount();
    EXPECT_EQ(int(main->cast().size()), TownMain::TOWN_MAX);
    const std::string lastNpc = "c" + std::to_string(npcs);

    // Mimi arrives and puts up a stamp: the last computer-run character gives way to her.
    const std::string stamp = Rux2App::Lib::Utils::PrefsUtils::SerializeBase64url(
        Rux2App::Lib::Model::StampData{.sId = 3, .time = 0, .area = 0});
    polls.push_back(pollReply({castEntry(1, 7001, visitorData("Mimi")), castEntry(3, 7001, stamp)}));
    ASSERT_TRUE(play.waitFor([&] { return main->cast().contains("c7001"); }, 60 * 8, "Mimi"));
    EXPECT_FALSE(main->cast().contains(lastNpc));
    EXPECT_EQ(main->computerRunCount(), npcs - 1);
    auto* mimi = main->castUser("c7001");
    ASSERT_NE(mimi, nullptr);
    EXPECT_NE(mimi->stamp(), nullptr);
    EXPECT_TRUE(mimi->petAct->node().activeSelf()) << "her pet comes along";
    play.step(60);
    // The player looks along the street for her.
    steps::lookAt(app, mimi->charaAct->node().position());
    play.step(30);
    play.screenshot("Town-visitor");

    // She likes the player: a heart flies over, a notification comes, and the ranking puts a badge on her.
    polls.push_back(pollReply({castEntry(6, 7001, "")}, R"({"1":{"7001":"12"}})"));
    ASSERT_TRUE(play.waitFor([&] { return play.find("MoveLike") != nullptr; }, 60 * 8, "the heart"));
    EXPECT_NE(mimi->badge(), nullptr);
    EXPECT_EQ(main->notifiy->GetList().size(), 1u);
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Received LIKE !"); }, 120, "the like's balloon"));
    steps::lookAt(app, mimi->charaAct->node().position());
    play.screenshot("Town-like");

    // She proposes: the bell's list puts the proposal first, and the player answers no in the reply window; the
    // proposal's overlay plays the answer out, and the town takes taps again once it has gone.
    const int self = Rux2App::Lib::ManagerObject::player->id();
    polls.push_back(pollReply({castEntry(4, 7001,
                                         Rux2App::Lib::Utils::PrefsUtils::SerializeBase64url(
                                             Rux2App::Lib::Model::ProposeData{.fromuid = 7001, .touid = self}))}));
    ASSERT_TRUE(play.waitFor([&] { return main->notifiy->GetList().size() == 2; }, 60 * 8, "the proposal"));
    ASSERT_TRUE(play.tap("Button_notify"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "NotifyList"); }, 30, "the list"));
    EXPECT_FALSE(play.showsText("Nothing new yet."));
    engine::Node* proposal = play.find("InfoItem0");
    ASSERT_NE(proposal, nullptr);
    ASSERT_TRUE(play.tap(pathOf(*proposal) + "/btnReply"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "ReplyPropose"); }, 30, "the reply"));
    play.step(30);
    EXPECT_TRUE(play.showsText(" !")) << "both characters' names";
    play.screenshot("Town-proposal");
    // Mimi is no user of the stand-in server, which would refuse the answer: the reply is written here, together
    // with one for a poll that may come first.
    polls.push_back(pollReply({}));
    polls.push_back(pollReply({}));
    ASSERT_TRUE(play.tap("Canvas/Windows/ReplyPropose/ReplyPropose window/Panel/no"));
    ASSERT_TRUE(play.waitFor([&] { return play.engine().scenes().find("Propose") != nullptr; }, 60 * 5, "the answer"));
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, "ReplyPropose"); }, 60 * 40, "the answer to play out"));
    EXPECT_EQ(play.engine().scenes().find("Propose"), nullptr);
    EXPECT_EQ(main->notifiy->GetList().size(), 1u) << "the proposal is answered";
    ASSERT_TRUE(play.tap("Canvas/Windows/NotifyList/NotifyList window/Panel/Button_close"));
    ASSERT_TRUE(play.waitFor([&] { return !main->cb->lockFlag; }, 30, "the town to take taps again"));

    // She leaves, and a computer-run character takes her place again.
    polls.push_back(pollReply({castEntry(2, 7001, "")}));
    ASSERT_TRUE(play.waitFor([&] { return !main->cast().contains("c7001"); }, 60 * 8, "Mimi to leave"));
    EXPECT_TRUE(main->cast().contains(lastNpc));
    EXPECT_EQ(main->computerRunCount(), npcs);

    // A friend arrives in her own park: the bell's list offers a visit.
    polls.push_back(pollReply({castEntry(5, 7002, visitorData("Lulu"))}));
    ASSERT_TRUE(play.waitFor([&] { return main->notifiy->GetList().size() == 2; }, 60 * 8, "the friend's notice"));
    ASSERT_TRUE(play.tap("Button_notify"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "NotifyList"); }, 30, "the list"));
    play.step(20);
    play.screenshot("Town-notifications");
    engine::Node* arrival = play.find("InfoItem1");
    ASSERT_NE(arrival, nullptr) << "arrivals are listed after likes";
    ASSERT_TRUE(play.tap(pathOf(*arrival) + "/btnMove"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "TownConfirm"); }, 30, "the question"));
    play.screenshot("Town-move");
    polls.push_back(pollReply({castEntry(1, 7002, visitorData("Lulu"))}));
    ASSERT_TRUE(play.tap("Canvas/Windows/TownConfirm/TownConfirm window/Panel/yes"));
    ASSERT_TRUE(play.waitFor([&] { return town(play) && town(play) != main; }, 60 * 10, "the friend's town"));
    main = town(play);
    ASSERT_TRUE(play.waitFor([&] { return main->tutorialStep() == 100; }, 600, "the friend's town to be ready"));
    EXPECT_TRUE(main->cast().contains("c7002"));
    EXPECT_TRUE(main->info().tutorialFlag);
    play.step(60);
    play.screenshot("Town-friends-town");

    // Idle for too long: the server says the stay is over, the town says so and goes Home.
    polls.push_back(pollReply({}, "{}", 1));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Register/Dialog alert"); }, 60 * 8, "the time-out notice"));
    EXPECT_TRUE(play.showsText("has left Town since you were inactive"));
    play.step(30);
    play.screenshot("Town-timeout");
    ASSERT_TRUE(play.tap("Register/Dialog alert/Alert/Panel/Button_back"));
    ASSERT_TRUE(app.reach("Home"));

    // A guest's character stays in the town: back Home, the gate comes first again.
    engine::Node* canvas = play.engine().scenes().find("Home")->find("Canvas");
    auto* hub = canvas->get<Rux2App::Home::HomeMain>();
    ASSERT_TRUE(play.waitFor([&] { return hub->ready(); }, 600, "Home"));
    ASSERT_TRUE(play.tap("Town"));
    ASSERT_TRUE(app.reach("GestGate"));
}

/// What other users' apps send is not to be trusted: repeated, forged and empty actions leave the town whole.
/// Through the town's arcade button: the player's character walks to the arcade's door, and the screen closes in on
/// a circle around it, holds it a while, and shuts before the arcade opens. Nothing else of the town shows meanwhile.
TEST(TownJourney, GoingInAtADoorTheScreenClosesInAroundThePlayersCharacter) {
    AppPlayer app;
    steps::toHome(app);
    steps::toTown(app);
    Harness& play = app.play();
    TownMain* main = town(play);
    ASSERT_NE(main, nullptr);
    engine::Node* mask = main->cb->Mask.get();
    ASSERT_TRUE(play.tap("Button_game"));
    ASSERT_TRUE(play.waitFor([&] { return mask->activeInHierarchy(); }, 60 * 30, "the walk to the arcade's door"));
    constexpr engine::Color32 plum{0x5b, 0x3a, 0x52, 255};
    const auto painted = [&] {
        play.host().paint();
        return &play.painter();
    };
    const auto isPlum = [&](float x, float y) {
        const auto* shown = &play.painter();
        return shown->pixel(std::clamp(int(x), 0, shown->width() - 1), std::clamp(int(y), 0, shown->height() - 1)) ==
               plum;
    };

    ASSERT_TRUE(play.waitFor([&] { return mask->localScale().x <= 3.5f; }, 60 * 3, "the wipe closing in"));
    play.screenshot("Town-door-wipe-closing");
    ASSERT_TRUE(play.waitFor([&] { return mask->localScale().x <= 1; }, 60 * 3, "the circle around the character"));
    play.step(20);
    painted();
    const engine::Vec2 chara = onScreen(*main, playerGroup(*main).position() + engine::Vec3(0, 0.55f, 0));
    const float w = float(play.painter().width()), h = float(play.painter().height());
    EXPECT_FALSE(isPlum(chara.x, chara.y)) << "the character shows inside the circle";
    for (const engine::Vec2 corner :
         {engine::Vec2(0, 0), engine::Vec2(w - 1, 0), engine::Vec2(0, h - 1), engine::Vec2(w - 1, h - 1)})
        EXPECT_TRUE(isPlum(corner.x, corner.y)) << "the screen is closed at " << corner.x << "," << corner.y;
    // Round, not square: the circle's diagonal reaches less far than its width.
    const float radius = 200 * h / 1024;
    EXPECT_FALSE(isPlum(chara.x + radius * 0.9f, chara.y));
    EXPECT_TRUE(isPlum(chara.x + radius * 0.8f, chara.y + radius * 0.8f));
    play.screenshot("Town-door-wipe");

    ASSERT_TRUE(play.waitFor([&] { return mask->localScale().x <= 0; }, 60 * 4, "the wipe to shut"));
    painted();
    int open = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) open += !isPlum((float(x) + 0.5f) * w / 10, (float(y) + 0.5f) * h / 10);
    EXPECT_EQ(open, 0) << "the shut wipe covers the whole screen";
    ASSERT_TRUE(app.reach("Minigame1"));
}

TEST(TownJourney, RepeatedForgedAndEmptyActionsLeaveTheTownWhole) {
    AppPlayer app;
    std::deque<std::string> polls;
    scriptPolls(app, polls);
    Harness& play = app.launch();
    TownMain* main = enterTown(app, play);
    ASSERT_NE(main, nullptr);
    const int npcs = main->computerRunCount();
    const int self = Rux2App::Lib::ManagerObject::player->id();
    const std::string yes = Rux2App::Lib::Utils::PrefsUtils::SerializeBase64url(
        Rux2App::Lib::Model::ProposeData{.fromuid = self, .touid = 7001, .result = 1});

    polls.push_back(pollReply({castEntry(1, 7001, visitorData("Mimi")), castEntry(1, 7001, visitorData("Mimi")),
                               castEntry(1, self, visitorData("Me")), castEntry(5, 7003, ""), castEntry(2, 7999, ""),
                               castEntry(4, 7001, yes)}));
    ASSERT_TRUE(play.waitFor([&] { return main->cast().contains("c7001"); }, 60 * 8, "Mimi"));
    play.step();
    EXPECT_EQ(main->computerRunCount(), npcs - 1) << "one computer-run character gives way, once";
    EXPECT_EQ(int(main->cast().size()), TownMain::TOWN_MAX);
    int mimis = 0;
    for (const engine::Node& holder : main->TownUserParent->children())
        if (holder.name() == "c7001" && !holder.destroying()) ++mimis;
    EXPECT_EQ(mimis, 1) << "the first Mimi is gone with her repeat";
    EXPECT_EQ(main->castUser("c" + std::to_string(self)), main->tplayer.get()) << "the player stays the player";
    EXPECT_TRUE(main->notifiy->GetList().empty()) << "a friend without characters and an unasked answer notify nobody";
    EXPECT_EQ(play.engine().scenes().find("Propose"), nullptr);
    EXPECT_FALSE(app.panelUp());
}

}  // namespace
}  // namespace nuvlet::testing
