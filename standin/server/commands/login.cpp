/*
 * Signs players in and answers the start-up requests. login sorts a caller into new, unknown,
 * moved or known, and each accepted case ends in writeLogin, which fills the same reply fields
 * even without a user; MovingFlag tells an ordinary login from a lost or moved one. A login also
 * resets home_announced, which home reads to announce earned rewards once per login. The remaining
 * commands serve parent flags, the account, the messaging link and event information.
 */
#include <openssl/crypto.h>

#include <map>

#include "engine/core/text.h"
#include "standin/server/account_pages.h"
#include "standin/server/achievements.h"
#include "standin/server/commands/commands.h"
#include "standin/server/commands/events.h"
#include "standin/server/config.h"
#include "standin/server/database.h"
#include "standin/server/random_source.h"
#include "standin/server/users.h"

namespace standin {
namespace {

// 56 characters without I, O, l, o, 0 and 1, which are easily mistaken for one another.
constexpr const char* loginCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";

// Links that the messaging service would hand out: the code after "v=" and the user and character it names.
const std::map<std::string, std::string>& messagingLinks() {
    static const std::map<std::string, std::string> links = {
        {"hello-nuvlet", "c_id=1&u_name=Mika&c_name=Pipi&period=4&gender=1&"},
        {"nuvlet-pal", "c_id=2&u_name=Leo&c_name=Bobo&period=3&gender=0&"},
    };
    return links;
}

// CRYPTO_memcmp takes one length for both buffers, so the sizes must be compared first. The loop
// reads every row rather than stopping at a match.
bool formerKey(Database& db, int user, const std::string& key) {
    bool found = false;
    auto q = db.query("SELECT app_key FROM former_keys WHERE user_id = ?", user);
    while (q.executeStep()) {
        const std::string old = q.getColumn(0).getString();
        found |= old.size() == key.size() && CRYPTO_memcmp(old.data(), key.data(), key.size()) == 0;
    }
    return found;
}

// Without a user the reply carries id 0, empty codes and the given flag, and nothing is written to
// the database.
void writeLogin(Call& call, const UserRow* user, const char* moving) {
    std::string loginCode;
    if (user) {
        loginCode = call.random().code(loginCodeAlphabet, 32);
        // The new code replaces the one before, so one login code is stored per user.
        call.db().run("UPDATE users SET login_code = ?, home_announced = 0 WHERE id = ?", loginCode, user->id);
        call.db().run("DELETE FROM taken WHERE user_id = ?", user->id);
    }
    auto& out = call.out;
    out["UserId"] = user ? user->id : 0;
    out["UserKind"] = user ? user->type : 0;
    out["AppCode"] = user ? user->appKey : "";
    out["AppVersion"] = call.config().appVersion;
    out["TermsCount"] = call.config().termsCount;
    out["AssetVersion"] = "7";
    out["MovingFlag"] = moving;
    out["LoginCode"] = loginCode;
    out["InfoHtml"] = call.config().newsPage;
    out["EventInfoHtml"] = call.config().boardPage;
    out["YzidFlag"] = user && !user->account.empty() ? "ON" : "OFF";
    out["YzidName"] = user ? user->account : "";
    out["MenteFlag"] = "0";
    out["UserLang"] = std::to_string(user ? user->lang : 1);
}

}  // namespace

// Ids of 0 or less are dropped: {3, 0, 5} gives "3,5", and {0} gives "0" just like an empty list.
std::string idList(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids)
        if (id > 0) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text.empty() ? "0" : text;
}

void writeEventInfo(Call& call) {
    const Config& config = call.config();
    const int season = config.seasonAt(call.now);
    call.out["ParkAsset"] = season;
    call.out["EventMonthlyId"] = config.monthAt(call.now);
    call.out["EventCollabAsset"] = idList(config.events);
    // The season doubles as the game's asset while game 1 is open; otherwise it is 0.
    call.out["GameAsset"] = config.gameOpen(1) ? season : 0;
    call.out["EventGameId"] = idList(config.games);
    call.out["PartyAsset"] = config.party ? "1" : "0";
}

namespace commands {

void login(Call& call) {
    int id = call.in.integer("u");
    const std::string key = call.in.text("q");
    if (id == 0) {
        id = createUser(call);
        auto created = findUser(call.db(), id);
        return writeLogin(call, &*created, "0");
    }
    const auto user = findUser(call.db(), id);
    // A player that this server does not know starts afresh, as after a move to another phone.
    if (!user) return writeLogin(call, nullptr, "1");
    if (user->resident) throw Refused(Result::BadAppKey, "residents do not log in");
    if (user->appKey.size() != key.size() || CRYPTO_memcmp(user->appKey.data(), key.data(), key.size()) != 0) {
        // A former key is answered like an unknown player; any other wrong key is refused.
        if (formerKey(call.db(), id, key)) return writeLogin(call, nullptr, "1");
        throw Refused(Result::BadAppKey, "wrong app key");
    }
    if (user->movedTo != 0) {
        // Reached only after the old user's key matched. The reply then carries the target's id
        // and key; a target that has itself moved is not followed further.
        const auto target = findUser(call.db(), user->movedTo);
        if (!target) return writeLogin(call, nullptr, "1");
        return writeLogin(call, &*target, "2");
    }
    writeLogin(call, &*user, "0");
}

void parentFlags(Call& call) {
    const UserRow user = caller(call);
    call.out["ParentExcluded"] = user.parentExcluded;
    call.out["ParentSearch"] = user.parentSearch;
    call.out["ParentStamp"] = user.parentStamp;
}

void setParentFlags(Call& call) {
    // A nonzero number becomes 1 and an absent field 0, so leaving a flag out clears it.
    auto flag = [&call](const char* key) { return call.in.integer(key) != 0 ? 1 : 0; };
    call.db().run("UPDATE users SET parent_excluded = ?, parent_search = ?, parent_stamp = ? WHERE id = ?", flag("e"),
                  flag("f"), flag("s"), call.user);
}

void accountCode(Call& call) {
    const UserRow user = caller(call);
    call.out["YzidFlag"] = user.account.empty() ? "OFF" : "ON";
    call.out["YzidName"] = user.account;
    call.out["YzidLoginCode"] = makePageCode(call);
}

void messagingLink(Call& call) {
    const auto code = engine::fromBase64Url(call.in.text("v"));
    // Text that does not decode and a code that is not in the table both give end(). The
    // comparisons hold because messagingLinks returns the same static map each time.
    const auto link = code ? messagingLinks().find(std::string(engine::asText(*code))) : messagingLinks().end();
    call.out["ResultDetail"] = link == messagingLinks().end() ? 1 : 0;
    call.out["LineApp"] = link == messagingLinks().end() ? "" : link->second;
    if (link != messagingLinks().end()) call.db().run("UPDATE users SET user_type = 2 WHERE id = ?", call.user);
}

void home(Call& call) {
    const UserRow user = caller(call);
    writeBalances(call);
    // Home shows what was earned only when it opens after start-up; later visits keep it waiting.
    if (!user.homeAnnounced) {
        call.out["AchievementRewardList"] = announceEarned(call);
        // Stays set until writeLogin clears it, so the first home after the next login shows what
        // was kept waiting.
        call.db().run("UPDATE users SET home_announced = 1 WHERE id = ?", call.user);
    } else {
        call.out["AchievementRewardList"] = Json::object();
    }
}

void eventInfo(Call& call) {
    writeEventInfo(call);
}

}  // namespace commands
}  // namespace standin
