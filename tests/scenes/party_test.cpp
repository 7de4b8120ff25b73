// The matchmaking party played by taps on the headless frame: each way out, twins, rivals, a closed party, a player
// dropped for idling, and many seeded parties with random answers and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/ui/image.h"
#include "tests/scenes/party_fixture.h"

namespace Rux2App::testing {
namespace {

using MachiCon::statusJobCount;

// The player sits in slot 0 and the mutual likes with slot 5 make the pair. Every later check
// follows from that: the partner slot is 5, and the wedding receives the player's user first and
// the partner's user, 92005, as its fourth value.
TEST_F(PartyTest, APairedToyCoupleConfirmsAndGoesToTheWedding) {
    makeRoom(0);
    likes(0, 5);
    likes(5, 0);
    enter();
    EXPECT_TRUE(showing(show()->curtain.EventTitle)) << "the countdown runs while the room fills";
    shot("MachiCon-countdown");
    answer(true, "MachiCon-consultation");
    ASSERT_TRUE(reach(statusJobCount::machiconJobCount230));
    host.step(240);
    shot("MachiCon-floor");
    answer(true);
    ASSERT_TRUE(reach(statusJobCount::machiconJobCount280));
    // The limit is a count of frames, here 7200. The wait ends as soon as the confirmation is
    // visible, so a generous limit costs time only when the party fails to get there.
    ASSERT_TRUE(host.stepUntil([&] { return visible("EventKakunin") != nullptr; }, 60 * 120));
    EXPECT_TRUE(show()->paired());
    EXPECT_EQ(show()->partnerSlot(), 5);
    shot("MachiCon-confirm");
    tap(*visible("Button_hai"));
    ASSERT_TRUE(reachScene("Marriage"));
    const Values& got = controllerOf("Marriage")->received.back();
    // The size is asserted rather than expected, because the lines below index up to the fourth
    // value and would read past the end of a shorter list.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].as<int>(), 0);
    EXPECT_EQ(got[1].as<UserPtr>()->id(), 100);
    EXPECT_EQ(got[3].as<UserPtr>()->id(), 92005);
}

// Each case changes one thing about the same party: the partner's type, the answer in the
// confirmation, or whether there is a pair at all. The scene that follows the party is the whole
// verdict.
TEST_F(PartyTest, EndingsByWhoIsPairedAndWhatThePlayerSays) {
    struct Case {
        const char* name;
        UserType partnerType;
        bool confirm;  ///< Tapped in the confirmation, when it shows.
        bool pair;
        const char* ending;
    };
    for (const Case& c : {Case{"a partner who cannot marry goes on a date", UserType::GEST, true, true, "MarriageDate"},
                          Case{"a no in the confirmation goes to the town", UserType::RUX2, false, true, "Town"},
                          Case{"a player left alone goes to the town", UserType::RUX2, true, false, "Town"}}) {
        SCOPED_TRACE(c.name);
        view->change("Home", {});
        settle();
        // The player sits in slot 5 here, among the women, so the partner in question is member 1.
        // The type and the right to marry are set before entering, so that the party starts with
        // them.
        makeRoom(5);
        room.members[1].user->utype = c.partnerType;
        room.members[1].canMarried = c.partnerType == UserType::RUX2;
        if (c.pair) {
            likes(1, 5);
            likes(5, 1);
        } else {
            // The likes form a chain and not a pair: 5 wants 2, but 2 wants 6. Nobody returns the
            // player's choice, so no confirmation is due and the tap below finds no button.
            likes(5, 2);
            likes(2, 6);
        }
        enter();
        ASSERT_TRUE(host.stepUntil(
            [&] {
                // The button is looked up anew on each check, since it is absent until the
                // confirmation comes up and is gone again afterwards. A case that ends without a
                // confirmation simply never taps.
                if (Node* button = visible(c.confirm ? "Button_hai" : "Button_iie")) tap(*button);
                // Both halves are needed: the ending has to be there and the party has to be gone.
                // Otherwise the next case could begin while the old party is still on the stage.
                return scenes().find(c.ending) && !scenes().find("MachiCon");
            },
            60 * 260));
    }
}

TEST_F(PartyTest, APlayerWithoutAToyMeetsStampsWhereALinkedOneReadsWords) {
    // The introduction stamps: a man's and a woman's.
    const std::set<int> menStamps{0, 2, 3, 4, 6}, womenStamps{0, 2, 3, 4, 5};
    for (UserType type : {UserType::RUX, UserType::RUX2}) {
        SCOPED_TRACE(int(type));
        view->change("Home", {});
        settle();
        makeRoom(0, type);
        enter();
        ASSERT_TRUE(reach(statusJobCount::machiconJobCount060));
        std::set<std::string> bubbles;
        std::vector<std::string> strays;
        // This runs on each check of the wait below and gathers what is on show at that moment.
        // Bubbles come and go between the two job counts, so a single look at the end would miss
        // them.
        const auto introduced = [&] {
            const auto& stamps = show()->floor.StampImage;
            for (int i = 0; i < 8; ++i) {
                const auto& over = show()->floor.CharaBubbles[std::size_t(i)];
                for (const char* kind : {"stamp", "comment"}) {
                    const bool stamp = std::string(kind) == "stamp";
                    if (!showing(stamp ? over.stamp : over.comment)) continue;
                    bubbles.insert(kind);
                    if (!stamp) continue;
                    // The stamp is known by the place of its sprite in the floor's list. Index 5
                    // passes for member 6, a woman, but makes member 2 a stray, because only the
                    // women's set holds 5.
                    const auto at = std::find(stamps.begin(), stamps.end(), over.stampImage->sprite);
                    if (!(i < 4 ? menStamps : womenStamps).contains(int(at - stamps.begin())))
                        strays.push_back("member " + std::to_string(i));
                }
            }
            return show()->jobCount == statusJobCount::machiconJobCount090;
        };
        ASSERT_TRUE(host.stepUntil(introduced, 60 * 120));
        // Comparing whole sets also proves the absence of the other kind: one stray stamp among a
        // linked player's comments would make the set too large.
        EXPECT_EQ(bubbles, std::set<std::string>{type == UserType::RUX2 ? "comment" : "stamp"});
        // The text after the check is evaluated only when the check fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(strays.empty()) << strays.front();
    }
}

TEST_F(PartyTest, MembersSpeakOnTheFloorBeforeAnyOfThemHasSatAtACake) {
    makeRoom(0);
    enter();
    // A member who has once been seen with a cake stays marked to the end, so later messages from
    // that member no longer count.
    std::array<bool, 8> caked{};
    int speakers = 0;
    // The floor's opening shows everyone's bubble at once; only the walk's own bubbles count.
    const auto walked = [&] {
        // Outside job count 230 nothing is counted. The wait ends on 240, the state after the
        // walk, and any earlier state just keeps it going.
        if (show()->jobCount != statusJobCount::machiconJobCount230)
            return show()->jobCount == statusJobCount::machiconJobCount240;
        for (int i = 0; i < 8; ++i) {
            const auto& over = show()->floor.CharaBubbles[std::size_t(i)];
            // The cake is looked at before the message, so a member who shows both on the same
            // check is not taken for an early speaker.
            if (showing(over.cake)) caked[std::size_t(i)] = true;
            // The same bubble counts again on each check that finds it, so the total is no number
            // of people. Only its being above zero means something.
            if (showing(over.message) && !caked[std::size_t(i)]) ++speakers;
        }
        return false;
    };
    ASSERT_TRUE(host.stepUntil(walked, 60 * 200));
    EXPECT_GT(speakers, 0);
}

TEST_F(PartyTest, TwinsChooseWhoGoesBeforeTheRoomIsAskedFor) {
    makeRoom(2, UserType::RUX2, true);
    enter();
    ASSERT_TRUE(showing(show()->EventFutago));
    // Thirty frames pass with the choice open, which gives a request sent too early the time to
    // show up in the connector's log.
    host.step(30);
    EXPECT_TRUE(std::none_of(connector->sent.begin(), connector->sent.end(),
                             [](const std::string& call) { return call.starts_with("GetRoomInfo"); }));
    shot("MachiCon-twins");
    tap(*visible("EventFutagoButton1"));
    host.step(3);
    EXPECT_FALSE(showing(show()->EventFutago));
    // The whole string is compared, so the call must carry the tapped twin as well as merely being
    // made.
    EXPECT_TRUE(std::find(connector->sent.begin(), connector->sent.end(), "GetRoomInfo:1,0,") != connector->sent.end());
}

TEST_F(PartyTest, RivalsInterruptAndOnlyTheChosenManIsAccepted) {
    makeRoom(4);
    // Men 0, 1 and 3 all want woman 4, who wants man 3.
    for (int man : {0, 1, 3}) likes(man, 4);
    // Only man 3 is wanted back, so he must end as the partner of the player, who is woman 4,
    // although men 0 and 1 ask for her too.
    likes(4, 3);
    enter();
    ASSERT_TRUE(reach(statusJobCount::machiconJobCount280));
    ASSERT_TRUE(host.stepUntil([&] { return showing(show()->confession.EventWaitStop); }, 60 * 60));
    host.step(20);
    shot("MachiCon-rival");
    // Either sign of the acceptance ends the wait: the heart canvas, or man 3 standing at x 45.
    ASSERT_TRUE(
        host.stepUntil([&] { return shown("Canvas_floor_heart") || show()->floorPosition(3).x == 45; }, 60 * 60));
    shot("MachiCon-heart");
    ASSERT_TRUE(host.stepUntil([&] { return visible("EventKakunin") != nullptr; }, 60 * 120));
    EXPECT_EQ(show()->partnerSlot(), 3);
    tap(*visible("Button_hai"));
    ASSERT_TRUE(reachScene("Marriage"));
}

TEST_F(PartyTest, AClosedPartyOrADroppedPlayerIsToldAndSentToTheTown) {
    for (const bool idle : {false, true}) {
        SCOPED_TRACE(idle ? "dropped" : "closed");
        view->change("Home", {});
        settle();
        makeRoom(0);
        // Exactly one of the two flags is set in each round, so the notice can only come from the
        // cause that the round names.
        closed = !idle;
        timedOut = idle;
        enter();
        ASSERT_TRUE(host.stepUntil([&] { return visible("Alert") != nullptr; }, 60 * 200));
        host.step(10);
        EXPECT_TRUE(show() != nullptr) << "the party waits behind the notice";
        shot(idle ? "MachiCon-dropped" : "MachiCon-closed");
        tap(*visible("Button_back"));
        ASSERT_TRUE(reachScene("Town", 600));
        closed = timedOut = false;
    }
}

TEST_F(PartyTest, DeveloperKeysAndForcingActOnlyWhereTheyMay) {
    makeRoom(0);
    enter();
    ASSERT_TRUE(reach(statusJobCount::machiconJobCount080));
    // In a product build the key does nothing.
    host.engine().post(InputEvent{.kind = InputEvent::Kind::KeyDown, .key = Key('X')});
    host.step();
    // The key is released and a frame stepped before the next press, so that the second KeyDown
    // counts as a new press and not as a key still held.
    host.engine().post(InputEvent{.kind = InputEvent::Kind::KeyUp, .key = Key('X')});
    host.step();
    EXPECT_NE(show()->jobCount, statusJobCount::machiconJobCount240);
    // The debug code lives in the static app object and outlasts this test. From here to the reset
    // at the end the checks are EXPECTs, which do not return early, so the reset is reached even
    // when one fails.
    ManagerObject::app.debugCode = 1;
    host.engine().post(InputEvent{.kind = InputEvent::Kind::KeyDown, .key = Key('X')});
    host.step();
    EXPECT_EQ(show()->jobCount, statusJobCount::machiconJobCount240);
    EXPECT_EQ(show()->answers()[0].askIndex, 7);
    EXPECT_EQ(show()->answers()[0].result, 1);
    host.engine().post(InputEvent{.kind = InputEvent::Kind::KeyUp, .key = Key('X')});
    host.step();
    // The calls are counted rather than looked for, because the rule is that the result is asked
    // for exactly once. A second request would raise the count to 2.
    const auto results = [&] {
        return std::count_if(connector->sent.begin(), connector->sent.end(),
                             [](const std::string& call) { return call.starts_with("GetRoomResult"); });
    };
    EXPECT_EQ(results(), 1);
    // Once the result is asked for, neither the key nor the command asks again.
    host.engine().post(InputEvent{.kind = InputEvent::Kind::KeyDown, .key = Key('X')});
    host.step(2);
    show()->dreceive("fk", {"3", "1", "3", "1"});
    host.step(2);
    EXPECT_EQ(results(), 1);
    ManagerObject::app.debugCode = 0;
}

TEST_F(PartyTest, SeededPartiesAllEndAndNobodyIsPairedTwice) {
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // The trace names the seed of a failing party, so that the same draws can be had again by
        // seeding with that number alone.
        Random::seed(std::uint64_t(seed));
        view->change("Home", {});
        settle();
        makeRoom(Random::range(0, 7), Random::range(0, 1) ? UserType::RUX2 : UserType::GEST);
        for (auto& row : loves)
            for (int& count : row) count = Random::range(0, 3);
        enter();
        // Yes, no, or no answer before the time runs out, in each round.
        for (int round = 0; round < 2; ++round)
            if (const int choice = Random::range(0, 2); choice < 2) answer(choice == 0);
        ASSERT_TRUE(reach(statusJobCount::machiconJobCount280));
        const PartyResultData& result = show()->result();
        // One set serves women, men and rivals, as slots 0 to 7 run through both sexes without
        // overlap. insert() reports false for a slot already there, so a man who is chosen in one
        // answer and a rival in another is caught.
        std::set<int> paired;
        for (const auto& ans : result.ansList) {
            EXPECT_TRUE(paired.insert(ans.targetIndex).second) << "woman " << ans.targetIndex;
            EXPECT_TRUE(paired.insert(ans.firstIndex).second) << "man " << ans.firstIndex;
            for (int rival : ans.rivalIndexs) EXPECT_TRUE(paired.insert(rival).second) << "rival " << rival;
        }
        // The answer is drawn again on each check, and a button is tapped only while visible.
        // Parties with and without a confirmation thus both end with the scene gone.
        ASSERT_TRUE(host.stepUntil(
            [&] {
                if (Node* button = visible(Random::range(0, 1) ? "Button_hai" : "Button_iie")) tap(*button);
                return !scenes().find("MachiCon");
            },
            60 * 200));
    }
}

}  // namespace
}  // namespace Rux2App::testing
