/*
 * Keeps a fixed list of four users whom the server plays, and carries out their side of what a
 * caller does. seedResidents must run first, since it makes their rows and puts them into a town.
 * The other actions answer one act of the caller by writing to the database, posting to a town, or
 * both. They open no transaction of their own, so during a game command their rows are kept or
 * undone together with the command's.
 */
#include "standin/server/residents.h"

#include <algorithm>

#include "frame/model/prefs_utils.h"
#include "standin/server/database.h"
#include "standin/server/random_source.h"
#include "standin/server/resident_records.h"
#include "standin/server/users.h"
#include "standin/server/world.h"

namespace standin {
namespace {

// A friendship is one row with the smaller id in low, so users 100001 and 7 are looked up as 7 and
// 100001. An application has a direction, so both are counted. The query yields one row even when
// nothing matches.
bool related(Database& db, int a, int b) {
    auto q = db.query(
        "SELECT (SELECT count(*) FROM friends WHERE low = min(?1, ?2) AND high = max(?1, ?2)) + "
        "(SELECT count(*) FROM applications WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1))",
        a, b);
    q.executeStep();
    return q.getColumn(0).getInt() > 0;
}

}  // namespace

const std::vector<Resident>& residents() {
    static const std::vector<Resident> list = {
        {100000, "BETTY2468", "BETTY", 1, {14, 14, 14, 14}, 3, "1,1102,1202,1303,1402,1502", 101},
        {100001, "MARK22467", "MARK", 0, {13, 13, 13, 13}, 5, "2,2101,2201,2302,2401,2501", 102},
        {100002, "HAZEL7788", "HAZEL", 1, {16, 16, 16, 16}, 8, "1,1103,1203,1306,1405,1504", 103},
        {100003, "RAY234678", "RAY", 0, {15, 15, 15, 15}, 2, "2,2102,2202,2304,2403,2503", 104},
    };
    return list;
}

bool isResident(int user) {
    return std::ranges::any_of(residents(), [user](const Resident& r) { return r.id == user; });
}

void seedResidents(Call& call) {
    auto& db = call.db();
    for (const auto& r : residents()) {
        // A row that exists is left as it is, so a change to the list above does not reach a
        // database that was seeded before.
        if (!findUser(db, r.id)) {
            const engine::Bytes record = residentRecord(r);
            db.run(
                "INSERT INTO users (id, code, app_key, user_type, resident, birthplace, avatar, toy_key, toy_data) "
                "VALUES (?, ?, ?, 4, 1, ?, ?, ?, ?)",
                r.id, std::string(r.code), "resident." + call.random().code("0123456789ABCDEF", 16), r.birthplace,
                std::string(r.avatar), "R" + std::to_string(r.id), record);
        }
        // Done for existing rows too, because World is built anew with each Server while the rows
        // may come from an earlier run.
        call.world().enter(call.world().townWithRoom(), r.id, call.realtime, true);
    }
}

void residentAccepts(Call& call, int resident) {
    // Both directions go, so that no open application is left beside the friendship.
    call.db().run("DELETE FROM applications WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)",
                  call.user, resident);
    call.db().run("INSERT OR IGNORE INTO friends (low, high) VALUES (min(?1, ?2), max(?1, ?2))", call.user, resident);
}

// Likes are counted per pair and day: two on one day leave one row with count 2, while like_total
// rises by 2. likesToday sums the same rows.
void residentLikesBack(Call& call, Town& town, int resident) {
    call.db().run(
        "INSERT INTO likes (from_id, to_id, day, count) VALUES (?, ?, ?, 1) "
        "ON CONFLICT (from_id, to_id, day) DO UPDATE SET count = count + 1",
        resident, call.user, call.day());
    call.db().run("UPDATE users SET like_total = like_total + 1 WHERE id = ?", call.user);
    call.world().post(town, 6, resident, call.user);
}

void residentStampsBack(Call& call, Town& town, const std::string& stamp) {
    std::vector<int> here;
    for (const auto& [user, visitor] : town.visitors)
        if (visitor.resident) here.push_back(user);
    // With nobody here, range(0, -1) would return 0 and the index below would read from an empty
    // list.
    if (here.empty()) return;
    call.world().post(town, 3, here[std::size_t(call.random().range(0, int(here.size()) - 1))], 0, stamp);
}

// Draws 0, 1 or 2: the first two give result 1, the last gives 2. The caller stays the proposing
// side in the answer, so fromIndex belongs to call.user and toIndex to the resident.
void residentAnswers(Call& call, Town& town, int resident, int pid, int fromIndex, int toIndex) {
    // Two in three proposals are accepted, so that both the wedding and the refusal can be seen.
    const int result = call.random().range(0, 2) < 2 ? 1 : 2;
    const Rux2App::Lib::Model::ProposeData answer{pid, call.user, fromIndex, resident, toIndex, result};
    call.world().post(town, 4, resident, call.user, Rux2App::Lib::Utils::PrefsUtils::SerializeBase64url(answer));
}

void residentApplies(Call& call, Town& town) {
    for (const auto& [user, visitor] : town.visitors)
        if (visitor.resident && !related(call.db(), user, call.user)) {
            call.db().run("INSERT OR IGNORE INTO applications (from_id, to_id) VALUES (?, ?)", user, call.user);
            return;
        }
}

}  // namespace standin
