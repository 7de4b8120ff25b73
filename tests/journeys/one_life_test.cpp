// A child's whole life with the app on one phone, by taps alone: the first start, a toy, a friend, the town, a party,
// a wedding whose egg hatches in the toy, the child brought into the app, both games, a gift sent to the toy, and a
// new launch on the same phone that finds all of it still there.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/games/minigame1/minigame1.h"
#include "scenes/games/minigame2/minigame2.h"
#include "scenes/home/itembox/item_box.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_steps.h"
#include "tests/play/games_player.h"
#include "tests/play/party_steps.h"
#include "tests/play/town_people.h"
#include "tests/play/wedding_steps.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Arcade::statusJobCount;
using Rux2App::Lib::ManagerObject;

// Compared with the command numbers in app.commands(). The gift expects it there exactly once, so
// a present booked out twice would fail as surely as one not booked out.
constexpr int BookItem = 33;

// Gives null when the scene is not loaded or has no "Canvas" at its top. The pointer belongs to
// the loaded scene, so fetch it after app.reach() and stop using it once the scene is left.
template <class Controller>
Controller* controller(Harness& play, const char* scene) {
    engine::Scene* found = play.engine().scenes().find(scene);
    engine::Node* canvas = found ? found->find("Canvas") : nullptr;
    return canvas ? canvas->get<Controller>() : nullptr;
}

/// Whether the app's character is the one the toy holds.
bool sameParts(const Rux2App::Lib::Model::NuvCharaPtr& chara, const Rux2App::ToyRecordCharacter& held) {
    // The toy's record keeps its parts in another container, so they are copied into a vector of
    // int to compare. Order and count both matter, and a missing character gives false rather than
    // a crash.
    return chara && chara->parts == std::vector<int>(held.parts.begin(), held.parts.end());
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

/// The town at rest again, taking taps.
void backInTown(AppPlayer& app) {
    // A fatal assertion returns from this function alone. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that a failure here also stops them.
    ASSERT_TRUE(app.reach("Town"));
    // The loaded scene is not enough, as the town must also have come to step 100. The controller
    // is looked up again on each poll, and the null check covers the polls where it is not there
    // yet.
    ASSERT_TRUE(
        app.play().waitFor([&] { return steps::town(app.play()) && steps::town(app.play())->tutorialStep() == 100; },
                           60 * 30, "the town to take taps"));
}

void firstStart(AppPlayer& app) {
    ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
    EXPECT_TRUE(contains(app.pages(), std::string(AppPlayer::server) + "page/en_terms.html"));
    EXPECT_TRUE(played(app.play(), "bgm01")) << "the title's music";
    // The fallback of 0 makes a setting that was not written fail the check.
    EXPECT_EQ(app.play().host().settings().getInt("TermsCount", 0), 1);
    // Guards the next line, since front() on an empty list is undefined.
    ASSERT_FALSE(app.commands().empty());
    EXPECT_EQ(app.commands().front(), 11) << "the login comes after the terms";
}

void intoTheTown(AppPlayer& app) {
    ASSERT_NO_FATAL_FAILURE(steps::toTown(app));
    EXPECT_TRUE(app.play().engine().scenes().find("TownEvent_tutorial1") == nullptr) << "the cards are read";
    EXPECT_FALSE(app.requests(65).empty()) << "and the server knows";
    // The cast is compared with the town's limit, so the street has to be full, not merely
    // peopled.
    EXPECT_EQ(int(steps::town(app.play())->cast().size()), Rux2App::Town::TownMain::TOWN_MAX);
}

void linkTheToy(AppPlayer& app) {
    ASSERT_NO_FATAL_FAILURE(steps::linkToy(app, 0));
    const auto& player = *ManagerObject::player;
    // Has to be fatal, because linkTheChild and the lines below rely on a character being there.
    ASSERT_NE(player.chara1, nullptr);
    EXPECT_TRUE(sameParts(player.chara1, app.radio().toys()[0].record.chara1)) << "the toy's character came in";
    EXPECT_FALSE(app.requests(43).empty()) << "and went up to the server";
}

void makeAFriend(AppPlayer& app) {
    ASSERT_NO_FATAL_FAILURE(steps::befriend(app, "betty2468"));
    EXPECT_EQ(ManagerObject::player->friends1.size(), 1u) << "residents accept at once";
}

void aPartyToItsEnd(AppPlayer& app) {
    ASSERT_NO_FATAL_FAILURE(steps::enterParty(app));
    ASSERT_NO_FATAL_FAILURE(steps::answerConsultation(app.play(), 1));
    ASSERT_NO_FATAL_FAILURE(steps::answerConsultation(app.play(), 1));
    // The longest wait of this journey: 60 * 200 = 12000 against the 60 * 30 = 1800 given to the
    // town, since the rest of the party plays out by itself.
    ASSERT_TRUE(app.play().waitFor([&] { return shows(app.play(), "EventEnd"); }, 60 * 200, "the party's end"));
    EXPECT_TRUE(played(app.play(), "bgm13")) << "the confessions' music";
    // Paired or not, a child who says no to the wedding's question goes back to the street.
    EXPECT_EQ(steps::partyEnding(app.play(), false).scene, "Town");
    // Two consultations were answered, yet one request is expected: the answers travel together,
    // and a request for each would make the size 2.
    EXPECT_EQ(app.requests(61).size(), 1u) << "both answers went to the server";
    ASSERT_NO_FATAL_FAILURE(backInTown(app));
}

void aWedding(AppPlayer& app) {
    // Copied before the wedding because the toy's record is replaced by the child's. A toy that
    // held generation 3 here must hold 4 afterwards.
    const int generation = app.radio().toys()[0].record.gene;
    // The partner has to be in the town before the proposal, as it is made to him there. His name
    // is also searched for in the radio's lines below, so change both together.
    const AppPlayer::Phone groom = people::inTown(app, people::grownUp("ＬＥＯ", "ＴＡＲＯ", 0, 2));
    ASSERT_NO_FATAL_FAILURE(steps::proposeInTown(app, groom));
    // Request 14 is narrowed to those whose "a" is "4", so other uses of the same request do not
    // disturb the count.
    const auto asked = std::ranges::count_if(app.requests(14), [](const auto& sent) { return sent["a"] == "4"; });
    EXPECT_EQ(asked, 1) << "one proposal went to the server";
    ASSERT_NO_FATAL_FAILURE(steps::playWedding(app));
    const standin::toy::SimulatedToy& toy = app.radio().toys()[0];
    EXPECT_EQ(toy.children, 1) << "the toy got the marriage";
    EXPECT_TRUE(std::ranges::any_of(app.radio().received(), [](const std::string& line) {
        return line.find("a marriage with ＬＥＯ's character") != std::string::npos;
    })) << "with the partner's toy's own data";
    EXPECT_EQ(toy.record.gene, generation + 1) << "and holds the child";
    EXPECT_TRUE(played(app.play(), "bgm20")) << "the wedding's music";
}

/// The toy holds the family: the parents went into it with the egg, and a start leaves toy characters in their toy,
/// so the app's player is a guest. Linking the toy brings in the child that hatched there.
void linkTheChild(AppPlayer& app) {
    // Must be read before the link, which brings a character into the app and so ends the state
    // being checked.
    EXPECT_EQ(ManagerObject::player->utype, Rux2App::Lib::Model::UserType::GEST);
    ASSERT_NO_FATAL_FAILURE(steps::linkToy(app, 0));
    const auto& player = *ManagerObject::player;
    ASSERT_NE(player.chara1, nullptr);
    EXPECT_TRUE(sameParts(player.chara1, app.radio().toys()[0].record.chara1)) << "the child came in";
    EXPECT_EQ(player.chara1->generation, app.radio().toys()[0].record.gene);
    EXPECT_TRUE(shows(app.play(), "Canvas/Stage/Chara1/View")) << "and stands at Home";
    app.play().step(30);
    app.play().screenshot("OneLife-child");
}

// Runs in the second launch without befriending anyone again, so the friend must have outlasted
// the restart. It starts from Home, where linking the toy ends.
void theFriendIsInTheBook(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_TRUE(play.tap("Friends"));
    ASSERT_TRUE(app.reach("Friends"));
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("Find friends"); }, 300, "the friends menu"));
    ASSERT_TRUE(play.tap("BtnMenuTecho"));
    ASSERT_TRUE(play.waitFor([&] { return play.find("friendApp0") != nullptr; }, 600, "the friend"));
    // Still one, as in makeAFriend: neither the party nor the marriage may add to this list.
    EXPECT_EQ(ManagerObject::player->friends1.size(), 1u);
}

// Starts and ends in the street, which lets the café follow directly. Playing well matters beyond
// the score, because the gift later needs at least one present from the games.
void theArcade(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_NO_FATAL_FAILURE(steps::tapInTown(app, "Town/Street/gamecenter/House"));
    ASSERT_TRUE(app.reach("Minigame1"));
    auto* game = controller<Rux2App::MiniGame1::MiniGame1>(play, "Minigame1");
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_red_start"); }, 600, "the arcade's title"));
    ASSERT_TRUE(play.tap("Button_red_start"));
    // The play is awaited before any catching, as the tap on the start button does not put the
    // game into its Play state at once.
    ASSERT_TRUE(play.waitFor([&] { return game->state() == statusJobCount::Play; }, 600, "the play"));
    catchWell(play, *game);
    EXPECT_GT(game->score(), 0);
    ASSERT_TRUE(finishResult(play, *game, "Canvas/base/itemget/Button_blue_tojiru"));
    EXPECT_EQ(game->result().score, game->score()) << "the score went to the server";
    ASSERT_TRUE(play.tap("Button_blue_modoru"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_red_close"); }, 600, "the arcade's title again"));
    ASSERT_TRUE(play.tap("Button_red_close"));
    ASSERT_NO_FATAL_FAILURE(backInTown(app));
}

// Unlike the arcade, this goes on from the street to Home, because the item box opened next is
// reached from there.
void theCafe(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_NO_FATAL_FAILURE(steps::tapInTown(app, "Town/Street/coraboshop/House"));
    ASSERT_TRUE(app.reach("Minigame2"));
    auto* game = controller<Rux2App::MiniGame2::MiniGame2>(play, "Minigame2");
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/colaboshop/Button_red_b_game"); }, 600, "the café"));
    ASSERT_TRUE(play.tap("Canvas/colaboshop/Button_red_b_game"));
    ASSERT_TRUE(play.waitFor([&] { return game->state() == statusJobCount::Play; }, 600, "the play"));
    serveWell(play, *game);
    EXPECT_GT(game->score(), 0);
    ASSERT_TRUE(finishResult(play, *game, "Canvas/itemget/Button_blue_tojiru"));
    ASSERT_TRUE(play.tap("Button_blue_modoru"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Canvas/colaboshop/Button_blue_close"); }, 600, "the café"));
    ASSERT_TRUE(play.tap("Canvas/colaboshop/Button_blue_close"));
    ASSERT_NO_FATAL_FAILURE(backInTown(app));
    ASSERT_TRUE(play.tap("Button_home"));
    ASSERT_TRUE(app.reach("Home"));
}

/// What the child has: the item box's presents and points, and the music's loudness at the speaker.
struct Belongings {
    int presents = 0, points = 0;
    float music = 0;
};

Belongings openItemBox(AppPlayer& app) {
    Harness& play = app.play();
    // These checks are not fatal because gtest's ASSERT macros need a function returning void. The
    // code therefore runs on after a failure, which is why box is tested for null below.
    EXPECT_TRUE(play.waitFor([&] { return !shows(play, "Busy"); }, 600, "the busy cover to go"));
    EXPECT_TRUE(play.tap("ItemBox"));
    EXPECT_TRUE(app.reach("ItemBox"));
    auto* box = controller<Rux2App::ItemBox::ItemBox>(play, "ItemBox");
    EXPECT_TRUE(play.waitFor([&] { return box && box->ready(); }, 600, "the item box"));
    return box ? Belongings{box->tiles(), box->pointMax()} : Belongings{};
}

void aGiftToTheToy(AppPlayer& app, Belongings& left) {
    Harness& play = app.play();
    const Belongings before = openItemBox(app);
    // Without a present there is nothing to give, and the taps below would have no target.
    ASSERT_GE(before.presents, 1) << "the games gave a present";
    ASSERT_TRUE(play.tap("ButtonPresent"));
    play.step(60);
    // The full path is built from the slot that was found, so the tap goes to the view inside that
    // slot instead of resting on the bare name.
    ASSERT_TRUE(play.tap(play.find("Waku0")->path() + "/ItemView"));
    play.step(60);
    ASSERT_TRUE(play.tap("ButtonKakuninYes"));
    // This No does not call the gift off: the flow goes on to the toy's own question, answered by
    // the next tap.
    ASSERT_TRUE(play.tap("ButtonKakuninNo"));
    ASSERT_TRUE(play.tap("ButtonToyKakuninYes"));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "EventTushinOk"); }, 60 * 30, "the toy's answer"));
    ASSERT_EQ(app.radio().toys()[0].items.size(), 1u) << "the toy has the present";
    EXPECT_FALSE(app.radio().toys()[0].items[0].starts_with("item of")) << app.radio().toys()[0].items[0];
    EXPECT_EQ(std::ranges::count(app.commands(), BookItem), 1) << "and only then it left the server's books";
    // Read while the box is still open. With 3 presents before, 2 must be left, and the new launch
    // must find the same 2.
    left.presents = controller<Rux2App::ItemBox::ItemBox>(play, "ItemBox")->tiles();
    // Takes the points from before the gift, so the check after the restart also shows that giving
    // a present changed none.
    left.points = before.points;
    EXPECT_EQ(left.presents, before.presents - 1);
    ASSERT_TRUE(play.waitFor([&] { return !shows(play, "Busy"); }, 600, "the busy cover to go"));
    ASSERT_TRUE(play.tap("ButtonBackOK"));
    ASSERT_TRUE(play.tap("ButtonTojiru"));
    ASSERT_TRUE(app.reach("Home"));
}

void louderMusic(AppPlayer& app, Belongings& left) {
    Harness& play = app.play();
    // Read before Level5 is tapped, so the comparison needs a starting volume below that level.
    const float before = play.engine().mixer().parameter("BgmVolume");
    ASSERT_TRUE(play.tap("Setting"));
    ASSERT_TRUE(app.reach("Setting"));
    ASSERT_TRUE(play.tap("Button_sound"));
    ASSERT_TRUE(play.tap("Canvas/View2/Panel/BgmVolume/Level5"));
    play.step(10);
    EXPECT_EQ(ManagerObject::app.bgmVolume, 5);
    // Keeps the mixer's own value, not the level, so the next launch is checked at the sound
    // output as well as in the settings.
    left.music = play.engine().mixer().parameter("BgmVolume");
    EXPECT_GT(left.music, before) << "the speaker plays the music louder at once";
    ASSERT_TRUE(play.tap("Canvas/View2/Button_back"));
    ASSERT_TRUE(play.tap("Button_close"));
    ASSERT_TRUE(app.reach("Home"));
}

/// A new launch on the same phone: no terms, and what the child had is as it was left.
void aNewLaunch(AppPlayer& app, const Belongings& left) {
    ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
    // Home announces what the last run earned.
    ASSERT_TRUE(steps::closeAwards(app.play()));
    // The first start did open this page, so the check depends on pages() covering the current
    // launch alone.
    EXPECT_FALSE(contains(app.pages(), std::string(AppPlayer::server) + "page/en_terms.html"));
    EXPECT_EQ(ManagerObject::app.bgmVolume, 5) << "the settings";
    // Compared exactly, without a tolerance: the same saved level has to give the same mixer
    // value.
    EXPECT_EQ(app.play().engine().mixer().parameter("BgmVolume"), left.music);
    EXPECT_EQ(ManagerObject::app.toys.size(), 1u) << "the toy";
    const Belongings kept = openItemBox(app);
    EXPECT_EQ(kept.presents, left.presents) << "the presents as booked";
    EXPECT_EQ(kept.points, left.points) << "the points as booked";
    ASSERT_TRUE(app.play().tap("ButtonTojiru"));
    ASSERT_TRUE(app.reach("Home"));
}

TEST(OneLife, FromTheFirstStartThroughAWeddingAndAChildToARestartThatKeepsItAll) {
    // An ordinary life gives the app nothing to complain of.
    std::vector<std::string> complaints;
    // Declared before the app, so it hears the start-up too and, destroyed in reverse order,
    // outlasts the app's shutdown. Each line is copied, since a string_view does not own its text.
    const engine::Log::Tap listening([&](engine::Log::Level level, std::string_view line) {
        if (level != engine::Log::Level::Info) complaints.emplace_back(line);
    });
    // One AppPlayer serves both launches, which is what makes the second a restart on the same
    // phone.
    AppPlayer app;
    ASSERT_NO_FATAL_FAILURE(firstStart(app));
    ASSERT_NO_FATAL_FAILURE(linkTheToy(app));
    ASSERT_NO_FATAL_FAILURE(makeAFriend(app));
    ASSERT_NO_FATAL_FAILURE(intoTheTown(app));
    ASSERT_NO_FATAL_FAILURE(aPartyToItsEnd(app));
    ASSERT_NO_FATAL_FAILURE(aWedding(app));
    ASSERT_NO_FATAL_FAILURE(linkTheChild(app));
    // Linking the child ended at Home, and the arcade is entered from the street.
    ASSERT_NO_FATAL_FAILURE(steps::toTown(app));
    ASSERT_NO_FATAL_FAILURE(theArcade(app));
    ASSERT_NO_FATAL_FAILURE(theCafe(app));
    Belongings left;
    ASSERT_NO_FATAL_FAILURE(aGiftToTheToy(app, left));
    ASSERT_NO_FATAL_FAILURE(louderMusic(app, left));
    ASSERT_NO_FATAL_FAILURE(aNewLaunch(app, left));
    ASSERT_NO_FATAL_FAILURE(linkTheChild(app));
    // Linking a known toy again must not add a second entry.
    EXPECT_EQ(ManagerObject::app.toys.size(), 1u) << "a toy this phone knows";
    ASSERT_NO_FATAL_FAILURE(theFriendIsInTheBook(app));
    EXPECT_FALSE(app.panelUp());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(complaints.empty()) << complaints.size() << " warnings, the first: " << complaints.front();
}

}  // namespace
}  // namespace nuvlet::testing
