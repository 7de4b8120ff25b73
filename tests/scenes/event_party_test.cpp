// The event party on the headless frame: where its guest sits and what that changes, its talk movie, its host, and
// the two developer shortcuts that must never leave the party stuck.
#include <gtest/gtest.h>

#include <set>

#include "frame/call_label.h"
#include "scenes/party/event/machicon_ev99.h"
#include "scenes/party/event/machicon_ev99_layout.h"
#include "scenes/party/event/message_ev99.h"
#include "scenes/party/event/talk1_controller.h"
#include "tests/scenes/party_fixture.h"

namespace Rux2App::testing {
namespace {

using MachiCon::JikkyouMesTable;
using MachiCon::JOB_COUNT;
using MachiCon::KokuhakuMesTable;
using MachiCon::MachiConEv99;
using MachiCon::MessageEv99;

// The text is compared whole, both with the bubble in the party and with the line that
// ReturnMesDispCorabo gives.
constexpr const char* kGuestConfession = "めっちゃすきやねん！けっこんしてほしいわ～";

// A test first shapes the room with makeEventRoom(), adds likes where it needs them, then calls
// enterEvent() and follows the party with reachStep(). The room has to be ready before the party
// is entered.
class EventPartyTest : public PartyTest {
protected:
    EventPartyTest() {
        scenes().define("MachiConEv99", MachiCon::machiconEv99Layout);
        settle();
    }
    /// The player at `seat`, the event's guest at `guest`.
    void makeEventRoom(int seat, int guest, bool flagged = true) {
        // makeRoom() comes first because the event's fields are laid over the room it builds, and
        // the guest's member must exist before its ending can be set.
        makeRoom(seat);
        room.coraboFlag = flagged;
        room.coraboCharaIndex = guest;
        room.members[std::size_t(guest)].user->chara1->wend = "やで";
    }
    void enterEvent() {
        view->change("MachiConEv99", {22});
        settle();
    }
    // Looks the party up afresh on each call and gives null while the scene or its canvas is not
    // there. Nothing is kept between calls, which matters to the test that enters the event five
    // times.
    MachiConEv99* party() {
        Scene* scene = scenes().find("MachiConEv99");
        Node* canvas = scene ? scene->find("Canvas") : nullptr;
        return canvas ? canvas->get<MachiConEv99>() : nullptr;
    }
    // Null as well when the party's host is not a MessageEv99.
    MessageEv99* eventHost() { return party() ? dynamic_cast<MessageEv99*>(party()->MesDisp.get()) : nullptr; }
    // The step is compared for equality once a frame, so steps have to be asked for in the order
    // the party takes them. Asking for one already passed runs to the limit of 12000 frames and
    // gives false, unless the party comes round to it again.
    bool reachStep(JOB_COUNT step, int maxFrames = 60 * 200) {
        return host.stepUntil([&] { return party() && party()->jobCount() == step; }, maxFrames);
    }
    /// Presses and releases a developer key.
    void press(char key) {
        // A frame is stepped between the press and the release, so that the engine sees the key
        // down before it goes up.
        host.engine().post(InputEvent{.kind = InputEvent::Kind::KeyDown, .key = Key(key)});
        host.step();
        host.engine().post(InputEvent{.kind = InputEvent::Kind::KeyUp, .key = Key(key)});
        host.step();
    }
    std::vector<int> introduced;
    /// Steps through the introductions, noting each seat whose introduction bubble came up.
    bool watchIntroductions() {
        return host.stepUntil(
            [&] {
                // The seat is read from the name of the bubble's grandparent, CharaNuvlet0 to
                // CharaNuvlet7. A bubble stays up for many frames, so a seat is noted only when it
                // differs from the last one noted: frames showing 0, 0, 1, 1 leave 0, 1.
                if (Node* bubble = visible("comment"))
                    for (int seat = 0; seat < 8; ++seat)
                        if (bubble->parent() && bubble->parent()->parent() &&
                            bubble->parent()->parent()->name() == "CharaNuvlet" + std::to_string(seat) &&
                            (introduced.empty() || introduced.back() != seat))
                            introduced.push_back(seat);
                // The introductions are over once the party waits for the movie.
                return party() && party()->jobCount() == JOB_COUNT::Talk1Wait;
            },
            60 * 200);
    }
    // The debug code is global and the developer keys depend on it. It is put back here rather
    // than at the end of a test, so that a failed ASSERT cannot leave it set.
    void TearDown() override { ManagerObject::app.debugCode = 0; }
};

TEST_F(EventPartyTest, WhereTheGuestSitsDecidesWhoIsIntroducedAndWhoTheConsultationAsksAbout) {
    struct Case {
        const char* name;
        int player, guest;
        bool flagged;
        bool guestAsked;  ///< The consultation asks about the guest in both rounds.
    };
    // Seats 0 to 3 are the boys' and 4 to 7 the girls'. Guest 7 therefore sits opposite player 0,
    // and guest 3 opposite player 5 but on the same side as player 0.
    for (const Case& c : {Case{"a boy meets the girls' guest", 0, 7, true, true},
                          Case{"a girl meets the boys' guest", 5, 3, true, true},
                          Case{"a guest of the player's own sex", 0, 3, true, false},
                          Case{"a room without its guest's mark", 0, 7, false, false},
                          Case{"a guest in the first seat is introduced too", 5, 0, true, true}}) {
        SCOPED_TRACE(c.name);
        // Going home between the cases leaves the last party, so that each case enters the event
        // anew.
        view->change("Home", {});
        settle();
        // The fixture lives through all five cases, so the seats of the case before would
        // otherwise stand in front of this one's.
        introduced.clear();
        makeEventRoom(c.player, c.guest, c.flagged);
        enterEvent();
        ASSERT_TRUE(watchIntroductions());
        // The guest is left out unless it has the first seat: guest 7 gives 0 to 6, guest 3 gives
        // 0, 1, 2, 4, 5, 6, 7, and guest 0 gives all eight. A missing mark changes nothing here,
        // so seat 7 is left out in that case too.
        std::vector<int> expected;
        for (int seat = 0; seat < 8; ++seat)
            if (seat != c.guest || seat == 0) expected.push_back(seat);
        EXPECT_EQ(introduced, expected);

        // The movie, then the guest walks in from the back of the stage to its place in the line-up.
        EXPECT_TRUE(showing(party()->EventTalk1));
        party()->endMovie();
        ASSERT_TRUE(reachStep(JOB_COUNT::Talk1End));
        EXPECT_FALSE(showing(party()->EventTalk1));
        // The tolerance of 10 leaves room for the first bit of the walk, which may have begun by
        // the time the step is seen.
        EXPECT_NEAR(party()->floorPosition(c.guest).x, -75, 10) << "it starts from the back";
        EXPECT_NEAR(party()->floorPosition(c.guest).y, 100, 10);
        ASSERT_TRUE(reachStep(JOB_COUNT::SoundanStart));
        const engine::Vec3 spot = MachiConEv99::_openningNuvegoPositionTable[std::size_t(c.guest)];
        EXPECT_EQ(party()->floorPosition(c.guest), spot);
        const Node* guest = party()->floor.CharaNuvego[std::size_t(c.guest)].get();
        // An x scale of -1 mirrors the figure, so its sign tells which way the guest looks.
        EXPECT_EQ(guest->localScale().x, spot.x > 0 ? 1 : -1) << "it faces the way its row faces";

        // Both rounds are answered before the loop reads them, since it looks at both entries of
        // answers().
        answer(true);
        answer(true);
        for (int round = 0; round < 2; ++round) {
            const int asked = party()->answers()[std::size_t(round)].askIndex;
            // Without a claim on the question by the guest, the seat asked about only has to be on
            // the other side: 4 to 7 for player 0. Seat 7 stays allowed there, even when the guest
            // in it has no mark.
            if (c.guestAsked)
                EXPECT_EQ(asked, c.guest);
            else
                EXPECT_TRUE(c.player < 4 ? asked >= 4 : asked < 4) << asked;
        }
    }
}

TEST_F(EventPartyTest, TheGuestSpeaksItsOwnLinesAndItsHeartIsTheEventsOwn) {
    // A girl and the boys' guest like each other: he confesses in his own words and she says yes.
    makeEventRoom(5, 3);
    // The liking has to go both ways for the two to become partners, and it is set before the
    // party is entered.
    likes(3, 5);
    likes(5, 3);
    enterEvent();
    ASSERT_TRUE(reachStep(JOB_COUNT::Talk1Wait));
    party()->endMovie();
    answer(true);
    answer(true);
    ASSERT_TRUE(reachStep(JOB_COUNT::KokuhakuWait));
    // The bubble and the heart may be gone again when the confession ends, so each sighting is
    // remembered as the frames go by.
    bool said = false, heart = false;
    ASSERT_TRUE(host.stepUntil(
        [&] {
            const auto& over = party()->floor.CharaBubbles[3];
            said = said || (showing(over.comment) && over.commentText->text() == kGuestConfession);
            heart = heart || showing(party()->NuvegoHeart99);
            return party()->jobCount() == JOB_COUNT::KokuhakuEnd;
        },
        60 * 200));
    EXPECT_TRUE(said) << "the guest's confession";
    EXPECT_TRUE(heart);
    EXPECT_EQ(party()->partnerSlot(), 3);
    // The button is dereferenced on the next line, so it has to be visible first.
    ASSERT_TRUE(host.stepUntil([&] { return visible("Button_iie") != nullptr; }, 60 * 60));
    tap(*visible("Button_iie"));
    ASSERT_TRUE(reachScene("Town"));
}

TEST_F(EventPartyTest, ForcedAnswersDuringAHoldDoNotFreezeTheParty) {
    makeEventRoom(0, 7);
    enterEvent();
    ASSERT_TRUE(reachStep(JOB_COUNT::Talk1Wait));
    party()->endMovie();
    // The guest's walk-in ends in a hold of two seconds.
    ASSERT_TRUE(host.stepUntil([&] { return party()->holding(); }, 60 * 20));
    // The developer keys do nothing while this is 0, so it is set before the press.
    ManagerObject::app.debugCode = 1;
    press('X');
    // The key must end the hold as well as fill in the answers; the party would otherwise sit out
    // the wait with its step already changed.
    EXPECT_FALSE(party()->holding());
    EXPECT_EQ(party()->answers()[0].askIndex, 7) << "the forced answers name the guest";
    // No answer() is called in this test, so the party can come this far only on the forced
    // answers.
    EXPECT_TRUE(reachStep(JOB_COUNT::KokuhakuWait, 60 * 30)) << "the party goes on to the confession";
}

TEST_F(EventPartyTest, SkippingTheCountdownEndsItAtZeroAndTheRoomStillLoads) {
    // The members' pictures take a while, so that the skip can come while their views are being made.
    connector->serves[CallLabel::GET_TEXTURE_2D] = {0.1f, [](GameCall& call) { call.answer(false, 1); }};
    // The slow pictures are served before the party is entered, because loading begins with the
    // entry.
    makeEventRoom(0, 7);
    enterEvent();
    ASSERT_TRUE(host.stepUntil([&] { return party() && party()->room().members.size() == 8u; }, 60 * 10));
    // The skip proves something only while the room is still loading; were it loaded already, the
    // party could not get stuck.
    ASSERT_FALSE(party()->roomLoaded());
    ASSERT_EQ(party()->jobCount(), JOB_COUNT::MatchingCountDown);
    // A product build ignores the key.
    press('Z');
    EXPECT_EQ(party()->jobCount(), JOB_COUNT::MatchingCountDown);
    ManagerObject::app.debugCode = 1;
    press('Z');
    // Takes the smallest count seen on the way. Exactly 0 at the end shows both that the countdown
    // got there and that the skip did not push it below.
    int lowest = 10;
    ASSERT_TRUE(host.stepUntil(
        [&] {
            lowest = std::min(lowest, party()->countLeft());
            return party()->jobCount() == JOB_COUNT::CharaEnterWait;
        },
        60 * 30))
        << "stuck waiting for the room";
    EXPECT_EQ(lowest, 0);
    // The pictures were all answered with a failure, so a member without a picture still counts as
    // loaded.
    EXPECT_TRUE(party()->roomLoaded());
}

TEST_F(EventPartyTest, TheSkipKeyEndsTheMovieAndTheFreeWalkEarly) {
    makeEventRoom(0, 7);
    enterEvent();
    ManagerObject::app.debugCode = 1;
    ASSERT_TRUE(reachStep(JOB_COUNT::Talk1Wait));
    press('Z');
    // Ten frames are too few for the step to be put down to the movie's own end.
    EXPECT_TRUE(reachStep(JOB_COUNT::Talk1End, 10));
    // Only the first round is answered, which brings the party to the free walk between the two
    // rounds.
    answer(true);
    ASSERT_TRUE(reachStep(JOB_COUNT::AppealTimeWait));
    host.step(30);
    press('Z');
    EXPECT_FALSE(party()->holding());
    // The first round's SoundanStart was passed before the free walk, so meeting this step again
    // means the second round.
    EXPECT_TRUE(reachStep(JOB_COUNT::SoundanStart, 10)) << "on to the second round";
}

TEST_F(EventPartyTest, OnlyTheMoviesEndEndsTheWaitForIt) {
    makeEventRoom(0, 7);
    enterEvent();
    Node* movie = party()->EventTalk1.get();
    ASSERT_NE(movie, nullptr);
    auto* talk = movie->get<MachiCon::Talk1Controller>();
    ASSERT_TRUE(reachStep(JOB_COUNT::Talk1Wait));
    // The movie reports its beats through the same method as its end, so the party has to tell
    // them apart by the word.
    for (const char* beat : {"step", "win", "jump", "hit", "bow"}) talk->PrintEvent(beat);
    // The party gets a frame to react in before its step is checked.
    host.step();
    EXPECT_EQ(party()->jobCount(), JOB_COUNT::Talk1Wait);
    talk->PrintEvent("end");
    host.step();
    EXPECT_EQ(party()->jobCount(), JOB_COUNT::Talk1End) << "the end alone ends the wait";
}

TEST_F(EventPartyTest, TheHostNeverRepeatsAFreeWalkLineAndTakesHisLineDownWhole) {
    makeEventRoom(0, 7);
    enterEvent();
    MessageEv99& said = *eventHost();
    const auto line = [&] { return said.EventJikkyouText->text(); };
    std::string last;
    std::set<std::string> seen;
    // Another message is shown between two free walk lines, so the rule is tested against the last
    // free walk line and not just the text shown right before. `last` starts empty, which makes
    // the first round check that there is a line at all. Sixty rounds give all five lines time to
    // come up.
    for (int i = 0; i < 60; ++i) {
        said.JikkyouMesDisp(JikkyouMesTable::JikkyouMesDisp01);
        said.JikkyouMesDisp(JikkyouMesTable::JikkyouMesDisp09);
        EXPECT_NE(line(), last);
        last = line();
        seen.insert(last);
    }
    EXPECT_EQ(seen.size(), 5u);
    // The host's line stands in two text boxes at once, so taking it down has to hide both.
    EXPECT_EQ(said.EventJikkyouText2->text(), last);
    said.JikkyouMesDisp(JikkyouMesTable::JikkyouMesDispOff);
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(showing(said.EventJikkyou1));
    EXPECT_FALSE(showing(said.EventJikkyou2));
    EXPECT_EQ(said.face(), MachiCon::JikkyouImageTable::NORMAL);

    EXPECT_EQ(said.ReturnMesDisp(KokuhakuMesTable::KokuhakuMesDispOff, "や"), "");
    EXPECT_EQ(said.ReturnMesDispCorabo(KokuhakuMesTable::KokuhakuMesDispOff, "や"), "");
    // The confession comes out the same whatever ending is handed in, while the refusal below
    // closes with that ending.
    EXPECT_EQ(said.ReturnMesDispCorabo(KokuhakuMesTable::KokuhakuMesDispOK, "や"), kGuestConfession);
    EXPECT_TRUE(said.ReturnMesDispCorabo(KokuhakuMesTable::KokuhakuMesDispNo, "やで").ends_with("やで"));
}

// Twenty characters still fit whole. The twenty-first brings the cut: 18 characters and two
// ellipsis signs, again 20 in all. Characters are counted and not bytes, since each of these kana
// takes three bytes in UTF-8.
TEST(EventPartyNames, LongNicknamesAreCutAfterEighteenCharacters) {
    const std::string twenty = "あいうえおかきくけこさしすせそたちつてと";
    EXPECT_EQ(MachiCon::userNicknameChange(twenty), twenty);
    EXPECT_EQ(MachiCon::userNicknameChange(twenty + "な"), "あいうえおかきくけこさしすせそたちつ……");
    EXPECT_EQ(MachiCon::userNicknameChange(""), "");
}

}  // namespace
}  // namespace Rux2App::testing
