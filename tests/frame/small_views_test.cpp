/*
 * Checks the small widgets: items, point counts, rewards, the mascot and the countdown.
 * SmallViewsTest builds them on one canvas and serves GetSprite with a delay, so a test calls
 * init(), checks what shows at once, then steps past the delay to check the icon. CountdownTest
 * uses the full view service instead and moves the host clock by hand. In both, a digit is read
 * back by finding its sprite in the shared digit list, and 60 steps stand for one second.
 */
#include <gtest/gtest.h>

#include "frame/view/mascot/loading_behaviour.h"
#include "frame/view/theme/digit_art.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/mascot_art.h"
#include "frame/view/widgets/reward_layout.h"
#include "frame_fixture.h"

namespace Rux2App::testing {
namespace {

using Model::ItemData;
using Model::RewardData;
using Model::RewardKind;

/// Which digits a point count shows, the ones first.
std::vector<int> digitsOf(const Model::NuvliBehaviour& points) {
    // A digit is the index of its sprite in this list, so the order of the list matters. A sprite
    // that is not in it gives the list's size, which matches no expected digit.
    const auto& sprites = theme::digit_art::digits();
    std::vector<int> shown;
    for (const auto& image : points.numImages)
        if (image->node().activeSelf())
            shown.push_back(int(std::find(sprites.begin(), sprites.end(), image->sprite) - sprites.begin()));
    return shown;
}

class SmallViewsTest : public FrameTest {
protected:
    SmallViewsTest() {
        scenes().define("Widgets", [this](Scene& scene) {
            Node& canvas = theme::canvas(scene, "Canvas");
            theme::backdrop(canvas, theme::Scenery::Meadow);
            item = View::itemWidget(canvas, "Item", {.at = {-560, 120}});
            points = View::pointWidget(canvas, "Points", {.at = {-60, 220}});
            eventPoints = View::eventPointWidget(canvas, "EventPoints", {.at = {-60, 40}});
            reward = View::rewardWidget(canvas, "Reward", {.at = {520, 120}});
            pindl = theme::mascot(canvas, "Pindl", {.at = {0, -330}, .height = 200});
        });
        scenes().load("Widgets");
        host.step();
        // The answer comes after 0.2 s, so the 15 steps (0.25 s) that the tests wait are just
        // enough. The second parameter is the item code, and one code is set aside to fail with a
        // text in place of a sprite.
        connector->serves["GetSprite"] = {.wait = 0.2f, .answer = [this](GameCall& call) {
                                              const bool known = call.parameter()[1].toString() != "nv00missing";
                                              call.answer(known, known ? Value(icon) : Value("no such asset"));
                                          }};
    }

    // Initialised before the constructor body runs, so the sprite is ready when the served answer
    // hands it out. The tests compare against this same pointer.
    const SpritePtr icon = theme::mascot_art::frames(theme::mascot_art::Pose::Guide)[0].sprite;
    Handle<Model::ItemBehaviour> item;
    Handle<Model::NuvliBehaviour> points;
    Handle<Model::CPBehaviour> eventPoints;
    Handle<View::RewardBehaviour> reward;
    Handle<View::PindlBehaviour> pindl;
};

TEST_F(SmallViewsTest, PointsShowTheirDigitsWithoutLeadingZeros) {
    struct Case {
        int count;
        std::vector<int> digits;
    };
    // Counts are held within 0 to 99999: 123456 shows five nines and -7 shows a single 0. Since
    // the ones come first, 305 reads {5, 0, 3}; its inner zero stays, and only unused leading
    // places are hidden.
    const Case cases[] = {{0, {0}}, {305, {5, 0, 3}}, {123456, {9, 9, 9, 9, 9}}, {-7, {0}}, {10000, {0, 0, 0, 0, 1}}};
    for (const Case& c : cases) {
        points->init(c.count);
        EXPECT_EQ(digitsOf(*points), c.digits) << c.count;
    }
    for (const auto& [count, text] : {std::pair{100000, "CP\u300099999"}, std::pair{42, "CP\u300042"}}) {
        eventPoints->init(count);
        EXPECT_EQ(eventPoints->cptext->text(), text);
    }
}

TEST_F(SmallViewsTest, AnItemShowsItsNameAtOnceAndOnlyItsOwnIcon) {
    item->init({.code = "nv01ribbon", .version = "nv01", .title = "Ribbon"});
    EXPECT_EQ(item->itemName->text(), "Ribbon");
    // The picture is off until the sprite arrives, so the name never stands beside an empty or
    // outdated icon.
    EXPECT_FALSE(item->itemImage->enabled());
    host.step(15);
    EXPECT_EQ(item->itemImage->sprite, icon);
    EXPECT_TRUE(item->itemImage->enabled());
    EXPECT_EQ(connector->sent.back(), "GetSprite:item_en/nv01,nv01ribbon,");

    // A missing icon clears the picture, and the answer for an item shown earlier is dropped.
    item->init({.code = "nv00missing", .version = "nv00", .title = "Lost"});
    host.step(15);
    EXPECT_EQ(item->itemImage->sprite, nullptr);
    EXPECT_EQ(item->itemName->text(), "Lost");
    // Both requests are open together, as no step runs between the calls. If the ribbon's answer
    // were accepted, its icon would appear under the name of the lost item.
    item->init({.code = "nv01ribbon", .version = "nv01", .title = "Ribbon"});
    item->init({.code = "nv00missing", .version = "nv00", .title = "Lost"});
    host.step(15);
    EXPECT_EQ(item->itemImage->sprite, nullptr);
}

TEST(FullWidthTest, PrintableAsciiTurnsFullWidthAndOtherUnitsWrapAtSixteenBits) {
    using Model::ItemBehaviour;
    EXPECT_EQ(ItemBehaviour::ConvertToFullWidth(""), std::nullopt);
    // Each unit is raised by 0xFEE0: A is 0x41 and becomes 0xFF21. 0x3042 gives 0x12F22, of which
    // the low sixteen bits, 0x2F22, remain. 0xE000 would become 0xDEE0, half of a surrogate pair,
    // so the replacement character U+FFFD stands in.
    const std::pair<const char*, const char*> cases[] = {
        {"A1", "\uFF21\uFF11"}, {"!~", "\uFF01\uFF5E"}, {" ", "\uFF00"},
        {"\u00E9", "\uFFC9"},   {"\u3042", "\u2F22"},  // past 0xFFFF, so it wraps
        {"\uE000", "\uFFFD"},                          // would land among the surrogates
    };
    for (const auto& [text, wide] : cases) EXPECT_EQ(ItemBehaviour::ConvertToFullWidth(text), wide) << text;
}

TEST_F(SmallViewsTest, ARewardShowsTheViewOfItsKind) {
    const auto shown = [this] {
        return std::vector<bool>{reward->itemView->activeSelf(), reward->nuvliView->activeSelf(),
                                 reward->cpView->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    reward->init({.kind = RewardKind::NUVLI_PT, .point = 250});
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(digitsOf(*reward->nuvliView->get<Model::NuvliBehaviour>()), (std::vector<int>{0, 5, 2}));
    // A kind given by bare number: the view with the digit pictures stays up, and the other two
    // stay hidden.
    reward->init({.kind = RewardKind(4), .point = 9});
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    reward->init({.kind = RewardKind::EVENT_PT, .point = 30});
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    reward->init({.kind = RewardKind::ITEM, .item = {.code = "nv01star", .version = "nv01", .title = "Star wand"}});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    item->init({.code = "nv01ribbon", .version = "nv01", .title = "Ribbon"});
    points->init(1280);
    eventPoints->init(305);
    host.step(15);
    shot("widgets");
}

TEST_F(SmallViewsTest, TheMascotSwitchesPosesOnlyWhenAskedForANewOne) {
    const auto active = [this] {
        std::vector<bool> on;
        for (const auto& pose : pindl->mcList) on.push_back(pose->activeSelf());
        return on;
    };
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false, false}));
    pindl->gotoAndPlay("walk");
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false, false}));
    // Pose 0 is switched on behind the mascot's back. Asking for walk again leaves it on, which
    // shows that a repeated label returns early without touching the poses.
    pindl->mcList[0]->setActive(true);
    pindl->gotoAndPlay("walk");
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false, false}));

    pindl->gotoAndPlay("jump");
    // No pose is called dance. The label is still taken over while the jump pose stays visible,
    // and because the label is now current, the second request does not warn again.
    pindl->gotoAndPlay("dance");
    pindl->gotoAndPlay("dance");
    EXPECT_EQ(pindl->nowLabel(), "dance");
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "PindlBehaviour:not found label dance"), 1);
}

TEST_F(SmallViewsTest, TheLoadingMascotWalksAndJumpsByChance) {
    view->loading1->setActive(true);
    auto& pindl = *view->loading1->getInChildren<View::PindlBehaviour>(true);
    EXPECT_EQ(pindl.nowLabel(), "idle");
    std::set<std::string> poses;
    // The pose is picked by chance, so a minute is played and sampled once a second, long enough
    // for both jump and walk to turn up. At each sample exactly one pose may be visible.
    for (int second = 0; second < 60; ++second) {
        host.step(60);
        poses.insert(pindl.nowLabel());
        int shown = 0;
        for (const auto& pose : pindl.mcList) shown += pose->activeSelf();
        EXPECT_EQ(shown, 1);
        if (second == 7) shot("loading1");
    }
    EXPECT_EQ(poses, (std::set<std::string>{"jump", "walk"}));
    // Shown again, it starts idle.
    view->loading1->setActive(false);
    view->loading1->setActive(true);
    EXPECT_EQ(pindl.nowLabel(), "idle");
    view->loading1->setActive(false);

    view->loading2->setActive(true);
    host.step(20);
    shot("loading2");
}

class CountdownTest : public FrameTest {
protected:
    CountdownTest() {
        view->init();
        view->change("Home", {});
        settle();
        timer = View::buildCountdown(reg->node());
        timer->node().setActive(true);
    }
    /// The minutes the picture shows.
    int minutes() {
        const auto& digits = theme::digit_art::digits();
        const SpritePtr shown = timer->minCount->get<Image>()->sprite;
        return int(std::find(digits.begin(), digits.end(), shown) - digits.begin());
    }
    /// Moves the clock on, then lets one tick of the count pass.
    void after(double seconds) {
        // The 60 steps account for the last second themselves, so the clock is moved by one second
        // less; after(59) jumps 58 s and then plays 1 s, in which the count can tick.
        host.clock().advance(seconds - 1);
        host.step(60);
    }
    Handle<View::RuxTimer> timer;
};

TEST_F(CountdownTest, ItShowsTheWholeMinutesLeftAndRunsOut) {
    timer->CountStart(300);
    EXPECT_DOUBLE_EQ(timer->GetCount(), 300);
    EXPECT_EQ(minutes(), 5);
    shot("countdown");
    // A minute that has begun counts in full: with 241 s left the picture still shows 5, and one
    // second later, at 240, it shows 4. Another 241 s takes the count to about -1, where the
    // picture stays at 0 although GetCount() goes below it.
    after(59);
    EXPECT_EQ(minutes(), 5);
    after(1);
    EXPECT_EQ(minutes(), 4);
    after(241);
    EXPECT_EQ(minutes(), 0);
    EXPECT_LT(timer->GetCount(), 0);
    timer->stopCount();
    EXPECT_DOUBLE_EQ(timer->GetCount(), 0);
}

TEST_F(CountdownTest, TimeAwayCountsAndAClockSetBackDoesNotRunBackwards) {
    timer->CountStart(300);
    // Taken literally, an hour back would leave roughly 3899 s to run. The count is held at its
    // starting 300 instead.
    host.clock().setNow(host.clock().now() + -3600);
    host.step(60);
    EXPECT_EQ(minutes(), 5);
    EXPECT_DOUBLE_EQ(timer->GetCount(), 300);

    // Started again so that the count is based on the clock as it now stands. The jump of 600 s
    // then passes the end in one go, without ticks in between.
    timer->CountStart(300);
    after(600);
    EXPECT_EQ(minutes(), 0);
    EXPECT_LE(timer->GetCount(), 0);
}

TEST_F(CountdownTest, TimeInTheBackgroundIsMarkedInTheLogAndStillCounts) {
    std::vector<std::string> lines;
    const Log::Tap tap([&](Log::Level, std::string_view line) {
        if (line.starts_with("application")) lines.emplace_back(line);
    });
    timer->CountStart(300);
    host.system().setActive(false);
    host.step(1);
    // Time passes here with no frame played. Together with the steps around it about 121 s are
    // gone, leaving 179, which shows as 3.
    host.clock().advance(120);
    host.system().setActive(true);
    host.step(60);
    EXPECT_EQ(lines, (std::vector<std::string>{"applicationWillResignActive or onPause",
                                               "applicationDidBecomeActive or onResume"}));
    EXPECT_EQ(minutes(), 3);
}

}  // namespace
}  // namespace Rux2App::testing
