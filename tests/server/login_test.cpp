/*
 * Logs phones in through the harness and checks the replies the app depends on. A login writes the
 * user's id, key and login code back into the Phone, and the commands sent afterwards use them.
 * The later tests look at the home reply, command 12, and at the event info, command 58, under a
 * changed config.
 */
#include <gtest/gtest.h>

#include <regex>

#include "harness.h"
#include "standin/server/users.h"

namespace standin::testing {
namespace {

TEST(Login, ANewPhoneGetsAUserInTheShapesTheAppReads) {
    Harness h;
    Phone phone;
    const Json reply = h.login(phone);
    EXPECT_EQ(reply["ResultCode"], 0);
    EXPECT_GE(phone.user, firstUserId);
    // The key must match as a whole: a prefix without a dot, one dot, then exactly 16 upper-case
    // hex digits.
    EXPECT_TRUE(std::regex_match(phone.appKey, std::regex("[^.]*\\.[0-9A-F]{16}")));
    EXPECT_NE(reply["TermsCount"], 0);
    EXPECT_EQ(reply["MovingFlag"], "0");
    EXPECT_TRUE(reply["UserLang"].is_string());
    const Json visit = h.send(phone, 46);
    EXPECT_TRUE(std::regex_match(visit["UserCode"].get<std::string>(), std::regex("[234678ABCEHKLMNRTVWXYZ]{9}")));
    EXPECT_EQ(visit["ProfileAvatarData"], "1,1101,1201,1301,1401,1508");
    EXPECT_EQ(visit["ProfileAddressCode"], "100");

    // The copy holds the key just issued, so this login must find the same user and not make a
    // second one.
    Phone same = phone;
    EXPECT_EQ(h.login(same)["UserId"], phone.user);
}

TEST(Login, AnUnknownUserStartsAfresh) {
    Harness h;
    // The key has the right shape but was never issued here; the reply tells this apart from an
    // empty phone by MovingFlag "1".
    Phone lost{424242, "nv.0123456789ABCDEF", ""};
    EXPECT_EQ(h.login(lost)["MovingFlag"], "1");
}

TEST(Login, HomeAnnouncesEarnedAchievementsOnlyOnceAfterLogin) {
    Harness h;
    Phone phone = h.join();
    h.send(phone, 13);  // the first town visit earns a step
    h.send(phone, 14, {{"a", "2"}, {"d", ""}, {"o", 0}});
    const Json first = h.send(phone, 12);
    ASSERT_EQ(first["AchievementRewardList"].size(), 1u);
    EXPECT_EQ(first["AchievementRewardList"].begin().value()["reward"], "g100");
    EXPECT_EQ(first["Point"], 100);
    h.send(phone, 14, {{"a", "0"}});
    EXPECT_TRUE(h.send(phone, 12)["AchievementRewardList"].empty());
}

TEST(Login, EventInfoFollowsTheConfig) {
    ServerOptions options;
    options.config.events = {};
    options.config.party = false;
    options.config.month = 7;
    Harness h(options);
    Phone phone = h.join();
    const Json info = h.send(phone, 58);
    EXPECT_EQ(info["EventCollabAsset"], "0");
    EXPECT_EQ(info["PartyAsset"], "0");
    EXPECT_EQ(info["EventMonthlyId"], 7);
    // The configured month 7 sets only EventMonthlyId; the park keeps to the season of the clock's
    // date.
    EXPECT_EQ(info["ParkAsset"], 4);  // December is winter
    EXPECT_EQ(info["EventGameId"], "1,2,3");
}

}  // namespace
}  // namespace standin::testing
