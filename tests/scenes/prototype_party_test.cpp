// The prototype party, opened as `--scene Macicon` opens it: no server, no services, played to its ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/draw/renderer.h"
#include "scenes/party/prototype/macicon_controller.h"
#include "scenes/party/prototype/macicon_scripts.h"
#include "tests/scenes/devtools_fixture.h"

namespace Rux2App::testing {
namespace {

using Prototype::Macicon_controller;

struct Choices {
    std::array<int, 4> men;
    /// Who confesses, in order, and how many rivals cut in over the whole party.
    std::vector<int> confessors;
    int coupleShotAt = -1, heartShotAt = -1;
    int rivals;
    /// The button tapped in the first consultation, and how the player's figure takes it.
    const char* answer;
    const char* mood;
};

class PrototypeParty : public DevToolsTest, public ::testing::WithParamInterface<Choices> {
protected:
    PrototypeParty() : DevToolsTest("Macicon") {}
    Macicon_controller* controller() {
        engine::Node* node = play.find("Macicon");
        return node ? node->get<Macicon_controller>() : nullptr;
    }
    std::vector<std::string> lines;
    engine::Log::Tap tap{[this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); }};
    int count(std::string_view prefix) const {
        return int(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }
};

TEST_P(PrototypeParty, PlaysToItsEnding) {
    const Choices& choices = GetParam();
    play.step(2);
    Macicon_controller* party = controller();
    ASSERT_TRUE(party);
    // The countdown is still running, so the men's choices can be set before anything depends on them.
    party->target_n_m = choices.men;
    EXPECT_EQ(count("matikonnTrue"), 1);

    // The first consultation: the answer shows on the player's figure, which thinks it over, and changes nothing.
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Do you like someone?"); }, 60 * 120, "the consultation"));
    EXPECT_EQ(count("jikkyou"), 8) << "each character is introduced once";
    play.step(40);
    if (choices.confessors.size() == 3) play.screenshot("prototype_party_consultation");
    ASSERT_TRUE(play.tap(choices.answer));
    play.step(12);
    engine::Node* you = party->soudanscript->ch.get();
    ASSERT_TRUE(you);
    EXPECT_EQ(you->get<engine::Animator>()->currentState(), choices.mood);
    EXPECT_TRUE(you->find("tenten")) << "a thought bubble over the figure";
    ASSERT_TRUE(play.waitFor([&] { return party->phasecount == 0 && party->appealflag; }, 60 * 120, "appeal time"));
    EXPECT_EQ(count("waite"), 1);
    EXPECT_FALSE(you->find("tenten")) << "the bubble goes after a second";
    if (choices.confessors.size() == 3) play.screenshot("prototype_party_appeal");

    auto* ending = play.find("Evend")->get<Prototype::Evend>();
    std::vector<int> confessors;
    int coupleShotAt = -1, heartShotAt = -1;
    ASSERT_TRUE(play.waitFor(
        [&] {
            if (int k = party->kokuhakucount; confessors.empty() || confessors.back() != k)
                if (party->kokuflag[std::size_t(k)] && (confessors.empty() || k < confessors.back()))
                    confessors.push_back(k);
            if (choices.confessors.size() == 3 && count("Distance:") == 1 && count("osimai") == 0 &&
                ++heartShotAt == 60)
                play.screenshot("prototype_party_heart");
            // The first couple, once their banner has popped in.
            if (choices.confessors.size() == 3 && count("osimai") == 1 && ++coupleShotAt == 40)
                play.screenshot("prototype_party_couple");
            return ending->ended();
        },
        60 * 240, "the ending"));
    EXPECT_EQ(count("phase/"), 2) << "three rounds before the confessions";
    EXPECT_EQ(confessors, choices.confessors);
    EXPECT_EQ(count("cutinend"), choices.rivals);
    EXPECT_EQ(count("osimai"), int(choices.confessors.size())) << "every confession ends in a couple";
    EXPECT_TRUE(std::all_of(party->kokuflag.begin(), party->kokuflag.end(), [](bool b) { return b; }));
    // The couples are drawn in the ending's band, in front of those left single.
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& [figure, paired] :
             {std::pair{party->ch_m[i], party->kokuseikou_m[i]}, std::pair{party->ch_w[i], party->kokuseikou_w[i]}}) {
            const auto* renderer = figure->getInChildren<engine::Renderer>();
            ASSERT_TRUE(renderer);
            EXPECT_EQ(renderer->sortingLayer(), paired ? "MachiCon_end" : "Default") << figure->name();
            EXPECT_EQ(renderer->sortingOrder, paired ? 2 : 0) << figure->name();
        }
    play.step(30);
    EXPECT_TRUE(play.showsText("The party is over"));
    play.step(120);
    if (choices.confessors.size() == 3) play.screenshot("prototype_party_end");

    // The ending stays: nothing restarts however long the scene runs, and the fireworks go up again and again.
    play.step(600);
    EXPECT_TRUE(ending->ended());
    EXPECT_GE(count("パーティクル終わったよ！"), 3);
    EXPECT_EQ(count("osimai"), int(choices.confessors.size()));
}

class PrototypeStage : public DevToolsTest {
protected:
    PrototypeStage() : DevToolsTest("Macicon") {}
};

TEST_F(PrototypeStage, TheCountdownWaitsForItsSwitchAndTheCurtainIgnoresLateStages) {
    auto* party = play.find("Macicon")->get<Macicon_controller>();
    party->titlescript->roop = false;
    play.step(60 * 15);
    EXPECT_EQ(party->titlescript->count, 10) << "no countdown without its switch";
    EXPECT_EQ(party->jkcount, 0) << "and no party";

    engine::Animator* curtain = party->cartenscript->curten_animator.get();
    ASSERT_TRUE(curtain);
    party->cartenscript->gamestart();
    play.step(120);
    EXPECT_EQ(curtain->currentState(), "Open");
    party->cartenscript->faseend(4);
    play.step(10);
    EXPECT_EQ(curtain->currentState(), "Open");
    party->cartenscript->faseend(3);
    play.step(2);
    EXPECT_EQ(curtain->currentState(), "Closing");
}

TEST_F(PrototypeStage, TheCountdownShowsItsNumbersFromTenThenItsClosingPicture) {
    auto* title = play.find("Macicon")->get<Macicon_controller>()->titlescript;
    std::set<const engine::Sprite*> distinct;
    for (const auto& picture : title->sprite) {
        ASSERT_TRUE(picture) << "every picture ships";
        distinct.insert(picture.get());
    }
    EXPECT_EQ(distinct.size(), 11u);
    std::vector<int> shown;
    ASSERT_TRUE(play.waitFor(
        [&] {
            const auto& now = title->countimg->sprite;
            const int at = int(std::find(title->sprite.begin(), title->sprite.end(), now) - title->sprite.begin());
            if (!shown.empty() && shown.back() == at) return false;
            shown.push_back(at);
            if (at == 5 || at == 0) play.screenshot("Macicon-countdown-" + std::to_string(at));
            return at == 0;
        },
        60 * 15, "the closing picture"));
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

const Choices cases[] = {
    // one confession, three rivals
    {.men = {2, 2, 2, 2}, .confessors = {3}, .rivals = 3, .answer = "Button_yes", .mood = "fun"},
    // one rival, then two plain confessions
    {.men = {0, 1, 2, 2}, .confessors = {3, 1, 0}, .rivals = 1, .answer = "Button_no", .mood = "cry"},
};
INSTANTIATE_TEST_SUITE_P(Choices, PrototypeParty, ::testing::ValuesIn(cases));

}  // namespace
}  // namespace Rux2App::testing
