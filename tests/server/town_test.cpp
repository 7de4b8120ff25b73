/*
 * Puts users into a town and checks who hears of what. Command 13 enters, and 14 carries the
 * actions, with `a` choosing the kind, `d` the data and `o` the target. News reaches the others as
 * cast entries in the reply to their next poll, each delivered once, so the number and order of
 * polls matter in every test here. The fixture leaves Ann and Bob in one town, with Ann first.
 */
#include <gtest/gtest.h>

#include "frame/model/prefs_utils.h"
#include "harness.h"
#include "standin/server/residents.h"

namespace standin::testing {
namespace {

using Rux2App::Lib::Model::ProposeData;
using Rux2App::Lib::Model::StampData;
using Rux2App::Lib::Utils::PrefsUtils;

/// The town's cast entries of one kind, by sender.
std::vector<Json> entries(const Json& reply, int kind) {
    std::vector<Json> found;
    for (const auto& [key, entry] : reply["CastList"].items())
        if (entry["cast_kind"] == kind) found.push_back(entry);
    return found;
}

// Action "0" does nothing but fetch the news. Fetching uses it up, so a test that needs several
// kinds of entry must keep the reply.
Json poll(Harness& h, const Phone& phone) {
    return h.send(phone, 14, {{"a", "0"}, {"d", ""}, {"o", 0}});
}

// Ann uploads a toy record and Bob a stamp as their characters, so the tests can tell the two
// apart. Ann enters first: Bob finds her in the reply to his own entry, kept in `entered`, while
// she learns of him by polling.
struct TwoInTown : ::testing::Test {
    void SetUp() override {
        ann = h.join();
        bob = h.join();
        h.send(ann, 43, {{"k", 4}, {"d", engine::toBase64Url(toyRecord(1))}});
        h.send(bob, 44, {{"k", 0}, {"d", PrefsUtils::SerializeBase64url(StampData{9, 9, 9})}});
        h.send(ann, 13);
        entered = h.send(bob, 13);
    }
    Harness h;
    Phone ann, bob;
    Json entered;
};

TEST_F(TwoInTown, UsersMeetAndSeeEachOthersCharacters) {
    bool annThere = false;
    for (const Json& e : entries(entered, 1))
        if (e["cast_uid"] == ann.user) {
            annThere = true;
            // The kind is the `k` that Ann sent with her upload.
            EXPECT_EQ(e["cast_user_kind"], 4);
            EXPECT_EQ(e["cast_data"], engine::toBase64Url(toyRecord(1)));
            EXPECT_NE(e["cast_toy_key"], "0");
        }
    EXPECT_TRUE(annThere);
    // Bob sees the residents and Ann, but is not listed to himself.
    EXPECT_EQ(entries(entered, 1).size(), residents().size() + 1);

    const Json seen = poll(h, ann);
    // Only Bob's arrival is new to Ann since she entered.
    ASSERT_EQ(entries(seen, 1).size(), 1u);
    EXPECT_EQ(entries(seen, 1)[0]["cast_uid"], bob.user);
    EXPECT_EQ(entries(seen, 1)[0]["cast_data"], PrefsUtils::SerializeBase64url(StampData{9, 9, 9}));
    EXPECT_TRUE(poll(h, ann)["CastList"].empty()) << "each action is delivered once";
    EXPECT_TRUE(seen.contains("LikeCount") && seen.contains("LikeRankList"));
}

TEST_F(TwoInTown, StampsReachOthersButNeverTheirSender) {
    const std::string stamp = PrefsUtils::SerializeBase64url(StampData{3, 0, 1});
    EXPECT_EQ(h.send(ann, 14, {{"a", "3"}, {"d", stamp}, {"o", 0}})["ResultDetail"], 0);
    // Others in the town may send stamps too, so this checks the senders and does not expect an
    // empty list.
    for (const Json& e : entries(poll(h, ann), 3)) EXPECT_NE(e["cast_uid"], ann.user);
    const auto stamps = entries(poll(h, bob), 3);
    ASSERT_FALSE(stamps.empty());
    EXPECT_EQ(stamps[0]["cast_uid"], ann.user);
    EXPECT_EQ(stamps[0]["cast_data"], stamp);
    EXPECT_EQ(h.send(ann, 14, {{"a", "3"}, {"d", "not a stamp"}, {"o", 0}})["ResultCode"], 1);
}

TEST_F(TwoInTown, AProposalGoesOnlyToItsTargetAndTheAnswerBack) {
    Phone cat = h.join();
    h.send(cat, 13);
    // The first id is the one who asks, the second the one who is asked. The last field is the
    // result, 0 while the question is open.
    const std::string asked = PrefsUtils::SerializeBase64url(ProposeData{0, ann.user, 0, bob.user, 0, 0});
    EXPECT_EQ(h.send(ann, 14, {{"a", "4"}, {"d", asked}, {"o", bob.user}})["ResultDetail"], 0);
    // Cat is in the same town, so an empty list shows that the proposal was not broadcast.
    EXPECT_TRUE(entries(poll(h, cat), 4).empty());
    const auto got = entries(poll(h, bob), 4);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["cast_uid"], ann.user);

    // The answer keeps the ids of the question, with Ann still as the asker, and changes only the
    // result to 1. Bob is its sender, and it is addressed to Ann.
    const std::string yes = PrefsUtils::SerializeBase64url(ProposeData{0, ann.user, 0, bob.user, 0, 1});
    h.send(bob, 14, {{"a", "4"}, {"d", yes}, {"o", ann.user}});
    const auto answer = entries(poll(h, ann), 4);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0]["cast_uid"], bob.user);

    // Nobody may speak for someone else.
    const std::string forged = PrefsUtils::SerializeBase64url(ProposeData{0, bob.user, 0, cat.user, 0, 0});
    // Ann sends a proposal that names Bob as the asker, and is refused.
    EXPECT_EQ(h.send(ann, 14, {{"a", "4"}, {"d", forged}, {"o", cat.user}})["ResultCode"], 4);
}

TEST_F(TwoInTown, ResidentsAnswerProposalsAndLikeBack) {
    const int resident = residents()[0].id;
    const std::string asked = PrefsUtils::SerializeBase64url(ProposeData{0, bob.user, 0, resident, 0, 0});
    EXPECT_EQ(h.send(bob, 14, {{"a", "4"}, {"d", asked}, {"o", resident}})["ResultCode"], 0);
    EXPECT_EQ(h.send(bob, 64, {{"o", resident}, {"k", 4}, {"i", "x"}})["ResultDetail"], 0);
    // One poll brings both the answer and the like; a second one would no longer contain them.
    const Json reply = poll(h, bob);
    const auto answer = entries(reply, 4);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0]["cast_uid"], resident);
    const auto data = PrefsUtils::DeserializeBase64url<ProposeData>(answer[0]["cast_data"].get<std::string>());
    EXPECT_EQ(data.fromuid, bob.user);
    EXPECT_EQ(data.touid, resident);
    // The resident may accept or decline, so either result passes, but 0 would mean that it had
    // not answered.
    EXPECT_TRUE(data.result == 1 || data.result == 2);
    ASSERT_EQ(entries(reply, 6).size(), 1u);
    EXPECT_EQ(reply["LikeCount"], 1);
    // Ann took no part in the like, yet her poll shows the resident in first place: the ranking is
    // the town's, not the user's.
    EXPECT_EQ(poll(h, ann)["LikeRankList"]["1"], Json({{std::to_string(resident), "1"}}));
}

TEST_F(TwoInTown, LeavingAndIdlingEndTheStay) {
    h.send(ann, 14, {{"a", "2"}, {"d", ""}, {"o", 0}});
    EXPECT_EQ(entries(poll(h, bob), 2).size(), 1u);
    // Ann's own poll now tells her that she is no longer in a town.
    EXPECT_EQ(poll(h, ann)["ResultDetail"], 1);

    h.clock.advance(20);
    poll(h, bob);
    h.clock.advance(20);
    poll(h, bob);
    // Bob has only polled since he entered, so the whole 1040 s count as idle.
    h.clock.advance(1000);
    EXPECT_EQ(poll(h, bob)["ResultDetail"], 1) << "polls alone do not keep a stay alive";
}

TEST_F(TwoInTown, FriendsMoveToEachOthersTown) {
    // Moving to someone who is not yet a friend gets detail 2.
    EXPECT_EQ(h.send(ann, 14, {{"a", "1"}, {"d", ""}, {"o", bob.user}})["ResultDetail"], 2);
    h.send(ann, 23, {{"o", bob.user}, {"k", 0}, {"i", "0"}});
    const Json list = h.send(bob, 24);
    // Bob has to accept by the application's own id, which he learns only from his list.
    int application = 0;
    for (const auto& [key, entry] : list["AppApplyList"].items())
        if (entry["apply_uid"] == ann.user) application = entry["friend_id"];
    EXPECT_EQ(h.send(bob, 25, {{"n", application}})["ResultDetail"], 0);
    EXPECT_EQ(h.send(ann, 24)["FriendAppList"].begin().value()["friend_uid"], bob.user);
    h.send(ann, 14, {{"a", "2"}, {"d", ""}, {"o", 0}});
    // Takes Ann's departure and all earlier news out of Bob's queue, so the last check sees her
    // return alone.
    poll(h, bob);
    const Json moved = h.send(ann, 14, {{"a", "1"}, {"d", ""}, {"o", bob.user}});
    EXPECT_EQ(moved["ResultDetail"], 0);
    EXPECT_FALSE(entries(moved, 1).empty());
    // An arriving friend is announced as one.
    EXPECT_EQ(entries(poll(h, bob), 5).size(), 1u);
}

}  // namespace
}  // namespace standin::testing
