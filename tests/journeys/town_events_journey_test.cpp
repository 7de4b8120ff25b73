// The seasonal events played by taps against the stand-in server: with an event switched on, its character walks
// the town; a tap on it plays the event's story and gives its present once, and shows its picture after that.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/town/event/town_event_main.h"
#include "scenes/town/town/town_main.h"
#include "tests/journeys/at_home.h"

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
    if (!main || !play.waitFor([&] { return main->ttstep == 100; }, 600, "the town")) return nullptr;
    return main;
}

/// Drags the street along, from whichever character shows (a drag that starts on a character is no tap on it),
/// until the event's character shows well inside the screen; then taps it.
bool tapGuest(Harness& play, TownMain& main) {
    const std::string guest = "Town/TownUsers/SpecialUser1/Charas/col1";
    engine::Node* node = play.find(guest);
    engine::Node* users = play.find("Town/TownUsers");
    if (!node || !users) return false;
    const auto screenX = [&](const engine::Node& at) { return main.cb->cam->worldToScreenPoint(at.position()).x; };
    for (int i = 0; i < 24; ++i) {
        const float x = screenX(*node);
        if (x > 300 && x < 1520) break;
        std::string from;
        for (engine::Node& user : users->children())
            for (const char* charas : {"/Charas/col1", "/PlayerCharas/col1"})
                if (engine::Node* hit = play.find("Town/TownUsers/" + user.name() + charas);
                    from.empty() && hit && hit->activeInHierarchy() && screenX(*hit) > 100 && screenX(*hit) < 1720)
                    from = "Town/TownUsers/" + user.name() + charas;
        if (from.empty()) return false;
        // Far off, a brisk drag; near, a gentle one, so that the glide does not overshoot.
        const float far = std::abs(x - 910) > 1200 ? 240.f : 140.f;
        play.drag(from, {x < 300 ? far : -far, 0}, 6);
        play.step(60);
    }
    play.step(60);
    // The town's walkers wander past the event's character; a finger waits until none stands in front of it.
    const auto inFront = [&] {
        const auto hit = engine::Physics::raycast(
            play.engine(), main.cb->cam->screenPointToRay(main.cb->cam->worldToScreenPoint(node->position())),
            Rux2App::Town::CameraBehaviour::kRayLength, 1u << Rux2App::Town::CameraBehaviour::kTapLayer);
        return hit && &hit->collider->node() == node;
    };
    if (!play.waitFor(inFront, 60 * 10, "the event's character to stand clear")) return false;
    return play.tap(guest);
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
        ASSERT_EQ(TownMain::townInfo.eventUserList.size(), 1u);
        EXPECT_EQ(TownMain::townInfo.eventUserList[0].eventtitle, event.name);

        ASSERT_TRUE(tapGuest(play, *main));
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
        ASSERT_TRUE(tapGuest(play, *main));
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
