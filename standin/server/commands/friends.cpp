/*
 * Runs the friend list: applying, accepting, refusing, deleting and searching by code. An
 * application is a row with a direction, a friendship one row without, and befriend is the one
 * step that turns the first into the second. Commands answer ordinary outcomes through
 * ResultDetail and throw Refused when a row belongs to other users. The caps are checked before
 * befriend, which does not check them itself.
 */
#include "standin/server/achievements.h"
#include "standin/server/acquaintances.h"
#include "standin/server/commands/commands.h"
#include "standin/server/database.h"
#include "standin/server/residents.h"
#include "standin/server/users.h"

namespace standin {
namespace {

constexpr int friendLimit = 10;

// Apply (23): 0 applied, 1 applied before, 2 the caller's list is full, 3 already friends, 5 no such user or full.
// Accept (25): 0 friends now, 3 the application is gone, 4 the applicant's list is full.
// Delete (27): 0 deleted, 1 already gone.
enum Detail { Fine = 0, Again = 1, CallerFull = 2, AlreadyFriends = 3, ApplicantFull = 4, Unreachable = 5 };

int friendCount(Database& db, int user) {
    auto q = db.query("SELECT count(*) FROM friends WHERE low = ?1 OR high = ?1", user);
    q.executeStep();
    return q.getColumn(0).getInt();
}

// The pair is stored with the smaller id in low, so 7 and 3 are found as low 3, high 7 whichever
// of them asks.
bool areFriends(Database& db, int a, int b) {
    auto q = db.query("SELECT 1 FROM friends WHERE low = min(?1, ?2) AND high = max(?1, ?2)", a, b);
    return q.executeStep();
}

void befriend(Call& call, int other) {
    // Applications in both directions go, so none is left pending between two friends.
    call.db().run("DELETE FROM applications WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)",
                  call.user, other);
    call.db().run("INSERT OR IGNORE INTO friends (low, high) VALUES (min(?1, ?2), max(?1, ?2))", call.user, other);
    for (int user : {call.user, other}) {
        // Each side gets its own copy of the call with its own user id. The count is read after
        // the insert, so it includes the new friendship.
        Call theirs = call;
        theirs.user = user;
        progressTo(theirs, Deed::Friend, friendCount(call.db(), user));
    }
}

// The id is that of the row in friends or applications, not the user's; deleteFriend, acceptFriend
// and refuseFriend take it as "n".
Json entry(const UserRow& user, int id, const char* prefix) {
    const std::string p = prefix;
    return {{"friend_id", id},
            {p + "_uid", user.id},
            {p + "_user_kind", user.type},
            {p + "_user_lang", user.lang},
            {p + "_toy_key", toyKeyOf(user)},
            {"avatar_data", user.avatar},
            {"chara_data", characterText(user)}};
}

/// The pending application with this id, when it is addressed to the caller.
std::optional<int> applicant(Call& call, int application) {
    // An id with no row gives nullopt, as when the application was already handled; one addressed
    // to someone else throws.
    auto q = call.db().query("SELECT from_id, to_id FROM applications WHERE id = ?", application);
    if (!q.executeStep()) return std::nullopt;
    if (q.getColumn(1).getInt() != call.user) throw Refused(Result::NotYours, "the application is not to the caller");
    return q.getColumn(0).getInt();
}

}  // namespace

namespace commands {

void applyFriend(Call& call) {
    auto& db = call.db();
    const int other = call.in.integer("o");
    auto detail = [&call](Detail d) { call.out["ResultDetail"] = int(d); };
    const auto user = findUser(db, other);
    if (other == call.user || !user || !mayReach(call, *user)) return detail(Unreachable);
    if (areFriends(db, call.user, other)) return detail(AlreadyFriends);
    if (friendCount(db, call.user) >= friendLimit) return detail(CallerFull);
    // A full list on the other side gives the same answer as an unknown user, so the caller cannot
    // tell them apart.
    if (friendCount(db, other) >= friendLimit) return detail(Unreachable);
    auto asked = db.query(
        "SELECT from_id FROM applications WHERE (from_id = ?1 AND to_id = ?2) OR "
        "(from_id = ?2 AND to_id = ?1)",
        call.user, other);
    // The query matches either direction; from_id tells whether the caller is repeating itself or
    // answering the other's application.
    if (asked.executeStep()) {
        if (asked.getColumn(0).getInt() == call.user) return detail(Again);
        // Both asked: that is a friendship.
        befriend(call, other);
        return detail(Fine);
    }
    if (isResident(other))
        befriend(call, other);
    else
        db.run("INSERT INTO applications (from_id, to_id) VALUES (?, ?)", call.user, other);
    detail(Fine);
}

void friendList(Call& call) {
    auto& db = call.db();
    Json friends = Json::object(), applications = Json::object();
    // CASE picks the other side: for caller 7 the row low 3, high 7 gives 3, and low 7, high 9
    // gives 9.
    auto q = db.query(
        "SELECT id, CASE low WHEN ?1 THEN high ELSE low END FROM friends WHERE low = ?1 OR high = ?1 "
        "ORDER BY id",
        call.user);
    // Keys count the entries written, so a user that is not found leaves no gap in "1", "2", "3".
    while (q.executeStep())
        if (const auto user = findUser(db, q.getColumn(1).getInt()))
            friends[std::to_string(friends.size() + 1)] = entry(*user, q.getColumn(0).getInt(), "friend");
    auto a = db.query("SELECT id, from_id FROM applications WHERE to_id = ? ORDER BY id", call.user);
    while (a.executeStep())
        if (const auto user = findUser(db, a.getColumn(1).getInt()))
            applications[std::to_string(applications.size() + 1)] = entry(*user, a.getColumn(0).getInt(), "apply");
    call.out["FriendAppList"] = std::move(friends);
    call.out["FriendToyList"] = Json::object();
    call.out["AppApplyList"] = std::move(applications);
}

void acceptFriend(Call& call) {
    const auto from = applicant(call, call.in.integer("n"));
    auto detail = [&call](Detail d) { call.out["ResultDetail"] = int(d); };
    if (!from) return detail(AlreadyFriends);
    // For a pair already friends the caps do not matter, and befriend clears the leftover
    // application.
    if (!areFriends(call.db(), call.user, *from)) {
        if (friendCount(call.db(), *from) >= friendLimit) return detail(ApplicantFull);
        if (friendCount(call.db(), call.user) >= friendLimit) return detail(Unreachable);
    }
    befriend(call, *from);
    detail(Fine);
}

void refuseFriend(Call& call) {
    const int application = call.in.integer("n");
    // An application already gone still answers Fine; applicant throws before the delete if it is
    // addressed to someone else.
    if (applicant(call, application)) call.db().run("DELETE FROM applications WHERE id = ?", application);
    call.out["ResultDetail"] = int(Fine);
}

void deleteFriend(Call& call) {
    const int id = call.in.integer("n");
    auto q = call.db().query("SELECT low, high FROM friends WHERE id = ?", id);
    if (!q.executeStep()) {
        call.out["ResultDetail"] = int(Again);
        return;
    }
    if (q.getColumn(0).getInt() != call.user && q.getColumn(1).getInt() != call.user)
        throw Refused(Result::NotYours, "not the caller's friendship");
    call.db().run("DELETE FROM friends WHERE id = ?", id);
    call.out["ResultDetail"] = int(Fine);
}

void searchFriend(Call& call) {
    // Stays empty alike for an unknown code, the caller's own code and a child kept out of
    // searches; ResultDetail is 0 in each case.
    Json list = Json::array();
    const auto user = findUserByCode(call.db(), call.in.text("m"));
    // Parents can keep their child out of searches.
    if (user && user->id != call.user && user->parentExcluded == 0) {
        // This stored row is what later lets mayReach accept the user in applyFriend.
        foundByCode(call, user->id);
        list.push_back({{"user_code", user->code},
                        {"uid", std::to_string(user->id)},
                        {"user_kind", std::to_string(user->type)},
                        {"toy_key", toyKeyOf(*user)},
                        {"avatar_data", user->avatar},
                        {"chara_data", characterText(*user)},
                        {"user_lang", std::to_string(user->lang)}});
    }
    call.out["ResultDetail"] = 0;
    call.out["FriendSearchList"] = std::move(list);
}

}  // namespace commands
}  // namespace standin
