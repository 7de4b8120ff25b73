// Every scene the app adds over another one, raised by taps and the server's answers as a child raises it: each must
// show over the scene it opened on, in its shot, and close by a tap on its own button, which the real hit test finds
// on top (or play itself out), and the scene beneath then takes taps again. A web page, which the platform lays over
// everything the game draws, must give way to what the game draws over it.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "platform/headless/scripted_web_views.h"
#include "scenes/games/arcade/arcade_game.h"
#include "scenes/games/minigame2/minigame2.h"
#include "scenes/town/event/town_event_main.h"
#include "scenes/town/town/town_main.h"
#include "tests/journeys/at_home.h"
#include "tests/play/app_steps.h"
#include "tests/play/games_player.h"
#include "tests/play/party_steps.h"
#include "tests/play/town_people.h"

namespace nuvlet::testing {
namespace {

bool loaded(Harness& play, const std::string& scene) {
    return play.engine().scenes().find(scene) != nullptr;
}

/// A child who has read Home's help: from the first start into the town, past its first cards (each tutorial's
/// first card saved as a shot, when `shots` names them).
void intoTown(AppPlayer& app, const std::string& shots = "") {
    app.store("CheckedHelp", 3);
    ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
    ASSERT_NO_FATAL_FAILURE(steps::toTown(app, shots));
}

/// Waits for the award over `beneath`, saves its shot, and closes it, and any that follow, by its own button; then
/// `back`, a button of the scene beneath, when named, takes taps again.
void awardOver(Harness& play, const std::string& beneath, const std::string& shot, const std::string& back = "") {
    ASSERT_TRUE(play.waitFor([&] { return steps::awardUp(play); }, 60 * 10, "the award over " + beneath));
    EXPECT_TRUE(loaded(play, beneath));
    play.step(30);
    EXPECT_TRUE(play.showsText("You earned an award!"));
    play.screenshot(shot);
    ASSERT_TRUE(steps::closeAwards(play));
    if (back.empty()) return;
    ASSERT_TRUE(free(play));
    EXPECT_TRUE(play.reaches(back)) << beneath << " takes taps again";
}

/// One of the arcade's two games, as the street leads to it.
struct Game {
    const char* house;
    const char* scene;
    /// The title's buttons that start a game and leave it.
    const char* start;
    const char* leave;
    /// The reward panel's close button.
    const char* reward;
    /// Plays as a child who plays well.
    void (*playWell)(Harness&, Rux2App::Arcade::ArcadeGame&);
};

const Game catchGame{"Town/Street/gamecenter/House",
                     "Minigame1",
                     "Button_red_start",
                     "Button_red_close",
                     "Canvas/base/itemget/Button_blue_tojiru",
                     [](Harness& play, Rux2App::Arcade::ArcadeGame& game) { catchWell(play, game); }};
const Game cafeGame{"Town/Street/coraboshop/House",
                    "Minigame2",
                    "Canvas/colaboshop/Button_red_b_game",
                    "Canvas/colaboshop/Button_blue_close",
                    "Canvas/itemget/Button_blue_tojiru",
                    [](Harness& play, Rux2App::Arcade::ArcadeGame& game) {
                        serveWell(play, static_cast<Rux2App::MiniGame2::MiniGame2&>(game));
                    }};

/// From the street: a child's first game of the arcade played well, its award and then its list of awards each seen
/// over the game's result and closed by its own button, and back to the street.
void arcadeAwards(AppPlayer& app, const Game& kind) {
    Harness& play = app.play();
    ASSERT_NO_FATAL_FAILURE(steps::tapInTown(app, kind.house));
    ASSERT_TRUE(app.reach(kind.scene));
    engine::Node* canvas = play.engine().scenes().find(kind.scene)->find("Canvas");
    auto* game = canvas->get<Rux2App::Arcade::ArcadeGame>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(play.waitFor([&] { return shows(play, kind.start); }, 600, "the game's title"));
    ASSERT_TRUE(play.tap(kind.start));
    ASSERT_TRUE(play.waitFor([&] { return game->state() == Rux2App::Arcade::statusJobCount::Play; }, 600, "the play"));
    kind.playWell(play, *game);
    // The result counts its score up first.
    ASSERT_TRUE(play.waitFor([&] { return loaded(play, "Achieve_Clear"); }, 60 * 60, "the game's award"));
    const std::string shots = std::string("Overlays-") + kind.scene;
    ASSERT_NO_FATAL_FAILURE(awardOver(play, kind.scene, shots + "-award"));
    const auto list = [&] { return in(play, "Achieve2", "Button_blue_tojiru"); };
    ASSERT_TRUE(play.waitFor([&] { return loaded(play, "Achieve2") && steps::pressable(play, list()); }, 60 * 10,
                             "the list of awards"));
    play.step(30);
    play.screenshot(shots + "-awards");
    ASSERT_TRUE(play.tap(list()));
    ASSERT_TRUE(play.waitFor([&] { return !loaded(play, "Achieve2"); }, 60 * 5, "the list to close"));
    // The result's own panels come back and take taps, up to the way out.
    ASSERT_TRUE(finishResult(play, *game, kind.reward));
    ASSERT_TRUE(play.tap("Button_blue_modoru"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, kind.leave); }, 600, "the game's title again"));
    ASSERT_TRUE(play.tap(kind.leave));
    ASSERT_TRUE(app.reach("Town"));
    ASSERT_TRUE(play.waitFor([&] { return steps::town(play)->tutorialStep() == 100; }, 60 * 10, "the street again"));
}

/// From the street: a party to its end, whose award shows over its end panel and gives way to it again.
void partyAward(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_NO_FATAL_FAILURE(steps::enterParty(app));
    ASSERT_NO_FATAL_FAILURE(steps::answerConsultation(play, 1));
    ASSERT_NO_FATAL_FAILURE(steps::answerConsultation(play, 1));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "EventEnd"); }, 60 * 200, "the party's end"));
    ASSERT_NO_FATAL_FAILURE(awardOver(play, "MachiCon", "Overlays-MachiCon-award"));
    EXPECT_TRUE(loaded(play, "MachiCon"));
    // The party goes on to its end beneath, and a couple's question is answered by a tap that must reach it.
    EXPECT_FALSE(steps::partyEnding(play, false).scene.empty());
}

TEST(OverlaysJourney, EveryAddedSceneShowsOverTheOneBeneathAndClosesByItsOwnButton) {
    // One child's first days: the toy, the town and another child there.
    {
        AppPlayer app;
        app.store("CheckedHelp", 3);
        ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
        Harness& play = app.play();

        // The first link's award, over the greeting of the toy's characters.
        ASSERT_NO_FATAL_FAILURE(steps::linkToy(app, 0, false));
        ASSERT_NO_FATAL_FAILURE(awardOver(play, "ToyLink", "Overlays-ToyLink-award", "Canvas/View5/Card/Panel/home"));
        ASSERT_TRUE(play.tap("Canvas/View5/Card/Panel/home"));
        ASSERT_TRUE(app.reach("Home"));

        // The first visit's tutorials, over the street.
        const AppPlayer::Phone boy = people::inTown(app, people::grownUp("ＫＥＮ", "ＴＡＲＯ", 0, 2));
        ASSERT_NO_FATAL_FAILURE(steps::toTown(app, "Overlays-"));

        play.step(60);
        // A boy's profile over the town, and the proposal over his profile; nobody answers, so the child goes back.
        const std::string boyInTown = "Town/TownUsers/c" + std::to_string(boy.user) + "/Charas/col1";
        ASSERT_TRUE(play.waitFor([&] { return play.find(boyInTown) != nullptr; }, 60 * 20, "the boy in the street"));
        ASSERT_NO_FATAL_FAILURE(people::tapUser(app, boy.user));
        ASSERT_TRUE(
            play.waitFor([&] { return steps::pressable(play, "Button_propose"); }, 60 * 30, "the boy's profile"));
        play.step(30);
        play.screenshot("Overlays-Profile_town");
        ASSERT_TRUE(play.tap("Button_propose"));
        play.step(10);
        ASSERT_TRUE(play.tap(people::pathUnder(play, "ProposeQuestion", "Button_red_hai")));
        ASSERT_TRUE(play.waitFor([&] { return loaded(play, "Propose"); }, 60 * 5, "the proposal"));
        const auto back = [&] { return in(play, "Propose", "Button_blue_modoru"); };
        ASSERT_TRUE(play.waitFor([&] { return steps::pressable(play, back()); }, 60 * 10, "the proposal's way back"));
        play.step(60);
        play.screenshot("Overlays-Propose");
        ASSERT_TRUE(play.tap(back()));
        ASSERT_TRUE(play.waitFor([&] { return !loaded(play, "Propose"); }, 60 * 60, "the proposal to close"));
        const std::string close = people::pathUnder(play, "TownProfileWindow", "Button_close");
        ASSERT_TRUE(play.waitFor([&] { return steps::pressable(play, close); }, 60 * 5, "the profile again"));
        // The exchange of their profiles plays over his profile, which then takes taps again.
        ASSERT_NO_FATAL_FAILURE(people::exchangeProfiles(play, "Overlays-Profile_exchange"));
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_update"); }, 60 * 5, "the profile once more"));
        EXPECT_TRUE(play.reaches(close));
        play.step(20);
        ASSERT_TRUE(play.tap(close));
        ASSERT_TRUE(play.waitFor([&] { return !loaded(play, "Profile_town"); }, 60 * 5, "the profile to close"));

        // The boy comes back and proposes in his turn; the child says no from the bell's list, and the answer plays
        // over the street.
        people::enterTown(app, boy);
        ASSERT_NO_FATAL_FAILURE(people::propose(app, boy));
        ASSERT_NO_FATAL_FAILURE(people::openProposal(play));
        play.step(30);
        ASSERT_TRUE(play.tap(people::pathUnder(play, "ReplyPropose", "no")));
        ASSERT_TRUE(play.waitFor([&] { return loaded(play, "Propose"); }, 60 * 5, "the answer"));
        play.step(120);
        play.screenshot("Overlays-Propose-answer");
        // The answer plays itself out and gives the bell's list back, which the child closes.
        ASSERT_TRUE(play.waitFor([&] { return !loaded(play, "Propose"); }, 60 * 60, "the answer to close"));
        ASSERT_TRUE(play.tap(people::pathUnder(play, "NotifyList", "Button_close")));
        ASSERT_TRUE(play.waitFor([&] { return steps::pressable(play, "Button_notify"); }, 60 * 5, "the street"));
        play.step(10);
        EXPECT_TRUE(play.reaches("Button_notify")) << "the street takes taps again";

        // The next day: what the town earned, over Home as it opens.
        ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
        Harness& next = app.play();
        ASSERT_NO_FATAL_FAILURE(awardOver(next, "Home", "Overlays-Home-award", in(next, "Home", "Town")));

        // A new look for the avatar, over the profile.
        ASSERT_NO_FATAL_FAILURE(steps::openProfile(app));
        ASSERT_TRUE(next.tap(steps::ownProfile + "Button_setup"));
        ASSERT_TRUE(next.waitFor([&] { return shows(next, steps::profileSetup + "PartsCard/Button_hair"); }, 120,
                                 "the set-up"));
        for (int hair = 6; hair < 10; ++hair) {
            ASSERT_NO_FATAL_FAILURE(steps::chooseHair(next, hair));
            // The busy cover comes a moment after the choice goes to the server.
            next.step(20);
            ASSERT_TRUE(free(next));
        }
        ASSERT_TRUE(next.tap(steps::profileSetup + "Button_done"));
        ASSERT_NO_FATAL_FAILURE(
            awardOver(next, "Profile", "Overlays-Profile-award", steps::ownProfile + "Button_setup"));
        ASSERT_TRUE(next.tap(steps::ownProfile + "Button_close"));
        ASSERT_TRUE(app.reach("Home"));

        // A walk with the treasure search, until a place gives something.
        ASSERT_TRUE(open(app, next, "ItemBox", "ItemBox"));
        ASSERT_TRUE(next.tap("ButtonGPS"));
        ASSERT_TRUE(app.reach("Discover"));
        next.host().location().setEnabled(true);
        next.step(10);
        int found = 0;
        for (int place = 0; place < 40 && found != 1 && found != 2; ++place) {
            found = steps::searchAt(next, 35.60f + 0.011f * float(place), 139.70f);
            ASSERT_NO_FATAL_FAILURE(steps::closeSearchDialog(next, found));
        }
        ASSERT_NO_FATAL_FAILURE(
            awardOver(next, "Discover", "Overlays-Discover-award", in(next, "Discover", "ButtonSearch")));
        ASSERT_TRUE(next.tap(in(next, "Discover", "View1") + "/Back"));
        ASSERT_TRUE(app.reach("ItemBox"));
        ASSERT_TRUE(next.tap("ButtonTojiru"));
        ASSERT_TRUE(app.reach("Home"));

        // A game, then a party.
        ASSERT_NO_FATAL_FAILURE(steps::toTown(app));
        ASSERT_NO_FATAL_FAILURE(arcadeAwards(app, catchGame));
        ASSERT_NO_FATAL_FAILURE(partyAward(app));
    }

    // The town's third tutorial, which an event brings to a first visit, over the street; then that child's first
    // game, in the café the other event opens.
    {
        standin::Config config;
        config.events = {1, 11};
        AppPlayer third(config);
        ASSERT_NO_FATAL_FAILURE(intoTown(third, "Overlays-"));
        ASSERT_NO_FATAL_FAILURE(arcadeAwards(third, cafeGame));
    }

    // Each seasonal guest's story over the street, closed by its present's button. The guests walk other days' towns,
    // which other phones show.
    const std::pair<int, const char*> seasons[] = {{21, "easter"},    {22, "ev99"},   {23, "fantasy"},
                                                   {24, "halloween"}, {25, "plumo1"}, {26, "plumo2"}};
    for (const auto& [event, name] : seasons) {
        SCOPED_TRACE(name);
        standin::Config config;
        config.events = {event};
        AppPlayer later(config);
        ASSERT_NO_FATAL_FAILURE(intoTown(later));
        Harness& street = later.play();
        ASSERT_NO_FATAL_FAILURE(steps::tapInTown(later, "Town/TownUsers/SpecialUser1/Charas/col1"));
        const std::string story = std::string("TownEvent_") + name;
        const auto main = [&] {
            engine::Scene* scene = street.engine().scenes().find(story);
            engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
            return canvas ? canvas->get<Rux2App::TownEvent::TownEventMain>() : nullptr;
        };
        ASSERT_TRUE(street.waitFor([&] { return main() && main()->ready(); }, 60 * 10, "the story"));
        ASSERT_TRUE(street.waitFor([&] { return main()->EventItem->localPosition().y == 0; }, 60 * 30, "the present"));
        street.step(40);
        street.screenshot("Overlays-" + story);
        ASSERT_TRUE(street.tap(in(street, story, "Button_blue_close")));
        ASSERT_TRUE(street.waitFor([&] { return !loaded(street, story); }, 120, "the story to close"));
        ASSERT_TRUE(street.waitFor([&] { return steps::pressable(street, "Button_notify"); }, 120, "the street"));
        EXPECT_TRUE(street.reaches("Button_notify")) << "the street takes taps again";
    }
}

TEST(OverlaysJourney, APageHidesWhileTheGameDrawsOverItAndShowsAgainOnceNothingDoes) {
    // A child reads the town's notice board and puts the phone away; meanwhile the town lets the character go.
    standin::Config config;
    AppPlayer app(config);
    ASSERT_NO_FATAL_FAILURE(intoTown(app));
    Harness& play = app.play();
    ASSERT_NO_FATAL_FAILURE(steps::tapInTown(app, "Town/Street/News/Kanban"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Register/Dialog webview/Window"); }, 120, "the board"));
    // The platform's own view of the page, as the window shows it.
    const std::string address = play.host().webViews().loads().back();
    engine::headless::ScriptedWebView* page = nullptr;
    for (engine::headless::ScriptedWebView* view : play.host().webViews().views())
        if (view->url() == address) page = view;
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(play.waitFor([&] { return page->visible(); }, 60, "the page to show"));

    app.sleep(config.townIdleSeconds + 1);
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Register/Dialog alert"); }, 60 * 8, "the time-out notice"));
    play.step(2);
    EXPECT_FALSE(page->visible()) << "the page would hide the notice";
    EXPECT_TRUE(shows(play, "Register/Dialog webview/Window")) << "the page's dialog stays open beneath";
    play.step(30);
    play.screenshot("Overlays-page-under-alert");
    ASSERT_TRUE(play.tap("Register/Dialog alert/Alert/Panel/Button_back"));
    ASSERT_TRUE(play.waitFor([&] { return page->visible(); }, 30, "the page to show again"));
    EXPECT_FALSE(shows(play, "Register/Dialog alert"));

    // The town goes Home, which closes every dialog, the page's too.
    ASSERT_TRUE(app.reach("Home"));
    EXPECT_FALSE(page->visible());
}

}  // namespace
}  // namespace nuvlet::testing
