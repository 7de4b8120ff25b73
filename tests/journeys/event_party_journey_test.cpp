// The event party played by taps from the town's party house against the stand-in server with its event switched on:
// a boy and a girl each meet the event's guest, seated across from them, through its talk movie to the party's end;
// and an event that ends while the player is in the town keeps the party house shut.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/party/event/machicon_ev99.h"
#include "scenes/town/town/camera_behaviour.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_steps.h"

namespace nuvlet::testing {
namespace {

using Rux2App::MachiCon::JOB_COUNT;
using Rux2App::MachiCon::MachiConEv99;

/// The event whose party the content holds, and the guests it seats: a boy's character and a girl's.
constexpr int kEvent = 22;
// The room's members carry these full ids, while request 59 sends them less 92000: 92063 goes out
// as 63 for the girl guest and 92062 as 62 for the boy guest.
constexpr int kGirlGuest = 92063, kBoyGuest = 92062;
// The toy decides the player's character: after linking toy 0 the tests expect chara1's sex to be
// 1, and after toy 1 they expect 0. The guest is of the other sex, so swapping these would swap
// the guest, the seat and the request as well.
constexpr int kGirlToy = 0, kBoyToy = 1;
constexpr const char* kGuestConfession = "めっちゃすきやねん！けっこんしてほしいわ～";

// Each test calls start() first, since the helpers work through the app it makes. A fatal
// assertion inside a helper leaves only that helper, so the tests wrap such calls in
// ASSERT_NO_FATAL_FAILURE to stop there too.
class EventPartyJourney : public ::testing::Test {
protected:
    /// A new phone, the toy linked, and into the town with the event running.
    void start(int toy) {
        // The event has to be in the configuration before the player is built, because the
        // configuration is moved into it.
        standin::Config config;
        config.events = {kEvent};
        app = std::make_unique<AppPlayer>(std::move(config));
        app->store("CheckedHelp", 3);
        steps::toHome(*app);
        // The toy is linked before the town is entered, so the party house already meets a player
        // whose character comes from that toy.
        ASSERT_NO_FATAL_FAILURE(steps::linkToy(*app, toy));
        ASSERT_NO_FATAL_FAILURE(steps::toTown(*app));
    }
    Harness& play() { return app->play(); }

    // Null while the Town scene is not loaded. The scene and the root object that holds the
    // component share the name Town.
    Rux2App::Town::TownMain* town() {
        engine::Scene* scene = play().engine().scenes().find("Town");
        engine::Node* root = scene ? scene->find("Town") : nullptr;
        return root ? root->get<Rux2App::Town::TownMain>() : nullptr;
    }
    /// The camera glides along the street to the party house, and a tap there walks in.
    void tapPartyHouse() {
        auto* main = town();
        ASSERT_NE(main, nullptr);
        // A drag to the right brings the camera's x down. Each drag gets 60 frames to take effect
        // before x is read again, and the loop stops at -18 or below, or after eight drags. A
        // camera already there is not dragged at all.
        for (int i = 0; i < 8 && main->cb->node().position().x > -18; ++i) {
            ASSERT_TRUE(play().drag("Town/Ground", {700, 0}, 8));
            play().step(60);
        }
        ASSERT_TRUE(play().tap("Town/Street/nuvmachikon/House"));
    }
    // Looked up afresh on each call and null until the party's scene and its canvas exist, so it
    // can be polled while the scene is still loading.
    MachiConEv99* party() {
        engine::Scene* scene = play().engine().scenes().find("MachiConEv99");
        engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
        return canvas ? canvas->get<MachiConEv99>() : nullptr;
    }
    // Waits for exactly this step, not for this step or a later one, so a step already passed runs
    // into the timeout. The limit is turned into frames at 60 a second: the default 200 seconds
    // become 12000 frames.
    bool reach(JOB_COUNT step, int seconds = 200) {
        return play().waitFor([&] { return party() && party()->jobCount() == step; }, seconds * 60,
                              fmt::format("event party step {}", int(step)));
    }
    // The path is looked up below the named object, which keeps the same part under another seat
    // from matching. An active part under a hidden parent counts as not showing, and so does a
    // missing one.
    bool partShows(std::string_view name, const std::string& path) {
        engine::Node* node = play().find(name);
        engine::Node* part = node ? node->find(path) : nullptr;
        return part && part->activeInHierarchy();
    }
    // Looks through the whole list of sounds, so it tells that a clip was played at some point,
    // not when or in what order.
    bool played(const std::string& clip) {
        const auto& sounds = play().sounds();
        return std::any_of(sounds.begin(), sounds.end(), [&](const auto& s) { return s.clip == clip; });
    }

    /// Through the introductions, noting whose bubble came up, then through the movie and the guest's walk-in.
    void introductionsAndMovie(int guestSeat, const std::string& shots) {
        // A bubble stays up over many polls, and the set counts its seat once.
        std::set<int> introduced;
        ASSERT_TRUE(play().waitFor(
            [&] {
                // The seats are noted inside the wait's own condition because a bubble may be gone
                // before the introductions end. They are read before the step is checked, so the
                // last poll counts too. The party must already be loaded here, which the tests
                // ensure by reaching CharaEnterWait first.
                for (int seat = 0; seat < 8; ++seat)
                    if (partShows("CharaNuvlet" + std::to_string(seat), "fukidashi/comment") ||
                        partShows("CharaNuvlet" + std::to_string(seat), "fukidashi/stamp"))
                        introduced.insert(seat);
                return party()->jobCount() == JOB_COUNT::Talk1Wait;
            },
            60 * 120, "the introductions"));
        // Eight seats less the guest's make seven. Together with the next check this means that
        // everyone but the guest was introduced.
        EXPECT_EQ(introduced.size(), 7u);
        EXPECT_FALSE(introduced.contains(guestSeat)) << "the guest comes on after the movie";

        // The movie plays with its lines and its beats' sounds, and ends by itself.
        ASSERT_TRUE(play().waitFor([&] { return shows(play(), "LineQuil1"); }, 60 * 10, "the guest's greeting"));
        EXPECT_TRUE(play().showsText("クイロやで"));
        play().step(30);
        if (!shots.empty()) play().screenshot(shots + "-movie");
        // The sounds are checked only once the movie is over, when all its beats have had their
        // turn.
        ASSERT_TRUE(reach(JOB_COUNT::Talk1End, 20));
        for (const char* clip : {"se01", "se24", "se34"}) EXPECT_TRUE(played(clip)) << clip;
        EXPECT_FALSE(shows(play(), "EventTalk1"));
        ASSERT_TRUE(reach(JOB_COUNT::SoundanStart, 10));
        // By SoundanStart the guest's walk-in is done, so the position must equal the table's
        // entry for that seat exactly.
        EXPECT_EQ(party()->floorPosition(guestSeat),
                  MachiConEv99::_openningNuvegoPositionTable[std::size_t(guestSeat)]);
    }
    /// Says yes to whoever the consultation asks about, and checks that it is the guest.
    void sayYesToTheGuest(int guestSeat, const std::string& shot = "") {
        // Serves both consultations of a party. The wait comes first, so it can be called while
        // the party is still on its way to the question.
        ASSERT_TRUE(play().waitFor([&] { return shows(play(), "EventSoudanYesNew"); }, 60 * 60, "the consultation"));
        play().step(10);
        // The guest may be in either of the two answers at this point, so one match is enough. The
        // boy's test checks both after his second yes.
        EXPECT_EQ(party()->answers()[0].askIndex == guestSeat || party()->answers()[1].askIndex == guestSeat, true);
        if (!shot.empty()) play().screenshot(shot);
        ASSERT_TRUE(play().tap("EventSoudanYesNew"));
    }

    // Empty until start() fills it, and made anew for each test, so no settings or server state
    // pass from one test to the next.
    std::unique_ptr<AppPlayer> app;
};

TEST_F(EventPartyJourney, ABoyMeetsTheGirlGuestAndMarriesHer) {
    ASSERT_NO_FATAL_FAILURE(start(kBoyToy));
    // Checked before the party so that a wrong toy fails here and not later as a wrong guest or
    // seat.
    ASSERT_EQ(Rux2App::Lib::ManagerObject::player->chara1->sex, 0);
    ASSERT_NO_FATAL_FAILURE(tapPartyHouse());
    ASSERT_TRUE(app->reach("MachiConEv99", 60));
    // Just one room is asked for, and the fatal check also keeps the next line from reading an
    // empty list.
    ASSERT_TRUE(app->requests(59).size() == 1u);
    EXPECT_EQ(app->requests(59)[0]["n"], kGirlGuest - 92000) << "the girl guest is asked for";
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "EventTitle"); }, 60, "the countdown"));
    play().step(90);
    play().screenshot("MachiConEv99-countdown");

    ASSERT_TRUE(reach(JOB_COUNT::CharaEnterWait));
    const Rux2App::PartyData& room = party()->room();
    // The girl guest takes seat 7, whereas the boy guest in the other test takes seat 3.
    EXPECT_EQ(party()->guestSeat(), 7);
    EXPECT_EQ(room.members[7].user->id(), kGirlGuest);
    EXPECT_EQ(room.members[7].user->nickname(), "クイロ");
    EXPECT_EQ(room.members[7].user->chara1->sex, 1);
    ASSERT_NO_FATAL_FAILURE(introductionsAndMovie(7, "MachiConEv99"));

    ASSERT_NO_FATAL_FAILURE(sayYesToTheGuest(7, "MachiConEv99-consultation"));
    // The second consultation belongs to a later part of the party, so this step is awaited before
    // the floor is pictured and yes is said again.
    ASSERT_TRUE(reach(JOB_COUNT::AppealTimeWait));
    play().step(60 * 6);
    play().screenshot("MachiConEv99-floor");
    ASSERT_NO_FATAL_FAILURE(sayYesToTheGuest(7));
    EXPECT_EQ(party()->answers()[0].askIndex, 7);
    EXPECT_EQ(party()->answers()[1].askIndex, 7);

    ASSERT_TRUE(reach(JOB_COUNT::KokuhakuWait));
    ASSERT_TRUE(play().waitFor([&] { return partShows("NuvegoEffect", "Heart99"); }, 60 * 120, "the guest's heart"));
    play().step(20);
    play().screenshot("MachiConEv99-heart");
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "Button_hai"); }, 60 * 200, "the marriage question"));
    // The pair is settled before the marriage question is answered: the button decides only where
    // the player goes next, to Marriage with yes or, as the girl's test shows, back to Town with
    // no.
    EXPECT_TRUE(party()->paired());
    EXPECT_EQ(party()->partnerSlot(), 7);
    play().step(20);
    play().screenshot("MachiConEv99-confirm");
    ASSERT_TRUE(play().tap("Button_hai"));
    ASSERT_TRUE(app->reach("Marriage", 60));
}

TEST_F(EventPartyJourney, AGirlMeetsTheBoyGuestWhoConfessesInHisOwnWords) {
    ASSERT_NO_FATAL_FAILURE(start(kGirlToy));
    ASSERT_EQ(Rux2App::Lib::ManagerObject::player->chara1->sex, 1);
    ASSERT_NO_FATAL_FAILURE(tapPartyHouse());
    ASSERT_TRUE(app->reach("MachiConEv99", 60));
    EXPECT_EQ(app->requests(59)[0]["n"], kBoyGuest - 92000) << "the boy guest is asked for";

    ASSERT_TRUE(reach(JOB_COUNT::CharaEnterWait));
    EXPECT_EQ(party()->guestSeat(), 3);
    EXPECT_EQ(party()->room().members[3].user->id(), kBoyGuest);
    EXPECT_EQ(party()->room().members[3].user->chara1->sex, 0);
    ASSERT_NO_FATAL_FAILURE(introductionsAndMovie(3, ""));
    ASSERT_NO_FATAL_FAILURE(sayYesToTheGuest(3));
    // Said twice, once for each consultation, as in the boy's party.
    ASSERT_NO_FATAL_FAILURE(sayYesToTheGuest(3));

    ASSERT_TRUE(reach(JOB_COUNT::KokuhakuWait));
    bool confessed = false;
    ASSERT_TRUE(play().waitFor(
        [&] {
            // Once seen, the confession stays noted, since its text may have left the screen by
            // the time the question's buttons come up.
            confessed = confessed || play().showsText(kGuestConfession);
            return shows(play(), "Button_iie");
        },
        60 * 200, "the marriage question"));
    EXPECT_TRUE(confessed) << "the guest's own confession";
    EXPECT_EQ(party()->partnerSlot(), 3);
    ASSERT_TRUE(play().tap("Button_iie"));
    ASSERT_TRUE(app->reach("Town", 60));
}

TEST_F(EventPartyJourney, AnEventThatEndsWhileThePlayerIsInTheTownKeepsItsPartyShut) {
    ASSERT_NO_FATAL_FAILURE(start(kBoyToy));
    // The town has already taken in the event's party when the server's answer changes below, so
    // the refusal must come from a check made after arrival.
    EXPECT_EQ(Rux2App::Town::TownMain::info().partyAssetKey, "MachiConEv99");
    // The server no longer lists the event.
    app->script = [](int command) -> std::optional<std::string> {
        // Only command 58 gets the scripted reply, in which PartyAsset no longer names the event's
        // party. It is set after start(), so the way into the town ran on the usual answers.
        if (command != 58) return std::nullopt;
        return R"({"ResultCode":0,"c":58,"ResultDetail":0,"ParkAsset":1,"EventMonthlyId":1,"EventCollabAsset":"0",)"
               R"("GameAsset":1,"EventGameId":"1,2,3","PartyAsset":"1"})";
    };
    ASSERT_NO_FATAL_FAILURE(tapPartyHouse());
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "Register/Dialog alert"); }, 60 * 20, "the notice"));
    EXPECT_TRUE(play().showsText("ぬぶキュン♥パーティーのイベントは終了しました。"));
    play().step(30);
    play().screenshot("Town-event-party-over");
    EXPECT_TRUE(app->requests(59).empty()) << "no room is asked for";
    ASSERT_TRUE(play().tap("Register/Dialog alert/Alert/Panel/Button_back"));
    // Closing the notice leads to Home and does not leave the player in the town.
    ASSERT_TRUE(app->reach("Home"));
}

}  // namespace
}  // namespace nuvlet::testing
