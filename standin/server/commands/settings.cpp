/*
 * Saves the caller's birthplace and avatar, and answers console commands that grant points, report
 * the caller's state, echo text, list the towns and look up a user by code. Input is checked
 * completely before anything is written, so a refused request leaves the user's row as it was.
 */
#include "engine/core/text.h"
#include "standin/server/achievements.h"
#include "standin/server/commands/commands.h"
#include "standin/server/database.h"
#include "standin/server/users.h"
#include "standin/server/world.h"

namespace standin {
namespace {

constexpr int maxBirthplace = 200;

/// An avatar text: a sex (1 or 2), then body, face, hair, tops and bottoms, each an id of that sex's part group.
bool validAvatar(const std::string& text) {
    const auto parts = engine::text::split(text, ',');
    if (parts.size() != 6) return false;
    const auto sex = engine::text::toInt(parts[0]);
    if (!sex || (*sex != 1 && *sex != 2)) return false;
    for (int group = 1; group <= 5; ++group) {
        const auto id = engine::text::toInt(parts[std::size_t(group)]);
        // Ids are built as sex, group and a two-digit number: for sex 2 and group 3 the hundreds
        // must be 23, so 2301 to 2399 pass and 2300 does not. "1,1101,1201,1301,1401,1501" is a
        // valid avatar.
        if (!id || *id / 100 != *sex * 10 + group || *id % 100 == 0) return false;
    }
    return true;
}

}  // namespace

namespace commands {

void saveProfile(Call& call) {
    const int birthplace = call.in.integer("b");
    const std::string avatar = call.in.text("a");
    if (birthplace < 0 || birthplace > maxBirthplace) throw Refused(Result::BadRequest, "no such birthplace");
    if (!validAvatar(avatar)) throw Refused(Result::BadRequest, "malformed avatar");
    call.db().run("UPDATE users SET birthplace = ?, avatar = ? WHERE id = ?", birthplace, avatar, call.user);
    // The deed is recorded before announceEarned builds its list, so that an achievement reached
    // by this save can appear in the same reply.
    progress(call, Deed::Profile);
    call.out["ResultDetail"] = 0;
    call.out["AchievementRewardList"] = announceEarned(call);
}

void consoleGrant(Call& call) {
    const int points = call.in.integer("g"), eventPoints = call.in.integer("f");
    if (points < 0 || eventPoints < 0 || points > 100000 || eventPoints > 100000)
        throw Refused(Result::BadRequest, "grants are between 0 and 100000");
    // The sums are made in SQL on the stored values, and the balances are written to the reply
    // only afterwards.
    call.db().run("UPDATE users SET points = points + ?, event_points = event_points + ? WHERE id = ?", points,
                  eventPoints, call.user);
    writeBalances(call);
}

void consoleStatus(Call& call) {
    const UserRow user = caller(call);
    call.out["UserId"] = user.id;
    call.out["UserCode"] = user.code;
    call.out["UserKind"] = user.type;
    writeBalances(call);
    Town* town = call.world().townOf(call.user);
    // Town 0 tells the console that the caller is in no town.
    call.out["Town"] = town ? town->id : 0;
}

void consoleEcho(Call& call) {
    call.out["Echo"] = call.in.text("d");
}

void consoleTowns(Call& call) {
    Json towns = Json::object();
    for (const Town& town : call.world().towns())
        towns[std::to_string(town.id)] = {{"people", town.people()}, {"visitors", int(town.visitors.size())}};
    call.out["TownList"] = std::move(towns);
}

void consoleLookup(Call& call) {
    const auto user = findUserByCode(call.db(), call.in.text("m"));
    // An unknown code is an ordinary answer, not a refusal: detail 1 with id and kind 0.
    call.out["ResultDetail"] = user ? 0 : 1;
    call.out["UserId"] = user ? user->id : 0;
    call.out["UserKind"] = user ? user->type : 0;
}

}  // namespace commands
}  // namespace standin
