// Proposals and weddings through the whole app: a child links a toy, goes to the town and proposes to another
// child's character (a second phone on the same stand-in server, whose answers the test writes); the wedding writes
// the marriage to the simulated toy, whose next link brings the child home.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/bytes.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/sound_manager.h"
#include "scenes/home/marriage/marriage.h"
#include "tests/play/app_steps.h"
#include "tests/play/town_people.h"
#include "toy/data/byte_management.h"
#include "toy/data/toy_bytes.h"
#include "toy/data/toy_layout.h"

namespace nuvlet::testing {
namespace {

namespace L = Rux2App::ToyLayout;
using Rux2App::ByteManagement;
using Rux2App::Lib::ManagerObject;
using Rux2App::Marriage::Marriage;
using Step = Marriage::statusJobCount;
using steps::shows;

constexpr int kPlayersToy = 0;  // A girl: ＵＳＡＫＯ of ＭＩＡ's toy.

class WeddingJourney : public ::testing::Test {
protected:
    /// A new phone with the toy linked, and a boy of another child's toy in the town the player then enters.
    void SetUp() override {
        app.store("CheckedHelp", 3);
        ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
        ASSERT_NO_FATAL_FAILURE(steps::linkToy(app, kPlayersToy));
        partner = people::inTown(app, boy);
        ASSERT_NO_FATAL_FAILURE(steps::toTown(app));
    }
    Harness& play() { return app.play(); }

    /// Taps the boy, then Propose and Yes in his profile; the proposal overlay opens and the proposal goes out.
    void proposeToTheBoy(bool shots = false) {
        ASSERT_NO_FATAL_FAILURE(people::tapUser(app, partner.user));
        ASSERT_TRUE(play().waitFor([&] { return shows(play(), "Button_propose"); }, 60 * 10, "the boy's profile"));
        play().step(30);
        if (shots) play().screenshot("Profile_town");
        ASSERT_TRUE(play().tap("Button_propose"));
        ASSERT_TRUE(play().waitFor([&] { return panelUp("ProposeQuestion"); }, 60, "the question"));
        ASSERT_TRUE(play().tap("Button_red_hai"));
        ASSERT_TRUE(play().waitFor([&] { return proposalsSent() == 1; }, 60 * 40, "the proposal to go out"));
    }
    /// Whether one of the town profile's proposal panels stands in place (they wait far off screen).
    bool panelUp(std::string_view name) {
        engine::Node* panel = play().find(name);
        return panel && panel->activeInHierarchy() && panel->localPosition().x == 0;
    }
    int proposalsSent() {
        const auto sent = app.requests(14);
        return int(std::count_if(sent.begin(), sent.end(), [](const auto& r) { return r.value("a", "") == "4"; }));
    }

    Marriage* wedding() {
        engine::Scene* scene = play().engine().scenes().find("Marriage");
        engine::Node* root = scene ? scene->find("Marriage") : nullptr;
        return root ? root->get<Marriage>() : nullptr;
    }
    bool at(Step step, int seconds, const std::string& what) {
        return play().waitFor([&] { return wedding() && wedding()->step() == step; }, seconds * 60, what);
    }
    /// Both taps of the ready prompts.
    void getReady() {
        ASSERT_TRUE(at(Step::marriageJobCount010, 60, "the ready prompt"));
        play().step(30);
        ASSERT_TRUE(play().tap(people::pathUnder(play(), "EventJyunbi", "Button_jyunbi")));
        ASSERT_TRUE(at(Step::marriageJobCount011, 5, "the second prompt"));
        play().step(10);
        ASSERT_TRUE(play().tap(people::pathUnder(play(), "EventJyunbi2", "Button_jyunbi")));
    }
    /// Plays the show through its six sets, with a shot of each a little way in.
    void watchTheShow(bool shots) {
        const struct {
            Step step;
            const char* shot;
        } sets[] = {{Step::marriageJobCount030, "Marriage-grassland"}, {Step::marriageJobCount050, "Marriage-town"},
                    {Step::marriageJobCount060, "Marriage-park"},      {Step::marriageJobCount070, "Marriage-beach"},
                    {Step::marriageJobCount080, "Marriage-garden"},    {Step::marriageJobCount090, "Marriage-finale"}};
        for (const auto& set : sets) {
            ASSERT_TRUE(at(set.step, 60, set.shot));
            play().step(set.step == Step::marriageJobCount090 ? 60 * 10 : 60 * 3);
            if (shots) play().screenshot(set.shot);
        }
    }

    /// The marriage packets the toy took.
    std::vector<engine::Bytes> marriages() {
        std::vector<engine::Bytes> found;
        for (const engine::Bytes& packet : app.radio().packets())
            if (packet.size() > L::kOperation && packet[L::kOperation] == L::kMarriage) found.push_back(packet);
        return found;
    }

    AppPlayer app;
    const Rux2App::ToyRecord boy = people::grownUp("ＫＥＮ", "ＴＡＲＯ", 0, 2);
    AppPlayer::Phone partner;
};

TEST_F(WeddingJourney, AnAcceptedProposalMarriesIntoTheToyWhoseNextLinkBringsTheChild) {
    ASSERT_NO_FATAL_FAILURE(proposeToTheBoy(true));
    play().step(60 * 2);
    play().screenshot("Propose");
    ASSERT_NO_FATAL_FAILURE(people::answerProposal(app, partner, true));
    ASSERT_TRUE(app.reach("Marriage", 90));
    ASSERT_NO_FATAL_FAILURE(getReady());
    ASSERT_NO_FATAL_FAILURE(watchTheShow(true));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "ButtonSeikou"); }, 60 * 60, "the success panel"));
    play().step(30);
    play().screenshot("Marriage-success");
    const auto sounds = play().sounds();
    const auto played = [&](const std::string& clip) {
        return std::any_of(sounds.begin(), sounds.end(), [&](const auto& s) { return s.clip == clip; });
    };
    EXPECT_TRUE(played(Rux2App::Lib::Sounds::SoundManager::bgmName(19))) << "the wedding's music";
    EXPECT_TRUE(played(Rux2App::Lib::Sounds::SoundManager::bgmName(20))) << "the ceremony's music";

    // The toy took one sound marriage packet carrying the boy's data.
    const auto packets = marriages();
    ASSERT_EQ(packets.size(), 1u);
    const engine::Bytes& packet = packets[0];
    EXPECT_TRUE(ByteManagement::GetCheckSumResult(packet, std::uint32_t(packet.size() - L::kChecksumSize)));
    const Rux2App::ToyBytes bytes(packet);
    EXPECT_EQ(ByteManagement::GetNuvegoMoji(bytes.range(L::kNickname, L::kNicknameSize)), "ＫＥＮ");
    EXPECT_EQ(ByteManagement::GetRandomId(packet, 1), boy.random1);
    const engine::ByteView profile = bytes.range(bytes.u32(L::kProfileBlockAt), L::kProfileBlockSize);
    EXPECT_EQ(ByteManagement::GetNuvegoMoji(profile.subspan(L::kFirstName, L::kNameSize)), "ＴＡＲＯ");
    EXPECT_EQ(packet[L::kOwnCharaIndex], 0);

    ASSERT_TRUE(play().tap("ButtonSeikou"));
    ASSERT_TRUE(app.reach("Home"));
    ASSERT_NO_FATAL_FAILURE(steps::relinkToy(app));
    EXPECT_EQ(ManagerObject::player->chara1->generation, 2) << "the child of the second generation is home";
    play().screenshot("ToyLink-child");
}

}  // namespace
}  // namespace nuvlet::testing
