/*
 * Follows points from where they are earned to where they are spent. Command 15 grants them and 35
 * pays for a game; 53 lists a shop, 54 buys from it, and the bought item waits in the present box,
 * read with 32, until 33 books it. Ordinary points and event points are separate balances, and the
 * shop takes the latter.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace standin::testing {
namespace {

TEST(Shop, PurchasesCostEventPointsAndFillThePresentBox) {
    Harness h;
    Phone phone = h.join();
    h.send(phone, 15, {{"g", 0}, {"f", 20}});
    const Json shop = h.send(phone, 53, {{"g", 3}});
    ASSERT_EQ(shop["ResultDetail"], 0);
    const Json offer = shop["ShopItemList"]["1"];
    EXPECT_EQ(offer["bought_count"], 0);
    EXPECT_EQ(offer["price"], 30);
    // The refused purchase must cost nothing: 20 more points make 40, and the one that succeeds
    // leaves the 10 checked below.
    EXPECT_EQ(h.send(phone, 54, {{"g", 3}, {"s", 1}})["ResultDetail"], 3) << "20 points are too few";
    h.send(phone, 15, {{"g", 0}, {"f", 20}});
    EXPECT_EQ(h.send(phone, 54, {{"g", 3}, {"s", 1}})["ResultDetail"], 0);
    // An item that is not on offer gets detail 1, distinct from the 3 for too few points.
    EXPECT_EQ(h.send(phone, 54, {{"g", 3}, {"s", 99}})["ResultDetail"], 1);
    EXPECT_EQ(h.send(phone, 53, {{"g", 3}})["ShopItemList"]["1"]["bought_count"], 1);
    const Json box = h.send(phone, 32);
    EXPECT_EQ(box["EventPoint"], 10);
    ASSERT_EQ(box["PresentBoxList"].size(), 1u);
    EXPECT_EQ(box["PresentBoxList"].begin().value()["item_id"], offer["reward"]);
    EXPECT_EQ(h.send(phone, 53, {{"g", 2}})["ResultDetail"], 1) << "only event games have shops";
}

TEST(Shop, PresentsAreBookedOnceAndOnlyByTheirOwner) {
    Harness h;
    Phone owner = h.join(), other = h.join();
    h.send(owner, 15, {{"g", 0}, {"f", 100}});
    h.send(owner, 54, {{"g", 3}, {"s", 1}});
    // A present's id is the key of its entry, given as text, while command 33 takes it as a
    // number.
    const int present = std::stoi(h.send(owner, 32)["PresentBoxList"].begin().key());
    EXPECT_EQ(h.send(other, 33, {{"n", present}})["ResultCode"], 4);
    EXPECT_EQ(h.send(owner, 33, {{"n", present}})["ResultCode"], 0);
    EXPECT_EQ(h.send(owner, 33, {{"n", present}})["ResultCode"], 0) << "a repeated booking is harmless";
    EXPECT_TRUE(h.send(owner, 32)["PresentBoxList"].empty());
}

TEST(Shop, PointsAndRewardsComeFromPlay) {
    Harness h;
    Phone phone = h.join();
    Json result = h.send(phone, 35, {{"g", 1}, {"s", 120}});
    EXPECT_EQ(result["Reward"], "g12");
    // A score of 120 earns 12 points, and the achievement adds 50, which makes 62.
    EXPECT_EQ(result["Point"], 12 + 50) << "plus the first game's achievement";
    EXPECT_EQ(result["AchievementRewardList"].size(), 1u);
    // Game 3 is an event game, so its 100 score points become 10 event points.
    EXPECT_EQ(h.send(phone, 35, {{"g", 3}, {"s", 100}})["EventPoint"], 10);
    EXPECT_EQ(h.send(phone, 35, {{"g", 9}, {"s", 100}})["ResultCode"], 1);
    EXPECT_EQ(h.send(phone, 34, {{"p", 20}})["ResultCode"], 0);
    EXPECT_EQ(h.send(phone, 34, {{"p", 20}})["ResultCode"], 0) << "the transport's retry";
    // 62 less 20 is 42: the repeated spending was answered but charged once.
    EXPECT_EQ(h.send(phone, 32)["Point"], 42);
    EXPECT_EQ(h.send(phone, 34, {{"p", 500}})["ResultCode"], 1);

    const Json challenges = h.send(phone, 55)["ChallengeList"];
    const Json& games = challenges["7"];
    // Games 1 and 3 count; the refused game 9 does not. The second step needs 10 games, so its
    // flag is still "0".
    EXPECT_EQ(games["user_count"], 2);
    EXPECT_EQ(games["user_reward1_flag"], "1");
    EXPECT_EQ(games["user_reward2_flag"], "0");
    EXPECT_EQ(games["reward2"], "10,g200");
    EXPECT_EQ(games["reward9"], "0");
}

TEST(Shop, TreasureIsFoundOncePerPlaceAndDay) {
    Harness h;
    Phone phone = h.join();
    const Json first = h.send(phone, 56, {{"x", 35.685f}, {"y", 139.765f}});
    EXPECT_EQ(first["ResultDetail"], "0");
    EXPECT_TRUE(first["EventGpsRewardList"].is_array());
    // A thousandth of a degree away, about a hundred metres, is still the same place.
    EXPECT_EQ(h.send(phone, 56, {{"x", 35.686f}, {"y", 139.766f}})["ResultDetail"], "1");
    h.clock.advance(24 * 3600);
    EXPECT_EQ(h.send(phone, 56, {{"x", 35.685f}, {"y", 139.765f}})["ResultDetail"], "0");
    // No latitude goes beyond 90 degrees, so 95 is refused as a bad request.
    EXPECT_EQ(h.send(phone, 56, {{"x", 95.0f}, {"y", 0.0f}})["ResultCode"], 1);
}

}  // namespace
}  // namespace standin::testing
