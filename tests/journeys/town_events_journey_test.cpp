// The seasonal events played by taps against the stand-in server: with an event switched on, its character walks
// the town; a tap on it plays the event's story and gives its present once, and shows its picture after that.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/town/event/town_event_main.h"
#include "scenes/town/town/town_main.h"
#include "tests/journeys/at_home.h"
#include "tests/play/app_steps.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Town::TownMain;
using Rux2App::TownEvent::TownEventMain;

struct EventCase {
    int id;
    const char* name;
    /// What the present is: an item by its toy name, as the reward window shows it, or a number of points.
    const char* present;
    int points;
    /// A line the story's bubbles show along the way.
    const char* line;
};

constexpr EventCase kEvents[] = {
    {21, "easter", "ＳＫＹ", 0, "I am Hoplin !"},
    {22, "ev99", "", 300, "まっとったでぇ！"},
    {23, "fantasy", "ＳＴＡＲ", 0, "Abra-cada-twinkle…"},
    {24, "halloween", "ＰＵＤＤＩＮＧ", 0, "Trick or treat!"},
    {25, "plumo1", "", 80, "Found it!"},
    {26, "plumo2", "ＧＯＬＤ", 0, "Ring-a-ling!"},
};

TownMain* town(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Town");
    engine::Node* root = scene ? scene->find("Town") : nullptr;
    return root ? root->get<TownMain>() : nullptr;
}

TownEventMain* story(Harness& play, const std::string& label) {
    engine::Scene* scene = play.engine().scenes().find(label);
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    return canvas ? canvas->get<TownEventMain>() : nullptr;
}

/// From a new phone through the gate into a town whose tutorial was done before.
TownMain* enterTown(AppPlayer& app, Harness& play) {
    EXPECT_TRUE(play.tap(in(play, "Home", "Town")));
    EXPECT_TRUE(app.reach("GestGate"));
    EXPECT_TRUE(play.waitFor(
        [&] {
            engine::Node* yes = play.find("Button_yes");
            auto* button = yes ? yes->get<engine::Button>() : nullptr;
            return button && yes->activeInHierarchy() && button->interactable;
        },
        180, "the gate to open"));
    EXPECT_TRUE(play.tap("Button_yes"));
    EXPECT_TRUE(app.reach("Town"));
    TownMain* main = town(play);
    if (!main || !play.waitFor([&] { return main->tutorialStep() == 100; }, 600, "the town")) return nullptr;
    return main;
}

/// Swipes the street along until the event's character shows, and taps it once nobody walks in front of it.
void tapGuest(AppPlayer& app) {
    steps::tapInTown(app, "Town/TownUsers/SpecialUser1/Charas/col1");
}

TEST(TownEventsJourney, EachEventsCharacterTellsItsStoryGivesItsPresentOnceThenShowsItsPicture) {
    for (const EventCase& event : kEvents) {
        SCOPED_TRACE(event.name);
        standin::Config config;
        config.events = {event.id};
        AppPlayer app(config);
        app.script = [](int command) -> std::optional<std::string> {
            if (command != 65) return std::nullopt;
            return R"({"ResultCode":0,"c":65,"ResultDetail":0,"TutorialList":{"1":{"tutorial_flag":1}}})";
        };
        Harness& play = toHome(app);
        TownMain* main = enterTown(app, play);
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(TownMain::info().eventUserList.size(), 1u);
        EXPECT_EQ(TownMain::info().eventUserList[0].eventtitle, event.name);

        ASSERT_NO_FATAL_FAILURE(tapGuest(app));
        const std::string label = fmt::format("TownEvent_{}", event.name);
        ASSERT_TRUE(play.waitFor([&] { return story(play, label) && story(play, label)->ready(); }, 60 * 10,
                                 "the event's story"));
        TownEventMain* scene = story(play, label);
        EXPECT_EQ(Rux2App::Lib::ManagerObject::player->chara1 != nullptr, true);
        bool saidTheLine = false;
        bool tookShot = false;
        ASSERT_TRUE(play.waitFor(
            [&] {
                saidTheLine = saidTheLine || play.showsText(event.line);
                if (!tookShot && scene->TreasureFlag) {
                    play.step(40);
                    play.screenshot(fmt::format("TownEvent_{}-story", event.name));
                    tookShot = true;
                }
                return scene->EventItem->localPosition().y == 0;
            },
            60 * 30, "the story's end"));
        EXPECT_TRUE(saidTheLine) << event.line;
        EXPECT_TRUE(scene->TreasureFlag) << "the chest came down";
        play.step(40);
        if (event.points > 0)
            EXPECT_EQ(scene->mData.point, event.points);
        else
            EXPECT_TRUE(play.showsText(event.present)) << "the present: " << event.present;
        play.screenshot(fmt::format("TownEvent_{}", event.name));
        const auto& sounds = play.sounds();
        EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const auto& s) { return s.clip == "se23"; }));

        ASSERT_TRUE(play.tap(in(play, label, "Button_blue_close")));
        ASSERT_TRUE(
            play.waitFor([&] { return play.engine().scenes().find(label) == nullptr; }, 120, "the story to close"));
        ASSERT_TRUE(play.waitFor([&] { return !main->cb->lockFlag; }, 120, "the town to take taps again"));

        // The second visit: the present was given, so the character shows its picture.
        play.step(60);
        ASSERT_NO_FATAL_FAILURE(tapGuest(app));
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "Register/Dialog image"); }, 600, "the picture"));
        EXPECT_EQ(play.engine().scenes().find(label), nullptr) << "no second story";
        play.step(30);
        play.screenshot(fmt::format("TownEvent_{}-again", event.name));
        engine::Node* picture = play.find("Register/Dialog image");
        std::string back;
        picture->visit([&](const engine::Node& node) {
            if (node.name() == "Button_back") back = node.path();
            return back.empty();
        });
        ASSERT_TRUE(play.tap(back));
        ASSERT_TRUE(play.waitFor([&] { return !main->cb->lockFlag; }, 120, "the town after the picture"));
    }
}

}  // namespace
}  // namespace nuvlet::testing
