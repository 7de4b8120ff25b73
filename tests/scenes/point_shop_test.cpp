// The event's point shop, reached by taps from the event café after earning event points there: a purchase that
// counts the balance down and brings the item, one refused for want of points, the way back to the café, a shop
// whose event is over, and a shop without its event picture.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/games/minigame2/minigame2.h"
#include "scenes/games/pointshop/point_shop.h"
#include "tests/play/games_player.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Arcade::statusJobCount;
using Rux2App::Arcade::statusResult;
using Rux2App::MiniGame2::MiniGame2;
using Rux2App::MiniGame2::statusGameCount;
using Rux2App::PointShop::PindleAnimeTable;
using Rux2App::PointShop::PointShop;

// Asks the root nodes of the named scene for the component and keeps the first one found. The
// result is null when the scene is not loaded or no root carries it, so callers check it or wait
// for it. The pointer belongs to the scene and is good only as long as that scene is loaded.
template <class Controller>
Controller* controller(Harness& play, const char* scene) {
    engine::Scene* found = play.engine().scenes().find(scene);
    Controller* controller = nullptr;
    if (found)
        for (engine::Node& root : found->roots()) controller = controller ? controller : root.get<Controller>();
    return controller;
}

// Reads the player's points afresh on each call, so a value taken before a purchase can be
// compared with one taken after it.
int evp() {
    return Rux2App::Lib::ManagerObject::player->evp;
}

class ShopTest : public ::testing::Test {
protected:
    Harness& play() { return app.play(); }

    /// Plays the event café: `rights` right answers, then the stop button; the result show is played through to
    /// the title, whose shop button is then tapped.
    void earnEventPointsAndGoShopping(int rights) {
        ASSERT_TRUE(reachHome(app));
        giveCharacters(12);
        // The café is opened in the town's mode, which the way back from the shop must restore at
        // the end of the purchase test.
        ASSERT_TRUE(openScene(app, "Minigame2", {"Town", 3}));
        MiniGame2* cafe = controller<MiniGame2>(play(), "Minigame2");
        const char* playButton = "Canvas/colaboshop/Button_red_b_game";
        ASSERT_TRUE(play().waitFor([&] { return shows(play(), playButton); }, 600, "the café's title"));
        ASSERT_TRUE(play().tap(playButton));
        int served = 0;
        ASSERT_TRUE(play().waitFor(
            [&] {
                // A menu tap is made only while the game waits for one, so each tap answers one
                // order and the served count stays true.
                if (cafe->gameState() != statusGameCount::AwaitTap) return false;
                const int item = orderShown(play(), true);
                // A negative item means that no order can be read yet. The menu's nodes count from
                // 1, so item 0 is served by tapping menu1.
                if (item >= 0) play().tap("Canvas/game/menu/menu" + std::to_string(item + 1)), ++served;
                return served == rights;
            },
            60 * 60, "the right answers"));
        ASSERT_TRUE(play().tap("Button_yameru"));
        ASSERT_TRUE(play().waitFor(
            [&] {
                // Overlays can come up over the result at any point, so they are closed on each
                // check, and the result's own buttons are used only once none is left.
                closeOverlays(play());
                const char* close = "Canvas/itemget/Button_blue_tojiru";
                if (cafe->resultStep() == statusResult::AwaitClose && overlaysGone(play()) && shows(play(), close))
                    play().tap(close);
                // The wait ends only at the step that offers the way back, with that button on
                // show. The close button of an item is tapped on the way there, if one appears.
                return cafe->resultStep() == statusResult::AwaitBack && overlaysGone(play()) &&
                       shows(play(), "Button_blue_modoru");
            },
            60 * 60, "the result's back button"));
        ASSERT_TRUE(play().tap("Button_blue_modoru"));
        ASSERT_TRUE(play().waitFor([&] { return shows(play(), "Canvas/colaboshop/Button_red_b_change"); }, 120,
                                   "the café's title again"));
        ASSERT_TRUE(play().tap("Canvas/colaboshop/Button_red_b_change"));
        ASSERT_TRUE(app.reach("PointShop"));
        shop = controller<PointShop>(play(), "PointShop");
        ASSERT_NE(shop, nullptr);
        // Being ready is not enough: the busy cover must also be gone before the tests start
        // tapping the shop.
        ASSERT_TRUE(play().waitFor([&] { return shop->ready() && !shows(play(), "Register/Busy"); }, 600, "the shop"));
    }

    /// The place of the cheapest, or of the dearest, offer.
    int offerIndex(bool cheapest) {
        const auto& offers = shop->shown().itemlist;
        // The comparisons are strict, so among equal prices the first offer wins: with 50, 80 and
        // 80 the dearest is index 1. An empty list gives 0, which is why the test asserts the
        // number of offers first.
        std::size_t pick = 0;
        for (std::size_t i = 0; i < offers.size(); ++i)
            if (cheapest ? offers[i].price < offers[pick].price : offers[i].price > offers[pick].price) pick = i;
        return int(pick);
    }
    /// The offer's panel, to tap.
    std::string offerPanel(bool cheapest) {
        return "Canvas/ItemSelectEvent/ItemContainer/Item" + std::to_string(offerIndex(cheapest)) + "/Button_item";
    }

    AppPlayer app;
    PointShop* shop = nullptr;
};

TEST_F(ShopTest, EventPointsFromTheCafeBuyAnOfferAndTheDearestIsRefused) {
    earnEventPointsAndGoShopping(12);
    const int earned = evp();
    // Without enough points the purchase below would be refused, so the test stops here rather
    // than fail later for a misleading reason.
    ASSERT_GE(earned, 50) << "the café paid in event points";
    EXPECT_EQ(shop->balance(), earned);
    EXPECT_TRUE(play().showsText(std::to_string(earned)));
    EXPECT_TRUE(play().showsText("Welcome to the event shop!"));
    EXPECT_FALSE(shows(play(), "ButtonHai")) << "nothing to buy before a pick";
    ASSERT_GE(shop->shown().itemlist.size(), 2u);

    // Pick the cheapest and buy it: the balance counts down, then the item comes in.
    const int price = shop->shown().itemlist.front().price;
    ASSERT_TRUE(play().tap(offerPanel(true)));
    EXPECT_EQ(shop->mood(), PindleAnimeTable::SMILE);
    play().step(20);
    play().screenshot("PointShop");
    // The name is copied before the purchase, so that it can be held against the item that comes
    // in afterwards.
    const std::string bought = shop->offer(offerIndex(true)).views[0]->itemName->text();
    ASSERT_FALSE(bought.empty());
    ASSERT_TRUE(play().tap("ButtonHai"));
    // The panel counts as arrived only when its close button is on show and it rests at x 0. The
    // tap on that button further down needs it in place.
    ASSERT_TRUE(play().waitFor(
        [&] {
            return shows(play(), "Canvas/ItemGetEvent/Panel/Button_blue_close") &&
                   shop->ItemGetEvent->localPosition().x == 0;
        },
        60 * 10, "the got-item panel"));
    // The points exist twice, in the player and in the shop's counted balance, and both must end
    // on the same number. With 120 earned and a price of 50, both read 70.
    EXPECT_EQ(evp(), earned - price) << "the server took the price";
    EXPECT_EQ(shop->balance(), earned - price);
    EXPECT_TRUE(played(play(), "se06")) << "the count-down ticks";
    EXPECT_EQ(shop->gotItem->itemName->text(), bought) << "the bought item comes in";
    EXPECT_TRUE(play().showsText("Thank you!"));
    play().step(20);
    play().screenshot("PointShop-bought");
    ASSERT_TRUE(play().tap("Canvas/ItemGetEvent/Panel/Button_blue_close"));

    // The dearest costs more than is left: refused, and nothing changes.
    const int left = evp();
    ASSERT_TRUE(play().tap(offerPanel(false)));
    // This is the condition for the refusal. If the remaining points covered the dearest offer,
    // the tap would buy it and the wait for the message would run out.
    ASSERT_GT(shop->shown().itemlist.back().price, left) << "the dearest offer is out of reach";
    ASSERT_TRUE(play().tap("ButtonHai"));
    ASSERT_TRUE(play().waitFor([&] { return play().showsText("not enough event points"); }, 600, "the refusal"));
    EXPECT_EQ(evp(), left);
    EXPECT_EQ(shop->balance(), left);
    // Either unhappy face is accepted, as the test does not fix which of the two the refusal
    // brings.
    EXPECT_TRUE(shop->mood() == PindleAnimeTable::CRY || shop->mood() == PindleAnimeTable::TROUBLE);
    EXPECT_FALSE(shows(play(), "ButtonHai"));

    // Back to the café, in the town's mode of the same game.
    ASSERT_TRUE(play().waitFor([&] { return !shows(play(), "Register/Busy"); }, 120, "the busy cover to lift"));
    ASSERT_TRUE(play().tap("ButtonModoru"));
    ASSERT_TRUE(app.reach("Minigame2"));
    MiniGame2* cafe = controller<MiniGame2>(play(), "Minigame2");
    // The null check inside the wait turns a missing controller into a failed wait instead of a
    // crash.
    ASSERT_TRUE(play().waitFor([&] { return cafe && cafe->ready(); }, 600, "the café"));
    EXPECT_EQ(cafe->mode(), "Town");
}

TEST(ShopClosed, AShopWhoseEventIsOverSaysSoAndLeadsToTown) {
    AppPlayer app({.games = {1, 2}});
    ASSERT_TRUE(reachHome(app));
    // The shop is opened for event 3 while the app is set up with games 1 and 2 only, so the alert
    // takes the place of the shop and its back button leads to the town.
    Rux2App::Lib::ManagerObject::view->change("PointShop", {3});
    Harness& play = app.play();
    ASSERT_TRUE(play.waitFor([&] { return play.showsText("現在イベントは開催していません。"); }, 600, "the alert"));
    play.step(20);
    ASSERT_TRUE(play.tap("Register/Dialog alert/Alert/Panel/Button_back"));
    EXPECT_TRUE(app.reach("Town"));
}

TEST(ShopBare, AShopWithoutItsEventPictureOpensWithItsOwn) {
    // Here game 4 is among the app's games, so the shop opens with offers, in contrast to the
    // closed one above. Its greeting also differs from the one that the café's shop shows.
    AppPlayer app({.games = {1, 2, 4}});
    ASSERT_TRUE(reachHome(app));
    ASSERT_TRUE(openScene(app, "PointShop", {4}));
    PointShop* shop = controller<PointShop>(app.play(), "PointShop");
    ASSERT_TRUE(app.play().waitFor([&] { return shop && shop->ready(); }, 600, "the shop"));
    EXPECT_FALSE(shop->shown().itemlist.empty());
    EXPECT_TRUE(app.play().showsText("Pick a prize!"));
}

}  // namespace
}  // namespace nuvlet::testing
