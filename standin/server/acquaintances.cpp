/*
 * Keeps the record of who has met whom and decides from it whether one user may reach another.
 * Meetings in a town or a party are stored for both sides, a code search for the searcher alone,
 * and mayReach reads those rows together with friendships, applications and the profile book.
 */
#include "standin/server/acquaintances.h"

#include "standin/server/database.h"
#include "standin/server/residents.h"
#include "standin/server/world.h"

namespace standin {
namespace {

/// `byCode` is 1 for a user found by its code; a meeting in person overrides it.
void remember(Database& db, int user, int other, int byCode) {
    // A pair with the same id twice is skipped, so callers can pass a whole town or room with the
    // caller in it.
    if (user == other || other < firstUserId) return;
    db.run(
        "INSERT INTO acquaintances (user_id, other, by_code) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id, other) DO UPDATE SET by_code = min(by_code, excluded.by_code)",
        user, other, byCode);
}

void meet(Call& call, int other) {
    remember(call.db(), call.user, other, 0);
    remember(call.db(), other, call.user, 0);
}

bool exists(Database& db, const char* sql, int a, int b) {
    auto q = db.query(sql, a, b);
    return q.executeStep();
}

}  // namespace

void meetTown(Call& call, const Town& town) {
    for (const auto& entry : town.visitors) meet(call, entry.first);
}

void meetRoom(Call& call, const Room& room) {
    for (const Seat& seat : room.seats)
        if (seat.user != 0 && !seat.computer) meet(call, seat.user);
}

void foundByCode(Call& call, int other) {
    remember(call.db(), call.user, other, 1);
}

bool mayReach(Call& call, const UserRow& other) {
    const int me = call.user;
    if (other.id == me || other.resident || isResident(other.id)) return true;
    auto& db = call.db();
    auto q = db.query("SELECT by_code FROM acquaintances WHERE user_id = ? AND other = ?", me, other.id);
    // by_code 0 is enough by itself; a row with 1 counts while parentExcluded is 0, otherwise the
    // ties below decide.
    if (q.executeStep() && (q.getColumn(0).getInt() == 0 || other.parentExcluded == 0)) return true;
    return exists(db, "SELECT 1 FROM friends WHERE low = min(?1, ?2) AND high = max(?1, ?2)", me, other.id) ||
           exists(db, "SELECT 1 FROM applications WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)",
                  me, other.id) ||
           exists(db, "SELECT 1 FROM notebook WHERE owner = ? AND other = ?", me, other.id);
}

}  // namespace standin
