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
#include "frame/model/prefs_utils.h"
#include "frame/model/records.h"
#include "frame/view/sound_manager.h"
#include "scenes/home/marriage/marriage.h"
#include "scenes/home/profile/family_tree.h"
#include "scenes/town/town/notification.h"
#include "scenes/town/town/town_main.h"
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

// Index into the simulated radio's toys. SetUp links this toy and the first test reads the same
// index back after the wedding, so both must go through this constant.
constexpr int kPlayersToy = 0;  // A girl: ＵＳＡＫＯ of ＭＩＡ's toy.

// The helpers that assert return void, as gtest's fatal assertions require, and a fatal failure
// leaves only the helper itself. Each call is therefore wrapped in ASSERT_NO_FATAL_FAILURE, or the
// test would carry on from a screen it never reached. The lookups start from the scene list on
// every call, because the wedding and proposal scenes open and close while a test runs.
class WeddingJourney : public ::testing::Test {
protected:
    /// A new phone with the toy linked, and a boy of another child's toy in the town the player then enters.
    void SetUp() override {
        app.store("CheckedHelp", 3);
        ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
        ASSERT_NO_FATAL_FAILURE(steps::linkToy(app, kPlayersToy));
        // The boy has to be in the town before the player walks in. His phone's handle is kept
        // because tapping him, answering for him and proposing as him all go through it.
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
        // No count is taken before the tap, so this fits one proposal per test. A proposal already
        // counted would satisfy the wait at once, before a second one had gone out.
        ASSERT_TRUE(play().waitFor([&] { return proposalsSent() == 1; }, 60 * 10, "the proposal to go out"));
    }
    /// Whether one of the town profile's proposal panels stands in place (they wait far off screen).
    bool panelUp(std::string_view name) {
        engine::Node* panel = play().find(name);
        // Being active is not enough, since a parked panel can be active too. The comparison is
        // exact, so a panel at any other x still counts as not up.
        return panel && panel->activeInHierarchy() && panel->localPosition().x == 0;
    }
    int proposalsSent() {
        const auto sent = app.requests(14);
        // The fields are compared as text, and a request without "a" reads as "" and is passed
        // over. The reply to a received proposal carries the same "4", as the last test shows, so
        // this would count replies as well.
        return int(std::count_if(sent.begin(), sent.end(), [](const auto& r) { return r.value("a", "") == "4"; }));
    }

    // Null while the scene, its root or the component is missing, so a wait can poll it from any
    // screen. Ask again after stepping the app rather than keeping the pointer, which belongs to a
    // scene that may close.
    Rux2App::Town::TownMain* town() {
        engine::Scene* scene = play().engine().scenes().find("Town");
        engine::Node* root = scene ? scene->find("Town") : nullptr;
        return root ? root->get<Rux2App::Town::TownMain>() : nullptr;
    }
    // Null until the wedding scene is there. Tests use the result unchecked only after at() has
    // seen a step, which proves that the scene exists.
    Marriage* wedding() {
        engine::Scene* scene = play().engine().scenes().find("Marriage");
        engine::Node* root = scene ? scene->find("Marriage") : nullptr;
        return root ? root->get<Marriage>() : nullptr;
    }
    bool at(Step step, int seconds, const std::string& what) {
        // The app runs 60 frames to the second, so 5 seconds is a limit of 300 frames. The step
        // must match exactly, not merely have been reached: one that has already gone by is never
        // seen, and the wait runs to its limit. Ask for steps in the order they play.
        return play().waitFor([&] { return wedding() && wedding()->step() == step; }, seconds * 60, what);
    }
    /// Both taps of the ready prompts.
    void getReady() {
        ASSERT_TRUE(at(Step::marriageJobCount010, 60, "the ready prompt"));
        play().step(30);
        // Both prompts have a button of this name, so the path goes through the prompt's own panel
        // to press the right one.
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
        } sets[] = {{Step::marriageJobCount040, "Marriage-grassland"}, {Step::marriageJobCount050, "Marriage-town"},
                    {Step::marriageJobCount060, "Marriage-park"},      {Step::marriageJobCount070, "Marriage-beach"},
                    {Step::marriageJobCount080, "Marriage-garden"},    {Step::marriageJobCount090, "Marriage-finale"}};
        // The table is in playing order, which at() depends on. The shot's name doubles as the
        // text for a wait that fails.
        for (const auto& set : sets) {
            ASSERT_TRUE(at(set.step, 60, set.shot));
            // The finale gets 600 frames before its shot and the other sets 180. The frames are
            // stepped with or without shots, so the timing is the same in both cases. A longer
            // stay must not run past the whole of the next set, or at() would miss it.
            play().step(set.step == Step::marriageJobCount090 ? 60 * 10 : 60 * 3);
            if (shots) play().screenshot(set.shot);
        }
    }

    /// Whether the clip has played since the app started.
    bool played(const std::string& clip) {
        const auto& sounds = play().sounds();
        // This searches the whole list of sounds, so it says that a clip was played but not when,
        // nor whether it is still the current one.
        return std::any_of(sounds.begin(), sounds.end(), [&](const auto& s) { return s.clip == clip; });
    }
    bool proposalOpen() { return play().engine().scenes().find("Propose") != nullptr; }
    /// After a refusal or no answer: the overlay closes and the town goes on, with the boy's profile still open and
    /// its propose button gone, so that one visit brings one proposal.
    void backInTheTownWithoutASecondProposal() {
        // The limit is 3600 frames, one minute. It has to cover the rest of the overlay's wait
        // when nobody answers, as well as the refusal playing out.
        ASSERT_TRUE(play().waitFor([&] { return !proposalOpen(); }, 60 * 60, "the overlay to close"));
        play().step(30);
        EXPECT_EQ(play().engine().scenes().find("Marriage"), nullptr);
        EXPECT_NE(play().engine().scenes().find("Town"), nullptr);
        EXPECT_TRUE(shows(play(), "TownProfileWindow"));
        EXPECT_FALSE(shows(play(), "Button_propose"));
        EXPECT_TRUE(played(Rux2App::Lib::Sounds::SoundManager::bgmName(18))) << "the refusal's jingle";
        const auto& sounds = play().sounds();
        // Searching from the newest entry back for one that loops gives the current music, even if
        // one-shot sounds came after it. played() would not do here, as it would also accept town
        // music from before the proposal.
        const auto music = std::find_if(sounds.rbegin(), sounds.rend(), [](const auto& s) { return s.loop; });
        // This stops the test before the iterator is read; with no looping sound it would be the
        // end iterator.
        ASSERT_NE(music, sounds.rend());
        EXPECT_EQ(music->clip, Rux2App::Lib::Sounds::SoundManager::bgmName(Rux2App::Town::TownMain::music()))
            << "the town's music again";
    }

    /// The marriage packets the toy took.
    std::vector<engine::Bytes> marriages() {
        std::vector<engine::Bytes> found;
        // The size test comes first so that a packet too short to hold an operation byte is
        // skipped, not read past its end.
        for (const engine::Bytes& packet : app.radio().packets())
            if (packet.size() > L::kOperation && packet[L::kOperation] == L::kMarriage) found.push_back(packet);
        return found;
    }

    AppPlayer app;
    // One record serves as both input and expectation: it puts the boy in the town, and its
    // random1 and first character part are later compared with what the toy and the family tree
    // hold.
    const Rux2App::ToyRecord boy = people::grownUp("ＫＥＮ", "ＴＡＲＯ", 0, 2);
    AppPlayer::Phone partner;
};

TEST_F(WeddingJourney, AnAcceptedProposalMarriesIntoTheToyWhoseNextLinkBringsTheChild) {
    ASSERT_NO_FATAL_FAILURE(proposeToTheBoy(true));
    play().step(60 * 2);
    play().screenshot("Propose");
    // The answer is written only after proposeToTheBoy() has seen the proposal go out, so there is
    // something for it to answer.
    ASSERT_NO_FATAL_FAILURE(people::answerProposal(app, partner, true));
    ASSERT_TRUE(app.reach("Marriage", 90));
    ASSERT_NO_FATAL_FAILURE(getReady());
    ASSERT_NO_FATAL_FAILURE(watchTheShow(true));
    ASSERT_TRUE(at(Step::marriageJobCount130, 60, "the egg screen"));
    play().screenshot("Marriage-egg");
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "ButtonSeikou"); }, 60 * 60, "the success panel"));
    play().step(30);
    play().screenshot("Marriage-success");
    EXPECT_TRUE(played(Rux2App::Lib::Sounds::SoundManager::bgmName(19))) << "the wedding's music";
    EXPECT_TRUE(played(Rux2App::Lib::Sounds::SoundManager::bgmName(20))) << "the ceremony's music";

    // The toy took one sound marriage packet carrying the boy's data.
    const auto packets = marriages();
    ASSERT_EQ(packets.size(), 1u);
    const engine::Bytes& packet = packets[0];
    // The checksum sits at the end of the packet, so the length given leaves those bytes out.
    EXPECT_TRUE(ByteManagement::GetCheckSumResult(packet, std::uint32_t(packet.size() - L::kChecksumSize)));
    const Rux2App::ToyBytes bytes(packet);
    EXPECT_EQ(ByteManagement::GetNuvegoMoji(bytes.range(L::kNickname, L::kNicknameSize)), "ＫＥＮ");
    EXPECT_EQ(ByteManagement::GetRandomId(packet, 1), boy.random1);
    // The profile block has no fixed place: the packet holds its offset as a 32-bit number, which
    // is read first. The name's offset on the next line counts from the start of this block, not
    // of the packet.
    const engine::ByteView profile = bytes.range(bytes.u32(L::kProfileBlockAt), L::kProfileBlockSize);
    EXPECT_EQ(ByteManagement::GetNuvegoMoji(profile.subspan(L::kFirstName, L::kNameSize)), "ＴＡＲＯ");
    EXPECT_EQ(packet[L::kOwnCharaIndex], 0);
    EXPECT_EQ(packet[L::kMatchKind], 1) << "the player's own proposal";

    ASSERT_TRUE(play().tap("ButtonSeikou"));
    ASSERT_TRUE(app.reach("Home"));
    // The wedding wrote to the toy, and the phone learns of the child by reading the toy again.
    // The checks on the player's character below depend on this link.
    ASSERT_NO_FATAL_FAILURE(steps::relinkToy(app));
    EXPECT_EQ(ManagerObject::player->chara1->generation, 2) << "the child of the second generation is home";
    const standin::toy::SimulatedToy& toy = app.radio().toys()[kPlayersToy];
    EXPECT_EQ(toy.children, 1);
    // The id is compared with the toy's own record instead of a fixed number, so the test does not
    // depend on which child was born.
    EXPECT_EQ(ManagerObject::player->chara1->id(), toy.record.chara1.parts[0]) << "the toy's child, as the toy has it";
    play().screenshot("ToyLink-child");

    // The family tree: the parents married in the first row, their child the player's own in the next.
    ASSERT_TRUE(play().tap("Canvas/View5/Card/Panel/home"));
    ASSERT_TRUE(app.reach("Home"));
    ASSERT_TRUE(play().tap("Profile"));
    ASSERT_TRUE(app.reach("Profile"));
    const std::string window = "Canvas/SelfProfileWindow/Window/Panel/";
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), window + "Button_familytree"); }, 600, "the profile"));
    play().step(20);
    ASSERT_TRUE(play().tap(window + "Button_familytree"));
    // Rows being destroyed are left out so that a list being rebuilt is not counted twice. Without
    // the grid the result is empty, which lets the wait below go on polling.
    const auto rows = [&] {
        std::vector<Rux2App::Profile::Elements::FamilyTreeElement*> found;
        if (engine::Node* grid = play().find("Canvas/FamilyTreeWindow/Window/Panel/List/Content"))
            for (engine::Node& row : grid->children())
                if (row.name() == "FamilyTreeRow" && !row.destroying())
                    found.push_back(row.get<Rux2App::Profile::Elements::FamilyTreeElement>());
        return found;
    };
    ASSERT_TRUE(play().waitFor([&] { return rows().size() == 2; }, 600, "two generations"));
    play().step(30);
    play().screenshot("Profile-family-tree");
    // The rows are collected again after the extra frames rather than kept from the wait, since
    // the pointers belong to nodes of a live list. The oldest generation comes first.
    const auto tree = rows();
    EXPECT_EQ(tree[0]->GenerationText->text(), "1 GEN");
    EXPECT_TRUE(tree[0]->GetMarriaged());
    EXPECT_TRUE(tree[0]->MiddleCharacter->node().activeSelf()) << "the player's character, now a parent";
    EXPECT_TRUE(tree[0]->LeftCharacter->node().activeSelf()) << "the boy, its spouse";
    EXPECT_EQ(tree[1]->GenerationText->text(), "My Nuv");
    EXPECT_TRUE(tree[1]->TopEdge->activeSelf()) << "the line up to the parents";
    const auto& rowsRead = ManagerObject::player->ftrees;
    // The pictures checked above show only that someone stands in each place. The data behind the
    // rows tells who it is, and both its presence and its size are checked before it is indexed.
    ASSERT_TRUE(rowsRead && rowsRead->size() == 2);
    EXPECT_EQ((*rowsRead)[0]->chara1->id(), 12) << "ＵＳＡＫＯ";
    EXPECT_EQ((*rowsRead)[0]->chara3->id(), boy.chara1.parts[0]) << "the boy's ＴＡＲＯ";
}

TEST_F(WeddingJourney, WithBluetoothOffTheWeddingFailsAndARetryWritesItOnce) {
    ASSERT_NO_FATAL_FAILURE(proposeToTheBoy());
    ASSERT_NO_FATAL_FAILURE(people::answerProposal(app, partner, true));
    ASSERT_TRUE(app.reach("Marriage", 90));
    // Bluetooth goes off after the wedding scene is reached but before the ready prompts, because
    // the attempt to write to the toy follows them.
    app.radio().phone().bluetooth = false;
    app.radio().save();
    ASSERT_NO_FATAL_FAILURE(getReady());
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "EventBLESippai"); }, 60 * 30, "the Bluetooth notice"));
    play().step(20);
    play().screenshot("Marriage-bluetooth-off");
    // The notice and the failure panel are up together. Closing the notice must leave the panel,
    // whose retry button the test needs next.
    EXPECT_TRUE(shows(play(), "EventSippai"));
    EXPECT_TRUE(marriages().empty());
    ASSERT_TRUE(play().tap(people::pathUnder(play(), "EventBLESippai", "Button_blue_tojiru")));
    play().step(10);
    EXPECT_FALSE(shows(play(), "EventBLESippai"));
    ASSERT_TRUE(shows(play(), "ButtonSippaiEnd")) << "the failure panel keeps both its buttons";
    play().screenshot("Marriage-failure");

    // Bluetooth on again, and a retry from the ready prompt: the show starts afresh, once.
    app.radio().phone().bluetooth = true;
    app.radio().save();
    ASSERT_TRUE(play().tap("ButtonSippaiRetry"));
    // A retry goes back to the first prompt, so both taps are needed again before the show.
    ASSERT_NO_FATAL_FAILURE(getReady());
    ASSERT_TRUE(at(Step::marriageJobCount040, 30, "the grassland again"));
    const engine::Node* cover = wedding()->PanelWhite2.get();
    ASSERT_NE(cover, nullptr);
    // Hidden, or shown with zero alpha: either leaves the couple visible.
    EXPECT_TRUE(!cover->activeInHierarchy() || cover->get<engine::Image>()->color.a == 0) << "the cover is clear";
    // One walk-in routine moves the couple 60 units a second; a second copy left from the failed try would double it.
    engine::Node* man = wedding()->couples.start.man.get();
    ASSERT_NE(man, nullptr);
    play().step(5);
    const float from = man->localPosition().x;
    play().step(60);
    // The man walks towards smaller x, so the start minus the end is positive. Over 60 frames one
    // routine gives about 60 and two would give 120, far outside the tolerance of 3.
    EXPECT_NEAR(from - man->localPosition().x, 60, 3);
    // Only 65 frames have passed since the grassland was seen, so it is still the current step
    // when the helper asks for it first.
    ASSERT_NO_FATAL_FAILURE(watchTheShow(false));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "ButtonSeikou"); }, 60 * 60, "the success panel"));
    // The count covers the failed try as well as the retry, so one packet means the marriage was
    // not written twice.
    EXPECT_EQ(marriages().size(), 1u);
}

TEST_F(WeddingJourney, ARefusalPlaysOutAndTheTownGoesOn) {
    ASSERT_NO_FATAL_FAILURE(proposeToTheBoy());
    ASSERT_NO_FATAL_FAILURE(people::answerProposal(app, partner, false));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "fukidashi_left_en"); }, 60 * 20, "the refusal's line"));
    play().step(20);
    play().screenshot("Propose-refusal");
    ASSERT_NO_FATAL_FAILURE(backInTheTownWithoutASecondProposal());

    // Saving his profile now sets the window up afresh; the proposal it has had stays had.
    ASSERT_TRUE(play().tap("Button_exchange"));
    const std::string yes = people::pathUnder(play(), "ProfileExchangeDialog", "Button_yes");
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), yes); }, 60, "the question"));
    ASSERT_TRUE(play().tap(yes));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "Button_update"); }, 60 * 20, "the profile saved"));
    // This is checked only once the update button shows, when the window has been set up again.
    // Any earlier, the button's absence would say nothing about the new setup.
    EXPECT_FALSE(shows(play(), "Button_propose"));
}

TEST_F(WeddingJourney, AProposalNobodyAnswersEndsAfterItsWaitAsARefusal) {
    ASSERT_NO_FATAL_FAILURE(proposeToTheBoy());
    // This runs 1740 frames, one second short of the half minute, with no answer written for the
    // boy. The overlay must still be open here, and the helper below then waits for it to close.
    play().step(60 * 29);
    EXPECT_TRUE(proposalOpen()) << "the overlay waits half a minute";
    EXPECT_TRUE(shows(play(), "Button_blue_modoru"));
    ASSERT_NO_FATAL_FAILURE(backInTheTownWithoutASecondProposal());
}

TEST_F(WeddingJourney, AProposalFromTheBoyAcceptedFromTheBellLeadsToTheWedding) {
    ASSERT_NO_FATAL_FAILURE(people::propose(app, partner));
    // Exactly one notice is expected, because the test goes on to use the first row, InfoItem0, as
    // the proposal. The town is checked for null on each poll.
    ASSERT_TRUE(play().waitFor([&] { return town() && town()->notifiy->GetList().size() == 1; }, 60 * 12,
                               "the proposal's notice"));
    ASSERT_TRUE(play().tap("Button_notify"));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "NotifyList"); }, 60, "the bell's list"));
    play().step(20);
    const std::string reply = people::pathUnder(play(), "InfoItem0", "btnReply");
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), reply); }, 60, "the reply button"));
    play().screenshot("Town-proposal-received");
    ASSERT_TRUE(play().tap(reply));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "ReplyPropose"); }, 60, "the reply window"));
    play().step(30);
    play().screenshot("Town-proposal-reply");
    ASSERT_TRUE(play().tap(people::pathUnder(play(), "ReplyPropose", "ok")));
    ASSERT_TRUE(app.reach("Marriage", 90));
    // The list is kept in a variable because the iterator found below points into it.
    const auto answers = app.requests(14);
    const auto said =
        std::find_if(answers.begin(), answers.end(), [](const auto& r) { return r.value("a", "") == "4"; });
    ASSERT_NE(said, answers.end());
    // The reply travels as base64url text in "d". Its result of 1 is the acceptance, and fromuid
    // names the one who proposed, here the boy and not the player who answers.
    const auto answer =
        Rux2App::Lib::Utils::PrefsUtils::DeserializeBase64url<Rux2App::Lib::Model::ProposeData>(said->value("d", ""));
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.fromuid, partner.user);

    ASSERT_NO_FATAL_FAILURE(getReady());
    ASSERT_NO_FATAL_FAILURE(watchTheShow(false));
    ASSERT_TRUE(play().waitFor([&] { return shows(play(), "ButtonSeikou"); }, 60 * 60, "the success panel"));
    const auto packets = marriages();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0][L::kMatchKind], 0) << "a proposal received";
    // The packet carries the boy's nickname whichever side proposed; only the match kind differs
    // from the first test.
    EXPECT_EQ(ByteManagement::GetNuvegoMoji(Rux2App::ToyBytes(packets[0]).range(L::kNickname, L::kNicknameSize)),
              "ＫＥＮ");
}

}  // namespace
}  // namespace nuvlet::testing
