// The matchmaking party played by taps from the town's party house, against the stand-in server and the simulated
// toys, with a room of other people's phones whose answers the test writes: each ending, twins, a rival, a party that
// is not being held, a player who idled too long, and many seeded parties of real members.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/home/date/marriage_date.h"
#include "scenes/party/machicon/machicon.h"
#include "scenes/town/town/camera_behaviour.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_steps.h"
#include "tests/play/party_steps.h"
#include "toy/data/toy_record_builder.h"

namespace nuvlet::testing {
namespace {

using Json = nlohmann::ordered_json;
using Rux2App::MachiCon::MachiCon;
using Rux2App::MachiCon::statusJobCount;
using steps::noAnswer;

class PartyJourney : public ::testing::Test {
protected:
    /// A new phone at Home, with a toy linked when `toy` is one of the simulated toys (else a guest), then the town.
    void start(int toy, standin::Config config = {}) {
        app = std::make_unique<AppPlayer>(std::move(config));
        // The how-to pages stay shut, so that each run goes straight to its point.
        app->store("CheckedHelp", 3);
        steps::toHome(*app);
        if (toy >= 0) ASSERT_NO_FATAL_FAILURE(steps::linkToy(*app, toy));
        ASSERT_NO_FATAL_FAILURE(steps::toTown(*app));
    }
    Harness& play() { return app->play(); }

    /// Seven other phones take the other seats first, so that the room is full of people when the player comes. Each
    /// is a child whose toy sent up one grown character of the seat's sex.
    void fillWithPeople() {
        // Three more of the player's own sex, four of the other.
        const int men = Rux2App::Lib::ManagerObject::player->chara1->sex == 0 ? 3 : 4;
        for (int seat = 0; seat < 7; ++seat) {
            const int sex = seat < men ? 0 : 1;
            Rux2App::ToyRecord record{.english = true, .nickname = "ＫＩＤ", .random1 = 300 + seat, .sex = sex};
            const char* const names[] = {"ＭＯＣＨＩ", "ＰＵＤＤＩＮ", "ＣＯＣＯ", "ＢＥＡＮ",
                                         "ＰＥＡＣＨ", "ＦＵＺＺ",     "ＬＵＬＵ"};
            record.chara1 = {.parts = {14 + seat * 3, 14 + seat * 3, 14 + seat * 3, 14 + seat * 3},
                             .palettes = {seat, seat, seat},
                             .name = names[seat]};
            const AppPlayer::Phone phone = steps::childWithToy(*app, record);
            const Json entered = app->send(phone, 59, {{"g", sex}, {"f", 0}, {"n", 0}});
            ASSERT_EQ(entered.value("ResultDetail", -1), 0);
            people[phone.user] = phone;
        }
    }

    void enterParty() { steps::enterParty(*app); }
    Rux2App::Town::TownMain* town() { return steps::town(play()); }
    MachiCon* party() { return steps::party(play()); }
    bool reach(statusJobCount state, int seconds = 200) {
        return play().waitFor([&] { return party() && party()->jobCount == state; }, seconds * 60,
                              fmt::format("party state {}", int(state)));
    }
    /// Whether the part of the named object shows.
    bool partShows(std::string_view name, const std::string& path) {
        engine::Node* node = play().find(name);
        engine::Node* part = node ? node->find(path) : nullptr;
        return part && part->activeInHierarchy();
    }
    int userAt(int slot) { return party()->room().members.at(std::size_t(slot)).user->id(); }

    void answer(int choice, const std::string& shot = "") { steps::answerConsultation(play(), choice, shot); }
    /// Each other member answers yes to the member of the seat `yesTo` gives it, or nothing when that is -1.
    void othersAnswer(const std::function<int(int slot)>& yesTo) {
        for (int slot = 0; slot < 8; ++slot) {
            const auto found = people.find(userAt(slot));
            if (found == people.end()) continue;
            const int asked = yesTo(slot);
            const std::string d = asked < 0 ? fmt::format("{0},2,{0},2", userAt(slot < 4 ? 4 : 0))
                                            : fmt::format("{0},1,{0},1", userAt(asked));
            ASSERT_EQ(app->send(found->second, 61, {{"d", d}}).value("ResultDetail", -1), 0);
        }
    }
    /// The answers the player's phone sent.
    std::string sentAnswers() {
        const auto sent = app->requests(61);
        return sent.empty() ? "" : sent.back()["d"].get<std::string>();
    }
    bool awardUp() { return steps::awardUp(play()); }
    bool closeAwards() { return steps::closeAwards(play()); }
    /// Steps on until the party has left; the scene it left for, or "" when it never did.
    std::string ending(bool confirm = true, int seconds = 260) {
        const steps::PartyEnd end = steps::partyEnding(play(), confirm, seconds);
        paired = end.paired;
        partner = end.partner;
        return end.scene;
    }

    std::unique_ptr<AppPlayer> app;
    /// The other phones in the room, by user id.
    std::map<int, AppPlayer::Phone> people;
    /// What the party last said of the player's pairing, before it left.
    bool paired = false;
    int partner = -1;
};

/// Men who were not said yes to say yes to a woman other than the player; the player's choices say yes back when
/// `wanted`; the women say nothing.
std::function<int(int)> othersFor(int player, std::set<int> chosen, bool wanted) {
    return [=](int slot) {
        if (wanted && chosen.contains(slot)) return player;
        if (slot >= 4) return noAnswer;
        const int woman = 4 + slot;
        return woman != player ? woman : 4 + (slot + 1) % 4;
    };
}

TEST_F(PartyJourney, EachEndingFromThePartyHouse) {
    struct Case {
        const char* name;
        int toy;  ///< -1 for a guest, who takes a character at the gate.
        int round1, round2;
        bool wanted;   ///< Those the player says yes to say yes back.
        bool confirm;  ///< The answer to the wedding's question, when it is asked.
        const char* ending;
    };
    for (const Case& c : {Case{"a toy couple marries", 0, 1, 1, true, true, "Marriage"},
                          Case{"a toy couple declines the wedding", 0, 1, noAnswer, true, false, "Town"},
                          Case{"a guest cannot marry and goes on a date", -1, noAnswer, 1, true, true, "MarriageDate"},
                          Case{"a player nobody chose goes home alone", 0, 0, noAnswer, false, true, "Town"}}) {
        SCOPED_TRACE(c.name);
        people.clear();
        ASSERT_NO_FATAL_FAILURE(start(c.toy));
        ASSERT_NO_FATAL_FAILURE(fillWithPeople());
        const bool shots = c.toy == 0 && c.confirm && c.wanted;
        ASSERT_NO_FATAL_FAILURE(enterParty());
        ASSERT_TRUE(play().waitFor([&] { return shows(play(), "EventTitle"); }, 60, "the countdown"));
        play().step(90);
        if (shots) play().screenshot("MachiCon-countdown");
        ASSERT_TRUE(reach(statusJobCount::machiconJobCount080));
        const MachiCon& show = *party();
        const int me = show.room().playerIndex;
        EXPECT_EQ(show.room().members.size(), 8u);
        for (int slot = 0; slot < 8; ++slot)
            EXPECT_TRUE(slot == me || people.contains(userAt(slot))) << "seat " << slot << " is another phone's";
        if (shots) {
            // The third guest says its name, with two already in the line-up.
            ASSERT_TRUE(play().waitFor([&] { return partShows("CharaNuvlet2", "fukidashi/comment"); }, 60 * 30,
                                       "the third introduction"));
            play().step(20);
            play().screenshot("MachiCon-introduction");
        }
        ASSERT_NO_FATAL_FAILURE(answer(c.round1, shots ? "MachiCon-consultation" : ""));
        if (shots) {
            ASSERT_TRUE(reach(statusJobCount::machiconJobCount230));
            play().step(60 * 6);
            play().screenshot("MachiCon-floor");
            // The floor on the narrowest and the widest screens the app takes.
            for (const auto& [width, name] : {std::pair{1365, "MachiCon-floor-4x3"}, {2389, "MachiCon-floor-21x9"}}) {
                play().engine().resize(width, 1024);
                play().step();
                play().screenshot(name);
            }
            play().engine().resize(1820, 1024);
        }
        ASSERT_NO_FATAL_FAILURE(answer(c.round2));
        std::set<int> chosen;
        if (c.round1 == 1) chosen.insert(show.answers()[0].askIndex);
        if (c.round2 == 1) chosen.insert(show.answers()[1].askIndex);
        ASSERT_NO_FATAL_FAILURE(othersAnswer(othersFor(me, chosen, c.wanted)));

        ASSERT_TRUE(reach(statusJobCount::machiconJobCount280));
        const auto said = [](int choice) { return choice == 1 ? 1 : 2; };
        EXPECT_EQ(sentAnswers(), fmt::format("{},{},{},{}", userAt(show.answers()[0].askIndex), said(c.round1),
                                             userAt(show.answers()[1].askIndex), said(c.round2)))
            << "a no and no answer both go as 2";
        if (shots) {
            play().step(40);
            play().screenshot("MachiCon-confession");
            ASSERT_TRUE(play().waitFor([&] { return partShows("NuvegoEffect", "Heart"); }, 60 * 90, "a heart"));
            play().step(20);
            play().screenshot("MachiCon-heart");
            ASSERT_TRUE(play().waitFor([&] { return partShows("EventResult", "yes"); }, 60 * 90, "a couple"));
            play().step(40);
            play().screenshot("MachiCon-couple");
            ASSERT_TRUE(play().waitFor([&] { return shows(play(), "EventEnd"); }, 60 * 200, "the end panel"));
            play().step(60);
            play().screenshot("MachiCon-end");
            // The first party earns an award, shown over the end panel.
            ASSERT_TRUE(play().waitFor([&] { return awardUp(); }, 60 * 10, "the award"));
            play().step(40);
            play().screenshot("MachiCon-award");
            ASSERT_TRUE(closeAwards());
            ASSERT_TRUE(play().waitFor([&] { return shows(play(), "EventKakunin"); }, 60 * 30, "the question"));
            play().step(20);
            play().screenshot("MachiCon-confirm");
        }
        EXPECT_EQ(ending(c.confirm), c.ending);
        EXPECT_EQ(paired, c.wanted && c.confirm);
        if (c.wanted) EXPECT_TRUE(chosen.contains(partner)) << partner;
    }
}

TEST_F(PartyJourney, TwinsChooseWhoGoesAndTheChosenOneIsPaired) {
    ASSERT_NO_FATAL_FAILURE(start(2));
    ASSERT_NO_FATAL_FAILURE(fillWithPeople());
    ASSERT_NO_FATAL_FAILURE(enterParty());
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "EventFutagoButton1"); }, 120, "the twins"));
    play().step(60);
    EXPECT_TRUE(app->requests(59).empty()) << "the room waits for the choice";
    play().screenshot("MachiCon-twins");
    ASSERT_TRUE(play().tap("EventFutagoButton1"));
    ASSERT_TRUE(reach(statusJobCount::machiconJobCount080));
    ASSERT_EQ(app->requests(59).size(), 1u);
    EXPECT_EQ(app->requests(59)[0]["f"], 1) << "the second twin sits at the party";
    const int me = party()->room().playerIndex;
    EXPECT_EQ(party()->room().members[std::size_t(me)].index, 1);
    ASSERT_NO_FATAL_FAILURE(answer(1));
    ASSERT_NO_FATAL_FAILURE(answer(noAnswer));
    const int chosen = party()->answers()[0].askIndex;
    ASSERT_NO_FATAL_FAILURE(othersAnswer(othersFor(me, {chosen}, true)));
    EXPECT_EQ(ending(), "Marriage");
    EXPECT_TRUE(paired);
    EXPECT_EQ(partner, chosen);
}

TEST_F(PartyJourney, ARivalInterruptsButTheWomanChoosesThePlayer) {
    // A boy from a Japanese toy; another boy wants the same girl, who wants the player.
    ASSERT_NO_FATAL_FAILURE(start(1));
    ASSERT_NO_FATAL_FAILURE(fillWithPeople());
    ASSERT_NO_FATAL_FAILURE(enterParty());
    ASSERT_TRUE(reach(statusJobCount::machiconJobCount080));
    const int me = party()->room().playerIndex;
    ASSERT_NO_FATAL_FAILURE(answer(1));
    ASSERT_NO_FATAL_FAILURE(answer(0));
    const int woman = party()->answers()[0].askIndex;
    const int rival = me == 0 ? 1 : 0;
    ASSERT_NO_FATAL_FAILURE(othersAnswer([&](int slot) {
        if (slot == woman) return me;
        if (slot == rival) return woman;
        return noAnswer;
    }));
    ASSERT_TRUE(reach(statusJobCount::machiconJobCount280));
    EXPECT_EQ(sentAnswers(), fmt::format("{},1,{},2", userAt(woman), userAt(party()->answers()[1].askIndex)));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "EventWaitStop"); }, 60 * 90, "the rival's interruption"));
    play().step(40);
    play().screenshot("MachiCon-rival");
    ASSERT_TRUE(play().waitFor([&] { return partShows("EventResult", "yes"); }, 60 * 90, "the answer"));
    play().step(60);
    play().screenshot("MachiCon-accepted");
    EXPECT_EQ(ending(), "Marriage");
    EXPECT_EQ(partner, woman);
}

TEST_F(PartyJourney, APlayerWhoIdledPastThePairingIsToldAndGoesToTheTown) {
    ASSERT_NO_FATAL_FAILURE(start(0));
    ASSERT_NO_FATAL_FAILURE(fillWithPeople());
    ASSERT_NO_FATAL_FAILURE(enterParty());
    ASSERT_NO_FATAL_FAILURE(answer(1));
    ASSERT_NO_FATAL_FAILURE(answer(1));
    // Everyone else answers; the phone sleeps meanwhile, and the room is paired off without it.
    const int me = party()->room().playerIndex;
    ASSERT_NO_FATAL_FAILURE(othersAnswer(othersFor(me, {}, false)));
    app->sleep(31);
    EXPECT_EQ(app->send(people.begin()->second, 62).value("WaitTime", -1), 0);
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "Register/Dialog alert"); }, 60 * 30, "the notice"));
    EXPECT_TRUE(play().showsText("has left the Nuv ♥ Party since you were inactive"));
    play().step(30);
    play().screenshot("MachiCon-dropped");
    ASSERT_TRUE(play().tap("Register/Dialog alert/Alert/Panel/Button_back"));
    ASSERT_TRUE(app->reach("Town"));
    EXPECT_TRUE(app->requests(62).empty()) << "nothing is asked after the notice";
}

TEST_F(PartyJourney, APartyThatIsNotHeldKeepsThePlayerInTheTown) {
    standin::Config closed;
    closed.party = false;
    ASSERT_NO_FATAL_FAILURE(start(-1, closed));
    auto* main = town();
    for (int i = 0; i < 8 && main->cb->node().position().x > -18; ++i) {
        ASSERT_TRUE(play().drag("Town/Ground", {700, 0}, 8));
        play().step(60);
    }
    ASSERT_TRUE(play().tap("Town/Street/nuvmachikon/House"));
    ASSERT_TRUE(play().waitFor([&] { return play().showsText("There is no party"); }, 60 * 20, "the notice"));
    play().step(30);
    play().screenshot("Town-no-party");
    ASSERT_TRUE(play().tap("Canvas/Windows/TownAlert/TownAlert window/Panel/close"));
    ASSERT_TRUE(play().waitFor([&] { return !main->cb->lockFlag; }, 120, "the town to take taps again"));
    EXPECT_EQ(play().engine().scenes().find("MachiCon"), nullptr);
    EXPECT_TRUE(app->requests(59).empty());
}

TEST_F(PartyJourney, SeededRoomsOfPeopleAllEndAndNobodyIsPairedTwice) {
    ASSERT_NO_FATAL_FAILURE(start(0));
    std::map<std::string, int> endings;
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(std::uint64_t(seed));
        std::mt19937 dice{std::uint32_t(seed)};
        const auto roll = [&dice](int low, int high) { return std::uniform_int_distribution(low, high)(dice); };
        people.clear();
        ASSERT_NO_FATAL_FAILURE(fillWithPeople());
        Rux2App::Lib::ManagerObject::view->change("MachiCon", {0});
        ASSERT_TRUE(app->reach("MachiCon"));
        // Yes, no, or no answer before the time runs out, in each round; the others answer as they like.
        ASSERT_NO_FATAL_FAILURE(answer(roll(-1, 1)));
        ASSERT_NO_FATAL_FAILURE(answer(roll(-1, 1)));
        ASSERT_NO_FATAL_FAILURE(
            othersAnswer([&](int slot) { return roll(0, 2) == 0 ? noAnswer : roll(0, 3) + (slot < 4 ? 4 : 0); }));
        ASSERT_TRUE(reach(statusJobCount::machiconJobCount280));
        std::set<int> placed;
        for (const auto& group : party()->result().ansList) {
            EXPECT_TRUE(placed.insert(group.targetIndex).second) << "woman " << group.targetIndex;
            EXPECT_TRUE(placed.insert(group.firstIndex).second) << "man " << group.firstIndex;
            for (int rival : group.rivalIndexs) EXPECT_TRUE(placed.insert(rival).second) << "rival " << rival;
            EXPECT_TRUE(group.successIndex == -1 || group.successIndex == group.firstIndex ||
                        std::ranges::find(group.rivalIndexs, group.successIndex) != group.rivalIndexs.end());
        }
        const std::string reached = ending(roll(0, 1) == 1);
        ASSERT_FALSE(reached.empty());
        EXPECT_EQ(reached == "Town", !paired) << reached;
        ++endings[reached];
    }
    EXPECT_EQ(endings.size(), 2u) << "some parties end in a wedding, some in the town";
}

/// A guest's confession is answered, but a guest cannot marry: the couple goes on a date, through the fair, the beach
/// and the garden to the field where each says goodbye, and the town comes back by itself.
TEST_F(PartyJourney, AGuestsCoupleDatesAndPartsWithALineEachBackToTheTown) {
    using Rux2App::MarriageDate::MarriageDate;
    using DateStep = MarriageDate::statusJobCount;
    ASSERT_NO_FATAL_FAILURE(start(-1));
    ASSERT_NO_FATAL_FAILURE(fillWithPeople());
    ASSERT_NO_FATAL_FAILURE(enterParty());
    ASSERT_TRUE(reach(statusJobCount::machiconJobCount080));
    const int me = party()->room().playerIndex;
    ASSERT_NO_FATAL_FAILURE(answer(noAnswer));
    ASSERT_NO_FATAL_FAILURE(answer(1));
    const int chosen = party()->answers()[1].askIndex;
    ASSERT_NO_FATAL_FAILURE(othersAnswer(othersFor(me, {chosen}, true)));
    ASSERT_EQ(ending(), "MarriageDate");
    ASSERT_TRUE(app->reach("MarriageDate", 30));

    const auto date = [&]() -> MarriageDate* {
        engine::Scene* scene = play().engine().scenes().find("MarriageDate");
        engine::Node* root = scene ? scene->find("MarriageDate") : nullptr;
        return root ? root->get<MarriageDate>() : nullptr;
    };
    const struct {
        DateStep step;
        const char* shot;
    } sets[] = {{DateStep::marriageJobCount020, "MarriageDate-park"},
                {DateStep::marriageJobCount050, "MarriageDate-beach"},
                {DateStep::marriageJobCount080, "MarriageDate-garden"},
                {DateStep::marriageJobCount110, "MarriageDate-field"}};
    for (const auto& set : sets) {
        ASSERT_TRUE(play().waitFor([&] { return date() && date()->step() == set.step; }, 60 * 60, set.shot));
        play().step(60 * 3);
        play().screenshot(set.shot);
    }
    // At the field each says a line of farewell in a balloon before they walk apart.
    ASSERT_TRUE(
        play().waitFor([&] { return partShows("EventEnd", "bg1/manChara/fukidashi"); }, 60 * 10, "the farewell lines"));
    const std::string line =
        play().find("man_text") ? play().find("man_text")->get<engine::Text>()->text() : std::string();
    EXPECT_FALSE(line.empty());
    ASSERT_TRUE(app->reach("Town", 120));
    EXPECT_EQ(play().engine().scenes().find("MarriageDate"), nullptr);
}

}  // namespace
}  // namespace nuvlet::testing
