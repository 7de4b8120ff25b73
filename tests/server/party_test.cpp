/*
 * Plays the party through its commands: 59 enters, 60 polls for the room, 61 sends the answers and
 * 62 polls for the counts. Both polls report a WaitTime until their result is ready, and the two
 * helpers move the harness's clock on between polls, so no test really sleeps. Several tests then
 * compare what two phones are told about the same room.
 */
#include <gtest/gtest.h>

#include <set>

#include "harness.h"

namespace standin::testing {
namespace {

// Polls once per simulated second, 20 times at most. On a timeout it returns a null Json, whose
// empty() is true, so callers can assert on that.
Json waitForRoom(Harness& h, const Phone& phone) {
    for (int i = 0; i < 20; ++i) {
        Json reply = h.send(phone, 60);
        if (reply["WaitTime"] == 0) return reply;
        h.clock.advance(1);
    }
    return {};
}

// Allows 40 polls because the server waits up to 30 s for members who have not answered.
Json waitForCounts(Harness& h, const Phone& phone) {
    for (int i = 0; i < 40; ++i) {
        Json reply = h.send(phone, 62);
        if (reply["WaitTime"] == 0) return reply;
        h.clock.advance(1);
    }
    return {};
}

TEST(Party, UsersWhoEnterTogetherShareARoomFilledWithComputerMembers) {
    Harness h;
    Phone boy = h.join(), girl = h.join();
    EXPECT_EQ(h.send(boy, 59, {{"g", 0}, {"f", 0}, {"n", 0}})["ResultDetail"], 0);
    EXPECT_EQ(h.send(girl, 59, {{"g", 1}, {"f", 0}, {"n", 0}})["ResultDetail"], 0);
    EXPECT_GE(h.send(boy, 60)["WaitTime"], 1);

    const Json room = waitForRoom(h, boy);
    ASSERT_EQ(room["PartyMemberListV2"].size(), 8u);
    EXPECT_LE(h.clock.realtime(), 100 + 10) << "computer members fill the room within about 10 s";
    std::set<int> seats, ids;
    for (const auto& [key, m] : room["PartyMemberListV2"].items()) {
        const int no = m["party_no"], uid = m["party_uid"];
        seats.insert(no);
        ids.insert(uid);
        // Seats 1 to 4 belong to gender 0 and seats 5 to 8 to gender 1.
        EXPECT_EQ(m["party_gender"], no <= 4 ? 0 : 1);
        if (uid != boy.user && uid != girl.user) EXPECT_TRUE(uid > 92000 && uid <= 92040);
    }
    EXPECT_EQ(seats.size(), 8u);
    EXPECT_EQ(ids.size(), 8u);
    EXPECT_TRUE(ids.contains(boy.user) && ids.contains(girl.user));
    EXPECT_EQ(waitForRoom(h, girl)["PartyMemberListV2"], room["PartyMemberListV2"]);

    // Both say yes to each other: the counts, the same for both phones, make them each other's favourite.
    h.send(boy, 61, {{"d", std::to_string(girl.user) + ",1," + std::to_string(girl.user) + ",1"}});
    // The boy's answers are in, but the girl's are still missing, so the counts are held back.
    EXPECT_EQ(h.send(boy, 62)["WaitTime"], 1);
    h.send(girl, 61, {{"d", std::to_string(boy.user) + ",1,92001,2"}});
    const Json counts = waitForCounts(h, boy);
    EXPECT_EQ(counts["PartyCountList"], waitForCounts(h, girl)["PartyCountList"]);
    for (const auto& [member, row] : counts["PartyCountList"].items()) {
        // A set drops duplicates, so it is as large as the row only when all counts in the row
        // differ. The favourite below is then unambiguous.
        std::set<int> values;
        for (const auto& [other, value] : row.items()) values.insert(value.get<int>());
        EXPECT_EQ(values.size(), row.size()) << "no ties in the row of " << member;
    }
    // Picks the member with the highest count in the user's row. With counts 3, 7 and 5 the second
    // one wins; a tie would keep the earlier member, which the check above rules out.
    auto favourite = [&counts](int user) {
        const Json& row = counts["PartyCountList"][std::to_string(user)];
        std::string best;
        for (const auto& [other, value] : row.items())
            if (best.empty() || value > row[best]) best = other;
        return std::stoi(best);
    };
    EXPECT_EQ(favourite(boy.user), girl.user);
    EXPECT_EQ(favourite(girl.user), boy.user);
}

TEST(Party, AnEventGuestSitsAtTheEndOfItsRowAndStrangersAreDropped) {
    Harness h;
    Phone boy = h.join();
    h.send(boy, 59, {{"g", 0}, {"f", 0}, {"n", 2}});
    const Json room = waitForRoom(h, boy);
    // Stays false when 92002 is missing from the room, so one check covers both its presence and
    // its seat, the last in either row of four.
    bool guest = false;
    for (const auto& [key, m] : room["PartyMemberListV2"].items())
        if (m["party_uid"] == 92002) guest = m["party_no"] == 4 || m["party_no"] == 8;
    EXPECT_TRUE(guest);

    // This phone never entered a party, so both its poll and its answers get detail 2.
    Phone late = h.join();
    EXPECT_EQ(h.send(late, 60)["ResultDetail"], 2);
    EXPECT_EQ(h.send(late, 61, {{"d", "1,1,2,2"}})["ResultDetail"], 2);
}

TEST(Party, AMemberWhoseAnswersComeAfterThePairingHasLeft) {
    Harness h;
    Phone boy = h.join(), girl = h.join();
    h.send(boy, 59, {{"g", 0}, {"f", 0}, {"n", 0}});
    h.send(girl, 59, {{"g", 1}, {"f", 0}, {"n", 0}});
    ASSERT_FALSE(waitForRoom(h, boy).empty());
    h.send(girl, 61, {{"d", std::to_string(boy.user) + ",1,92001,2"}});
    // Stops one second short of the 30 s limit; the next second ends the wait without the boy's
    // answers.
    h.clock.advance(29);
    EXPECT_EQ(h.send(girl, 62)["WaitTime"], 1) << "the others are waited for";
    h.clock.advance(1);
    ASSERT_FALSE(waitForCounts(h, girl).empty());

    EXPECT_EQ(h.send(boy, 61, {{"d", std::to_string(girl.user) + ",1,92005,2"}})["ResultDetail"], 2);
    EXPECT_EQ(h.send(boy, 62)["ResultDetail"], 2) << "and is no longer in the room";
    // The girl answered in time, so she can still read the counts after the boy has been dropped.
    EXPECT_EQ(h.send(girl, 62)["WaitTime"], 0);
}

}  // namespace
}  // namespace standin::testing
