/*
 * Runs the shared towns: entering, moving, leaving, polling, stamps, proposals, profiles and
 * likes. Who is in which town is held by the World object, while friendships, likes and progress
 * live in the database. Arrivals, stamps, proposals and likes are events in a town; a visitor
 * collects them by polling, and castEntry turns each into the form the app reads. Some users are
 * residents, whose reactions come from the resident functions called right after the player's own
 * action.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "frame/model/prefs_utils.h"
#include "standin/server/achievements.h"
#include "standin/server/acquaintances.h"
#include "standin/server/commands/commands.h"
#include "standin/server/commands/events.h"
#include "standin/server/database.h"
#include "standin/server/residents.h"
#include "standin/server/users.h"
#include "standin/server/world.h"

namespace standin {
namespace {

constexpr int likesPerDay = 10;
constexpr int ranksShown = 3;

// The values are the numbers the app sends in "a". The range check in townAction relies on Poll
// being the lowest, Propose the highest and no gaps between them.
enum Action { Poll = 0, Move = 1, Exit = 2, Stamp = 3, Propose = 4 };
enum Detail { Fine = 0, Expired = 1, NotAFriend = 2, TownFull = 3 };

bool friends(Database& db, int a, int b) {
    // A friendship is looked up with the smaller id in low and the larger in high, so the order of
    // the arguments does not matter: 7 and 3 as well as 3 and 7 search for low 3, high 7.
    auto q = db.query("SELECT 1 FROM friends WHERE low = min(?1, ?2) AND high = max(?1, ?2)", a, b);
    return q.executeStep();
}

int likesGiven(Call& call, int to) {
    auto q = call.db().query("SELECT count FROM likes WHERE from_id = ? AND to_id = ? AND day = ?", call.user, to,
                             call.day());
    return q.executeStep() ? q.getColumn(0).getInt() : 0;
}

/// One entry of a cast list. Entry and move replies list arrivals only; a poll tells friends' arrivals apart.
Json castEntry(Call& call, const TownEvent& event, bool polled) {
    const auto user = findUser(call.db(), event.from);
    const bool arrival = event.kind == 1;
    // Kind 1 is an arrival, and only a poll turns it into 5, when the newcomer is a friend of the
    // caller. Stamps (3), proposals (4) and likes (6) keep their kind.
    const int kind = polled && arrival && friends(call.db(), call.user, event.from) ? 5 : event.kind;
    // An arrival shows the character as stored at the time of the reply, while other kinds carry
    // the data they were posted with. A sender that cannot be found still yields an entry, with
    // user kind 0, language 1 and toy key "0".
    return {{"cast_id", event.id},
            {"cast_kind", kind},
            {"cast_uid", event.from},
            {"cast_user_kind", user ? user->type : 0},
            {"cast_user_lang", user ? user->lang : 1},
            {"cast_toy_key", user ? toyKeyOf(*user) : "0"},
            {"cast_data", arrival ? (user ? characterText(*user) : "") : event.data}};
}

/// Everyone else in the town, as arrivals.
Json presentCast(Call& call, Town& town) {
    // The entries are built on the spot and not taken from the town's events, so nothing waiting
    // for the caller's next poll is used up. They all share the same cast_id, nextEvent - 1, which
    // is why the list is keyed by a running number.
    Json list = Json::object();
    for (const auto& [user, visitor] : town.visitors)
        if (user != call.user)
            list[std::to_string(list.size() + 1)] = castEntry(call, {town.nextEvent - 1, 1, user, 0, {}}, false);
    return list;
}

Json rankList(Call& call, Town* town) {
    Json ranks = Json::object();
    if (!town || town->visitors.empty()) return ranks;
    std::string sql = "SELECT to_id, sum(count) AS n FROM likes WHERE day = ? AND to_id IN (";
    // One placeholder per visitor, so three visitors give "?,?,?". The day is parameter 1 and the
    // visitors follow from 2, which requires that the visitor list does not change between
    // building the text and binding.
    for (std::size_t i = 0; i < town->visitors.size(); ++i) sql += i ? ",?" : "?";
    sql += ") GROUP BY to_id ORDER BY n DESC, to_id LIMIT " + std::to_string(ranksShown);
    SQLite::Statement q(call.db().sql(), sql);
    q.bind(1, call.day());
    int index = 2;
    for (const auto& entry : town->visitors) q.bind(index++, entry.first);
    int rank = 0;
    // Each rank maps to one user id and that user's likes today, both as text: user 57 leading
    // with 12 likes gives "1": {"57": "12"}. Equal counts are ordered by the lower id.
    while (q.executeStep())
        ranks[std::to_string(++rank)] = {
            {std::to_string(q.getColumn(0).getInt()), std::to_string(q.getColumn(1).getInt())}};
    return ranks;
}

void writeTown(Call& call, Town* town, int detail, Json cast) {
    call.out["ResultDetail"] = detail;
    call.out["LikeCount"] = likesToday(call.db(), call.user, call.day());
    call.out["LikeRankList"] = rankList(call, town);
    call.out["CastList"] = std::move(cast);
}

/// The stamp or proposal in the request, as the phones exchange them.
template <class Record>
Record townRecord(Call& call) {
    try {
        return Rux2App::Lib::Utils::PrefsUtils::DeserializeBase64url<Record>(call.in.text("d"));
    } catch (const std::exception&) {
        throw Refused(Result::BadRequest, "malformed town record");
    }
}

void propose(Call& call, Town& town) {
    const auto proposal = townRecord<Rux2App::Lib::Model::ProposeData>(call);
    const int other = call.in.integer("o");
    const int from = proposal.fromuid, to = proposal.touid, result = proposal.result;
    // A proposal goes from the caller to `o`; an answer from the one proposed to back to the proposer.
    const bool asking = result == 0 && from == call.user && to == other;
    // With caller 5 and `o` 9, a question has from 5, to 9 and result 0, while an answer has from
    // 9, to 5 and result 1 or 2. Any other combination is refused, so nobody can propose or answer
    // in another user's name.
    const bool answering = (result == 1 || result == 2) && to == call.user && from == other;
    if (!asking && !answering) throw Refused(Result::NotYours, "the proposal names other users");
    if (!findUser(call.db(), other)) throw Refused(Result::BadRequest, "no such user");
    if (asking && isResident(other)) {
        residentAnswers(call, town, other, proposal.pid, proposal.fromcindex, proposal.tocindex);
        return;
    }
    // The event goes to the town the other user is in now, which may differ from the caller's. If
    // they are in none, it is posted in the caller's town. The text is passed on as received, not
    // serialized again.
    Town* theirs = call.world().townOf(other);
    call.world().post(theirs ? *theirs : town, 4, call.user, other, call.in.text("d"));
}

}  // namespace

namespace commands {

void enterTown(Call& call) {
    World& world = call.world();
    Town* current = world.townOf(call.user);
    // A caller who is already in a town stays there; only someone without one is given a town with
    // room.
    Town& town = current ? *current : world.townWithRoom();
    // This must be read before progress records the visit below, or a first visit could no longer
    // be told from a later one. The lambda also ends the statement before the writes that follow.
    const bool firstVisit = [&] {
        auto q = call.db().query("SELECT count FROM progress WHERE user_id = ? AND achievement = 1", call.user);
        return !q.executeStep() || q.getColumn(0).getInt() == 0;
    }();
    world.enter(town, call.user, call.realtime);
    meetTown(call, town);
    progress(call, Deed::TownVisit);
    if (firstVisit) residentApplies(call, town);
    call.out["ResultDetail"] = 0;
    call.out["CastList"] = presentCast(call, town);
    writeEventInfo(call);
}

void townAction(Call& call) {
    const auto action = engine::text::toInt(call.in.text("a"));
    if (!action || *action < Poll || *action > Propose) throw Refused(Result::BadRequest, "unknown town action");
    World& world = call.world();
    Town* town = world.townOf(call.user);
    // Leaving and moving come before the check for an expired stay, so both also work for a caller
    // who is no longer in any town.
    if (*action == Exit) {
        world.leave(call.user);
        return writeTown(call, nullptr, Fine, Json::object());
    }
    if (*action == Move) {
        const int other = call.in.integer("o");
        if (!friends(call.db(), call.user, other)) return writeTown(call, town, NotAFriend, Json::object());
        Town* theirs = world.townOf(other);
        Town& target = theirs ? *theirs : world.townWithRoom();
        // The caller already counts among the people of their own town, so capacity is tested only
        // when the move leads to another one. A friend in no town leads to a town with room.
        if (&target != town && target.people() >= World::townCapacity)
            return writeTown(call, town, TownFull, Json::object());
        world.enter(target, call.user, call.realtime);
        meetTown(call, target);
        return writeTown(call, &target, Fine, presentCast(call, target));
    }
    // Polls, stamps and proposals need a current stay. Past this line town is not null.
    if (!town) return writeTown(call, nullptr, Expired, Json::object());
    // The reference is used until the end of the function, so nothing called in between may remove
    // the caller from this town's visitors.
    Visitor& me = town->visitors[call.user];
    // Every request refreshes lastRequest, but only a stamp or proposal sets lastAction further
    // down, so polling alone does not prolong a stay.
    me.lastRequest = call.realtime;
    if (*action == Stamp) {
        // The parsed stamp is dropped. The call is there to refuse malformed text before it is
        // posted to the other visitors.
        townRecord<Rux2App::Lib::Model::StampData>(call);
        world.post(*town, 3, call.user, 0, call.in.text("d"));
        progress(call, Deed::Stamp);
        residentStampsBack(call, *town, call.in.text("d"));
    } else if (*action == Propose) {
        propose(call, *town);
    }
    Json cast = Json::object();
    // Only the poll reads its cast list; any other reply would swallow what it carried.
    if (*action == Poll)
        for (const auto& event : world.take(*town, call.user))
            cast[std::to_string(event.id)] = castEntry(call, event, true);
    else
        me.lastAction = call.realtime;
    writeTown(call, town, Fine, std::move(cast));
}

void townProfile(Call& call) {
    const int other = call.in.integer("o");
    const auto user = findUser(call.db(), other);
    if (!user || !mayReach(call, *user)) throw Refused(Result::BadRequest, "no such user");
    call.out["ResultDetail"] = 0;
    call.out["UserID"] = user->id;
    call.out["UserKind"] = user->type;
    call.out["UserToyKey"] = toyKeyOf(*user);
    call.out["UserCode"] = user->code;
    call.out["CharaData"] = characterText(*user);
    call.out["CharaToyKey"] = toyKeyOf(*user);
    call.out["ProfileAvatarData"] = user->avatar;
    call.out["ProfileAddressCode"] = std::to_string(user->birthplace);
    call.out["UserLang"] = user->lang;
    call.out["LikeCount"] = likesToday(call.db(), other, call.day());
    call.out["LikeTotal"] = user->likeTotal;
    // The allowance applies per recipient and day: after 4 likes for this user 6 are left,
    // whatever others received. One's own profile shows 0, matching the refusal in like.
    call.out["LikeLeft"] = other == call.user ? 0 : std::max(0, likesPerDay - likesGiven(call, other));
}

void usageEvent(Call& call) {
    const std::string event = call.in.text("a");
    if (event == "1" || event == "3") progress(call, Deed::Proposal);
}

void like(Call& call) {
    const int other = call.in.integer("o");
    if (other == call.user || !findUser(call.db(), other)) throw Refused(Result::BadRequest, "no one to like");
    call.out["ResultDetail"] = 0;
    // Likes past the day's allowance are taken kindly and not counted.
    if (likesGiven(call, other) >= likesPerDay) return;
    // The first like of a day inserts a count of 1 and the tenth brings it to 10, after which the
    // check above returns early. like_total runs on across days, so it has to be raised together
    // with this row.
    call.db().run(
        "INSERT INTO likes (from_id, to_id, day, count) VALUES (?, ?, ?, 1) "
        "ON CONFLICT (from_id, to_id, day) DO UPDATE SET count = count + 1",
        call.user, other, call.day());
    call.db().run("UPDATE users SET like_total = like_total + 1 WHERE id = ?", other);
    progress(call, Deed::Like);
    // Only someone who is in a town gets the event; otherwise the like is just counted. A resident
    // likes back only when the caller is in that same town.
    Town* theirs = call.world().townOf(other);
    if (!theirs) return;
    call.world().post(*theirs, 6, call.user, other);
    if (isResident(other) && call.world().townOf(call.user) == theirs) residentLikesBack(call, *theirs, other);
}

void tutorial(Call& call) {
    if (call.in.integer("f") == 1) call.db().run("UPDATE users SET tutorial_done = 1 WHERE id = ?", call.user);
    // Read after the update, so the reply shows the flag just set. A value of "f" other than 1
    // only reads the flag and never clears it.
    const UserRow user = caller(call);
    call.out["ResultDetail"] = 0;
    call.out["TutorialList"] = {{"1", {{"tutorial_flag", user.tutorialDone ? 1 : 0}}}};
}

}  // namespace commands
}  // namespace standin
