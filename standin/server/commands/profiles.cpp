/*
 * Serves the app's views of characters and profiles: the album of toy records, family trees, the
 * caller's own visit data and the notebook of exchanged profiles. The handlers take arguments from
 * call.in, work on the database through call.db() and leave the reply in call.out. Both family
 * tree commands share one writer, and the three notebook commands work on one table, where the row
 * id listed to the app is the handle that deletion takes back. Requests that break a rule end in a
 * Refused exception, while expected outcomes travel as ResultDetail numbers.
 */
#include "standin/server/acquaintances.h"
#include "standin/server/commands/commands.h"
#include "standin/server/database.h"
#include "standin/server/toy_record.h"
#include "standin/server/users.h"

namespace standin {
namespace {

constexpr int bookLimit = 10;

// An unknown user and one the caller may not reach get the same refusal. A user of another type
// than Toy gets an empty tree instead. Generations are numbered from 1 in the order familyRows
// yields them, so the first one stands under key "1" with family_id 1.
void writeTree(Call& call, int user) {
    const auto row = findUser(call.db(), user);
    if (!row || !mayReach(call, *row)) throw Refused(Result::BadRequest, "no such user");
    Json tree = Json::object();
    if (row->type == int(UserType::Toy)) {
        int id = 0;
        for (const auto& generation : toy::familyRows(row->toyData)) {
            ++id;
            tree[std::to_string(id)] = {{"family_id", id}, {"tree_data", engine::toBase64Url(generation)}};
        }
    }
    call.out["ResultDetail"] = 0;
    call.out["FamilyTree"] = std::move(tree);
}

}  // namespace

namespace commands {

void album(Call& call) {
    Json frames = Json::object();
    auto q = call.db().query("SELECT id, record FROM album WHERE user_id = ? ORDER BY id", call.user);
    while (q.executeStep()) {
        const auto blob = q.getColumn(1);
        // The pointer belongs to the statement's current row, so the bytes must be encoded before
        // the next executeStep.
        const auto* data = static_cast<const std::uint8_t*>(blob.getBlob());
        frames[std::to_string(q.getColumn(0).getInt())] = {
            {"toy_ble", engine::toBase64Url(engine::ByteView(data, std::size_t(blob.getBytes())))}};
    }
    call.out["ResultDetail"] = 0;
    call.out["GrowthList"] = std::move(frames);
}

void ownFamilyTree(Call& call) {
    writeTree(call, call.user);
}

void familyTree(Call& call) {
    writeTree(call, call.in.integer("o"));
}

void ownVisit(Call& call) {
    const UserRow user = caller(call);
    call.out["ResultDetail"] = 0;
    // The stored record goes out unchanged here, unlike in the notebook list, which goes through
    // characterText and toyKeyOf.
    call.out["CharaData"] = user.toyData.empty() ? "" : engine::toBase64Url(user.toyData);
    call.out["CharaToyKey"] = user.toyKey;
    call.out["UserCode"] = user.code;
    call.out["ProfileAvatarData"] = user.avatar;
    call.out["ProfileAddressCode"] = std::to_string(user.birthplace);
    call.out["LikeCount"] = likesToday(call.db(), user.id, call.day());
    call.out["LikeTotal"] = user.likeTotal;
}

void exchangeProfile(Call& call) {
    const int other = call.in.integer("o");
    auto detail = [&call](int d) { call.out["ResultDetail"] = d; };
    // Computer-run characters carry their profiles in the app's own content.
    const auto user = findUser(call.db(), other);
    if (other == call.user || !user || !mayReach(call, *user)) return detail(1);
    auto count = call.db().query("SELECT count(*) FROM notebook WHERE owner = ?", call.user);
    count.executeStep();
    auto known = call.db().query("SELECT 1 FROM notebook WHERE owner = ? AND other = ?", call.user, other);
    // The limit holds only for a profile not yet in the book. With ten rows, exchanging again with
    // one of those ten still answers 0, while an eleventh user gets 2 and no row is written.
    if (!known.executeStep() && count.getColumn(0).getInt() >= bookLimit) return detail(2);
    call.db().run("INSERT OR IGNORE INTO notebook (owner, other) VALUES (?, ?)", call.user, other);
    detail(0);
}

void profileBook(Call& call) {
    Json book = Json::object();
    auto q = call.db().query("SELECT id, other FROM notebook WHERE owner = ? ORDER BY id", call.user);
    while (q.executeStep()) {
        const auto user = findUser(call.db(), q.getColumn(1).getInt());
        // An entry whose user cannot be found is left out of the reply, but its row stays in the
        // table and counts towards bookLimit.
        if (!user) continue;
        book[std::to_string(q.getColumn(0).getInt())] = {{"notebook_id", q.getColumn(0).getInt()},
                                                         {"profile_uid", user->id},
                                                         {"profile_user_kind", user->type},
                                                         {"profile_user_lang", user->lang},
                                                         {"profile_user_code", user->code},
                                                         {"address_code", std::to_string(user->birthplace)},
                                                         {"avatar_data", user->avatar},
                                                         {"chara_toy_key", toyKeyOf(*user)},
                                                         {"chara_data", characterText(*user)}};
    }
    call.out["NotebookList"] = std::move(book);
}

void deleteProfile(Call& call) {
    const int id = call.in.integer("n");
    auto q = call.db().query("SELECT owner FROM notebook WHERE id = ?", id);
    // A row that does not exist counts as deleted, so repeating the request answers 0 again. The
    // delete goes by id alone, so the owner has to be compared first.
    if (q.executeStep()) {
        if (q.getColumn(0).getInt() != call.user) throw Refused(Result::NotYours, "not the caller's profile book");
        call.db().run("DELETE FROM notebook WHERE id = ?", id);
    }
    call.out["ResultDetail"] = 0;
}

}  // namespace commands
}  // namespace standin
