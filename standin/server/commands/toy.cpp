/*
 * Handles the exchange between a player's toy and their account: presents and points leave for the
 * toy, pass codes yield characters, and toy records and saved characters come in. An uploaded
 * record is checked, stored with the user and added to an album that keeps the newest frames.
 * Saving characters under the toy type depends on such a stored record, so an upload has to come
 * first. The commands check ownership, balance or format before they change anything.
 */
#include <map>

#include "standin/server/achievements.h"
#include "standin/server/commands/commands.h"
#include "standin/server/database.h"
#include "standin/server/pass_codes.h"
#include "standin/server/random_source.h"
#include "standin/server/toy_record.h"
#include "standin/server/users.h"

namespace standin {
namespace {

constexpr int albumLimit = 10;
/// Saved characters are a few hundred bytes; this leaves room for long names.
constexpr std::size_t savedTextLimit = 16384;

// Only the newest frame is compared, by character key. Uploading the same character twice in a row
// keeps the first frame and adds none, while characters A, B and A again give three frames.
void addAlbumFrame(Call& call, const engine::Bytes& record) {
    auto last = call.db().query("SELECT record FROM album WHERE user_id = ? ORDER BY id DESC LIMIT 1", call.user);
    if (last.executeStep()) {
        const auto blob = last.getColumn(0);
        const auto* data = static_cast<const std::uint8_t*>(blob.getBlob());
        if (toy::characterKey(engine::ByteView(data, std::size_t(blob.getBytes()))) == toy::characterKey(record))
            return;
    }
    call.db().run("INSERT INTO album (user_id, record) VALUES (?, ?)", call.user, record);
    // The new frame is already in the table and counts towards the limit: with ids 1 to 11 the ten
    // highest stay and id 1 is deleted.
    call.db().run(
        "DELETE FROM album WHERE user_id = ?1 AND id NOT IN "
        "(SELECT id FROM album WHERE user_id = ?1 ORDER BY id DESC LIMIT ?2)",
        call.user, albumLimit);
}

}  // namespace

namespace commands {

void bookItem(Call& call) {
    const int present = call.in.integer("n");
    // The update below goes by the present's id alone, so existence and owner have to be settled
    // first.
    auto q = call.db().query("SELECT user_id FROM presents WHERE id = ?", present);
    if (!q.executeStep()) throw Refused(Result::BadRequest, "no such present");
    if (q.getColumn(0).getInt() != call.user) throw Refused(Result::NotYours, "another user's present");
    // Sent presents stay as sent, so that a repeated request changes nothing.
    call.db().run("UPDATE presents SET sent = 1 WHERE id = ?", present);
}

void bookPoints(Call& call) {
    const int points = call.in.integer("p");
    // A negative number would pass the balance condition below and raise the balance, so the sign
    // is checked before the update.
    if (points <= 0) throw Refused(Result::BadRequest, "no points to send");
    // Test and deduction are one statement, all or nothing: asking for 500 with 300 points changes
    // no row and is refused, and the 300 stay.
    if (call.db().run("UPDATE users SET points = points - ?1 WHERE id = ?2 AND points >= ?1", points, call.user) != 1)
        throw Refused(Result::BadRequest, "not enough points");
}

void passCode(Call& call) {
    const auto found = passCodes().find(call.in.text("w"));
    if (found == passCodes().end()) {
        call.out["ResultDetail"] = 1;
        return;
    }
    const PassCharacter& c = found->second;
    call.out["ResultDetail"] = 0;
    call.out["RuxChara"] = {{"base", c.base},  {"eye", c.eye},          {"head", c.head},
                            {"body", c.body},  {"pallet1", c.palette1}, {"pallet2", c.palette2},
                            {"gender", c.sex}, {"ver", c.version},      {"chara_name", toy::nameText(c.name)},
                            {"gp_passwd", ""}};
}

void uploadToy(Call& call) {
    const auto record = engine::fromBase64Url(call.in.text("d"));
    // The decoded record is tested for presence before readable looks into it. Either failure
    // answers 2 and leaves the stored toy, its key and the album untouched.
    if (!record || !toy::readable(*record)) {
        call.out["ResultDetail"] = 2;
        return;
    }
    UserRow user = caller(call);
    // One key names the player's toy for good, whatever it later sends.
    if (user.toyKey.empty()) user.toyKey = "T" + call.random().code("0123456789ABCDEF", 16);
    call.db().run("UPDATE users SET toy_data = ?, toy_key = ?, user_type = 4 WHERE id = ?", *record, user.toyKey,
                  call.user);
    addAlbumFrame(call, *record);
    // Recorded before announceEarned runs, so that an achievement reached by this upload can be
    // part of the reply.
    progress(call, Deed::ToyLink);
    call.out["ResultDetail"] = 0;
    call.out["AchievementRewardList"] = announceEarned(call);
}

void saveCharacters(Call& call) {
    const int type = call.in.integer("k");
    const std::string saved = call.in.text("d");
    const UserRow user = caller(call);
    // The range check needs Guest to be the lowest and Toy the highest of the user types; a type
    // added outside them would be refused here.
    if (type < int(UserType::Guest) || type > int(UserType::Toy)) throw Refused(Result::BadRequest, "no such type");
    if (type == int(UserType::Toy) && user.toyData.empty()) throw Refused(Result::BadRequest, "no toy was read");
    // An empty text is accepted and clears the saved characters. Anything else may have up to
    // 16384 characters and must decode as base64url. The length comes first, so an overlong text
    // is never decoded, and the text itself is stored, not the decoded bytes.
    if (saved.size() > savedTextLimit || (!saved.empty() && !engine::fromBase64Url(saved)))
        throw Refused(Result::BadRequest, "malformed characters");
    call.db().run("UPDATE users SET saved_characters = ?, user_type = ? WHERE id = ?", saved, type, call.user);
    call.out["ResultDetail"] = 0;
    // The user was read before the update, which is fine because none of the fields sent here are
    // changed by it.
    call.out["UserCode"] = user.code;
    call.out["ProfileAvatarData"] = user.avatar;
    call.out["ProfileAddressCode"] = std::to_string(user.birthplace);
    call.out["LikeCount"] = likesToday(call.db(), user.id, call.day());
    call.out["LikeTotal"] = user.likeTotal;
}

}  // namespace commands
}  // namespace standin
