/*
 * Loads and creates rows of the users table and derives from them what replies need. Lookups by id
 * and by code share findBy and readRow, which return a copy of the row, so later updates in the
 * database do not show in a UserRow already held.
 */
#include "standin/server/users.h"

#include "standin/server/database.h"
#include "standin/server/random_source.h"

namespace standin {
namespace {

// readRow takes these by position, so a new column goes at the end or the numbers there must move
// with it.
constexpr const char* columns =
    "id, code, app_key, login_code, user_type, lang, resident, coalesce(account, ''), birthplace, avatar, points, "
    "event_points, toy_key, toy_data, saved_characters, like_total, tutorial_done, parent_excluded, parent_search, "
    "parent_stamp, home_announced, moved_to";

// The statement must stand on a row, that is, executeStep() has just returned true.
UserRow readRow(SQLite::Statement& q) {
    UserRow u;
    u.id = q.getColumn(0).getInt();
    u.code = q.getColumn(1).getString();
    u.appKey = q.getColumn(2).getString();
    u.loginCode = q.getColumn(3).getString();
    u.type = q.getColumn(4).getInt();
    u.lang = q.getColumn(5).getInt();
    u.resident = q.getColumn(6).getInt() != 0;
    u.account = q.getColumn(7).getString();
    u.birthplace = q.getColumn(8).getInt();
    u.avatar = q.getColumn(9).getString();
    u.points = q.getColumn(10).getInt();
    u.eventPoints = q.getColumn(11).getInt();
    u.toyKey = q.getColumn(12).getString();
    const auto blob = q.getColumn(13);
    const auto* data = static_cast<const std::uint8_t*>(blob.getBlob());
    // SQLite gives a null pointer for NULL and for an empty blob; toyData then stays empty.
    if (data) u.toyData.assign(data, data + blob.getBytes());
    u.savedCharacters = q.getColumn(14).getString();
    u.likeTotal = q.getColumn(15).getInt();
    u.tutorialDone = q.getColumn(16).getInt() != 0;
    u.parentExcluded = q.getColumn(17).getInt();
    u.parentSearch = q.getColumn(18).getInt();
    u.parentStamp = q.getColumn(19).getInt();
    u.homeAnnounced = q.getColumn(20).getInt() != 0;
    u.movedTo = q.getColumn(21).getInt();
    return u;
}

// The condition is pasted into the SQL and so must be fixed text from the code; only the value is
// bound.
std::optional<UserRow> findBy(Database& db, const std::string& where, const auto& value) {
    auto q = db.query((std::string("SELECT ") + columns + " FROM users WHERE " + where).c_str(), value);
    if (!q.executeStep()) return std::nullopt;
    return readRow(q);
}

}  // namespace

std::optional<UserRow> findUser(Database& db, int id) {
    return findBy(db, "id = ?", id);
}

std::optional<UserRow> findUserByCode(Database& db, const std::string& code) {
    return findBy(db, "code = ?", code);
}

// Throws when the row is missing, so commands can use the result without a test.
UserRow caller(const Call& call) {
    auto user = findUser(call.db(), call.user);
    if (!user) throw Refused(Result::NotLoggedIn, "the caller has gone");
    return *user;
}

int createUser(Call& call) {
    auto& db = call.db();
    std::string code;
    // Draws again while the code is taken, since findUserByCode relies on one user per code.
    do code = call.random().code(userCodeAlphabet, userCodeLength);
    while (findUserByCode(db, code));
    // The app keeps the 16 characters after the "." as the customer number.
    const std::string appKey = "nv." + call.random().code("0123456789ABCDEF", 16);
    auto next = db.query("SELECT max(id) FROM users");
    next.executeStep();
    // max(id) over an empty table is null. With only the residents seeded, the next id is 100004.
    // No other insert may come between this read and the one below, or both would get the same id.
    const int id = next.getColumn(0).isNull() ? firstUserId : next.getColumn(0).getInt() + 1;
    db.run("INSERT INTO users (id, code, app_key, avatar) VALUES (?, ?, ?, ?)", id, code, appKey, defaultAvatar);
    return id;
}

// A toy user without toy data falls back to the saved characters, like the other user types.
std::string characterText(const UserRow& user) {
    if (user.type == int(UserType::Toy) && !user.toyData.empty()) return engine::toBase64Url(user.toyData);
    return user.savedCharacters;
}

// Another user type gets "0" even when its row holds a toy key.
std::string toyKeyOf(const UserRow& user) {
    return user.type == int(UserType::Toy) ? user.toyKey : "0";
}

// The day must be written as call.day() writes it, because it is compared as text; a day without
// likes gives 0.
int likesToday(Database& db, int user, const std::string& day) {
    auto q = db.query("SELECT coalesce(sum(count), 0) FROM likes WHERE to_id = ? AND day = ?", user, day);
    q.executeStep();
    return q.getColumn(0).getInt();
}

// Reads the row afresh, so it has to be called after the updates whose result the reply should
// show.
void writeBalances(Call& call) {
    const UserRow user = caller(call);
    call.out["Point"] = user.points;
    call.out["EventPoint"] = user.eventPoints;
}

}  // namespace standin
