#include <gtest/gtest.h>

#include "harness.h"

namespace standin::testing {
namespace {

/// What one caller can learn of or do to another through the four commands that name a user by id.
struct Reach {
    bool profile, tree, book;
    int apply;

    bool operator==(const Reach&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reach& r) {
    return out << "profile " << r.profile << " tree " << r.tree << " book " << r.book << " apply " << r.apply;
}

Reach reach(Harness& h, const Phone& caller, const Phone& other) {
    const Json about = {{"o", other.user}, {"k", 0}, {"i", "0"}};
    return {.profile = h.send(caller, 47, about)["ResultCode"] == 0,
            .tree = h.send(caller, 22, about)["ResultCode"] == 0,
            .book = h.send(caller, 50, about)["ResultDetail"] == 0,
            .apply = h.send(caller, 23, about)["ResultDetail"]};
}

const Reach none{false, false, false, 5};
const Reach all{true, true, true, 0};

TEST(Reach, UsersReachOnlyThoseTheyCouldHaveMet) {
    Harness h;
    Phone kid = h.join(), stranger = h.join(), townmate = h.join(), partner = h.join(), finder = h.join();
    const std::string kidCode = h.send(kid, 46)["UserCode"];

    // Guessing the next id finds nothing, and asks nothing of the child.
    EXPECT_EQ(reach(h, stranger, kid), none);
    EXPECT_EQ(h.send(kid, 24)["AppApplyList"].size(), 0u);

    h.send(townmate, 13);
    h.send(kid, 13);
    h.send(kid, 14, {{"a", "2"}, {"d", ""}, {"o", 0}});
    h.send(partner, 59, {{"g", 0}, {"f", 0}, {"n", 0}});
    h.send(kid, 59, {{"g", 1}, {"f", 0}, {"n", 0}});
    ASSERT_EQ(h.send(finder, 28, {{"m", kidCode}})["FriendSearchList"].size(), 1u);
    // A meeting outlasts the stay in the town.
    EXPECT_EQ(reach(h, townmate, kid), all);
    EXPECT_EQ(reach(h, partner, kid), all);
    EXPECT_EQ(reach(h, finder, kid), all);
    // The child sees who applied, and so may look back.
    EXPECT_EQ(reach(h, kid, finder), all);
    EXPECT_EQ(reach(h, stranger, kid), none);
}

TEST(Reach, ParentsKeepTheChildFromThoseWhoOnlyHaveItsCode) {
    Harness h;
    Phone kid = h.join(), finder = h.join(), friendOfKid = h.join(), townmate = h.join();
    const std::string kidCode = h.send(kid, 46)["UserCode"];
    ASSERT_EQ(h.send(finder, 28, {{"m", kidCode}})["FriendSearchList"].size(), 1u);
    h.send(friendOfKid, 28, {{"m", kidCode}});
    h.send(friendOfKid, 23, {{"o", kid.user}, {"k", 0}, {"i", "0"}});
    const int application = h.send(kid, 24)["AppApplyList"]["1"]["friend_id"];
    ASSERT_EQ(h.send(kid, 25, {{"n", application}})["ResultDetail"], 0);
    h.send(townmate, 13);
    h.send(kid, 13);

    h.send(kid, 31, {{"e", 1}, {"f", 0}, {"s", 0}});
    EXPECT_EQ(h.send(finder, 28, {{"m", kidCode}})["FriendSearchList"].size(), 0u);
    EXPECT_EQ(reach(h, finder, kid), none);
    // Already friends: the application is answered as such, not as a stranger's.
    EXPECT_EQ(reach(h, friendOfKid, kid), (Reach{true, true, true, 3}));
    EXPECT_EQ(reach(h, townmate, kid), all);
}

}  // namespace
}  // namespace standin::testing
