/*
 * Runs a party from seating to pairing. enterParty seats the caller, partyPoll waits and fills the
 * empty seats with computer-run members, partyAnswers stores each member's yes or no, and
 * partyCounts turns the answers into liking values. The shared state is the Room in World: full,
 * answers, firstAnswer and counts mark how far it has come, and here it is the members' own
 * requests that move it forward. Seats 0 to 3 hold sex 0 and seats 4 to 7 sex 1.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/text.h"
#include "standin/server/achievements.h"
#include "standin/server/acquaintances.h"
#include "standin/server/commands/commands.h"
#include "standin/server/config.h"
#include "standin/server/content.h"
#include "standin/server/random_source.h"
#include "standin/server/users.h"
#include "standin/server/world.h"

namespace standin {
namespace {

// Computer-run members use ids of 92000 plus their character number, so character 7 is user 92007
// and subtracting gives it back.
constexpr int computerIds = 92000;
constexpr int computerCharacters = 40;
/// Seconds after the first answer before members who have not answered count as having said no.
constexpr double answersWait = 30;

enum Detail { Fine = 0, NoParty = 1, Dropped = 2 };

bool male(std::size_t seat) {
    return seat < 4;
}

// Writes Dropped before returning null, so a command that gets null just returns.
Room* roomOrDrop(Call& call) {
    Room* room = call.world().roomOf(call.user);
    if (!room) call.out["ResultDetail"] = int(Dropped);
    return room;
}

/// Fills the empty seats with computer-run characters of the seat's sex, each at most once.
void fill(Call& call, Room& room) {
    // A guest already seated by enterParty counts as taken, so that no character appears twice.
    std::vector<int> taken;
    for (const auto& seat : room.seats)
        if (seat.computer) taken.push_back(seat.user - computerIds);
    for (std::size_t i = 0; i < room.seats.size(); ++i) {
        if (room.seats[i].user != 0) continue;
        const int sex = male(i) ? 0 : 1;
        std::vector<int> free;
        for (int n = 1; n <= computerCharacters; ++n)
            if (call.services.content.npcSex(n) == sex && std::ranges::find(taken, n) == taken.end()) free.push_back(n);
        // With no character of that sex left the seat stays empty, yet the room still becomes
        // full; later code therefore skips seats with user 0.
        if (free.empty()) continue;
        const int n = free[std::size_t(call.random().range(0, int(free.size()) - 1))];
        taken.push_back(n);
        call.world().sit(room, i, {computerIds + n, sex, 0, true});
    }
    room.full = true;
}

Json member(Call& call, const Seat& seat, std::size_t index) {
    const auto user = seat.computer ? std::nullopt : findUser(call.db(), seat.user);
    return {{"party_uid", seat.user},
            {"party_no", int(index) + 1},
            {"party_user_lang", user ? user->lang : 1},
            {"party_user_kind", user ? user->type : 4},
            {"party_gender", seat.sex},
            {"party_twins_flag", seat.index},
            {"party_toy_key", user ? toyKeyOf(*user) : "0"},
            {"party_chara_data", user ? characterText(*user) : ""}};
}

/// Every member's liking for every member of the other sex. Each row has distinct values, so that every phone
/// pairs the room alike; a yes weighs most, and being wanted by someone makes one like them back.
std::map<int, std::map<int, int>> count(Call& call, const Room& room) {
    std::map<int, std::map<int, int>> counts;
    for (std::size_t i = 0; i < room.seats.size(); ++i) {
        const Seat& me = room.seats[i];
        if (me.user == 0) continue;
        const std::size_t first = male(i) ? 4 : 0;
        std::array<int, 4> base{1, 2, 3, 4};
        // Shuffles 1 to 4 by swapping each place with a random one at or below it, so a row starts
        // from four distinct values.
        for (int k = 3; k > 0; --k) std::swap(base[std::size_t(k)], base[std::size_t(call.random().range(0, k))]);
        auto& row = counts[me.user];
        const auto mine = room.answers.find(me.user);
        for (std::size_t k = 0; k < 4; ++k) {
            const Seat& other = room.seats[first + k];
            if (other.user == 0) continue;
            // The bonuses of 10 and 5 exceed the spread of the base, so totals fall into separate
            // bands and stay distinct: 1-4 without either, 6-9 wanted, 11-14 own yes, 16-19 both.
            int value = base[k];
            std::optional<bool> myAnswer;
            if (mine != room.answers.end())
                if (const auto a = mine->second.find(other.user); a != mine->second.end()) myAnswer = a->second;
            if (myAnswer == true) value += 10;
            const auto theirs = room.answers.find(other.user);
            const bool wanted =
                theirs != room.answers.end() && theirs->second.contains(me.user) && theirs->second.at(me.user);
            // An unset answer compares unequal to false, so a member who gave none, such as a
            // computer-run one, still gains 5 from being wanted; a clear no does not.
            if (wanted && myAnswer != false) value += 5;
            row[other.user] = value;
        }
    }
    return counts;
}

}  // namespace

namespace commands {

void enterParty(Call& call) {
    if (!call.config().party) {
        call.out["ResultDetail"] = int(NoParty);
        return;
    }
    const int sex = call.in.integer("g") == 0 ? 0 : 1;
    const int index = call.in.integer("f") > 0 ? 1 : 0;
    const int guest = call.in.integer("n");
    if (guest < 0 || guest > 999) throw Refused(Result::BadRequest, "no such guest");
    World& world = call.world();
    // Leaving comes before the search for a seat, so the caller does not hold seats in two rooms.
    world.leaveRoom(call.user);
    // An event's guest sits at the end of its row: seat 4 for a boy, seat 8 for a girl.
    const int guestSex = guest > 0 ? call.services.content.npcSex(guest) : 0;
    const std::size_t guestSeat = guestSex == 0 ? 3 : 7;
    Room& room = world.roomWithSeat(sex, call.realtime, guest > 0, int(guestSeat));
    const std::size_t first = sex == 0 ? 0 : 4;
    for (std::size_t i = first; i < first + 4; ++i) {
        // The guest's seat is passed over because the guest sits down after the caller: with a
        // guest at index 3, a boy gets 0, 1 or 2.
        if (room.seats[i].user != 0 || (guest > 0 && i == guestSeat)) continue;
        world.sit(room, i, {call.user, sex, index, false});
        break;
    }
    if (guest > 0) world.sit(room, guestSeat, {computerIds + guest, guestSex, 0, true});
    // Runs once the caller is seated. Members who enter later record the pair themselves, since a
    // meeting is stored for both sides.
    meetRoom(call, room);
    room.lastPoll[call.user] = call.realtime;
    progress(call, Deed::Party);
    call.out["ResultDetail"] = int(Fine);
    call.out["AchievementRewardList"] = announceEarned(call);
}

void partyPoll(Call& call) {
    Room* room = roomOrDrop(call);
    if (!room) return;
    room->lastPoll[call.user] = call.realtime;
    const bool allSeated = std::ranges::all_of(room->seats, [](const Seat& s) { return s.user != 0; });
    // With all seats taken, fill adds nobody and just marks the room full.
    if (!room->full && (allSeated || call.realtime - room->opened >= World::roomFillAfter)) fill(call, *room);
    call.out["ResultDetail"] = int(Fine);
    if (!room->full) {
        // Rounded up and at least 1, because 0 is what a full room reports: 12.3 seconds left
        // gives 13.
        call.out["WaitTime"] = std::max(1, int(std::ceil(World::roomFillAfter - (call.realtime - room->opened))));
        return;
    }
    call.out["WaitTime"] = 0;
    Json members = Json::object();
    for (std::size_t i = 0; i < room->seats.size(); ++i)
        if (room->seats[i].user != 0) members[std::to_string(i + 1)] = member(call, room->seats[i], i);
    call.out["PartyMemberListV2"] = std::move(members);
}

void partyAnswers(Call& call) {
    Room* room = roomOrDrop(call);
    if (!room) return;
    // The room was paired off without this member, who idled past the others' wait: it has left the party.
    if (room->counts && !room->answers.contains(call.user)) {
        call.world().leaveRoom(call.user);
        call.out["ResultDetail"] = int(Dropped);
        return;
    }
    const auto parts = engine::text::split(call.in.text("d"), ',');
    if (parts.size() != 4) throw Refused(Result::BadRequest, "the answers need four values");
    std::map<int, bool> answers;
    // The text holds two pairs of id and answer: "92007,0,92007,1" stores one yes for 92007.
    for (std::size_t i = 0; i < 4; i += 2) {
        const auto asked = engine::text::toInt(parts[i]);
        const auto answer = engine::text::toInt(parts[i + 1]);
        if (!asked || !answer) throw Refused(Result::BadRequest, "the answers are not numbers");
        // An id that is not another member of this room is ignored rather than refused, the
        // caller's own included.
        if (std::ranges::none_of(room->seats, [&](const Seat& s) { return s.user == *asked && s.user != call.user; }))
            continue;
        // Asked about the same member in both rounds: a yes in either counts.
        answers[*asked] = answers[*asked] || *answer == 1;
    }
    // Has to come before the answers are stored, since afterwards the map is no longer empty and
    // the wait would have no start.
    if (room->answers.empty()) room->firstAnswer = call.realtime;
    room->answers[call.user] = std::move(answers);
    call.out["ResultDetail"] = int(Fine);
}

void partyCounts(Call& call) {
    Room* room = roomOrDrop(call);
    if (!room) return;
    call.out["ResultDetail"] = int(Fine);
    if (!room->counts) {
        // Empty seats and computer-run members count as done, so the room waits for its real
        // members alone.
        const bool everyone = std::ranges::all_of(
            room->seats, [room](const Seat& s) { return s.user == 0 || s.computer || room->answers.contains(s.user); });
        const bool waited = !room->answers.empty() && call.realtime - room->firstAnswer >= answersWait;
        if (!room->full || !(everyone || waited)) {
            call.out["WaitTime"] = 1;
            return;
        }
        // Counted once and kept: count draws random numbers, so a second run could give phones in
        // the same room different pairings.
        room->counts = count(call, *room);
    }
    call.out["WaitTime"] = 0;
    Json list = Json::object();
    for (const auto& [user, row] : *room->counts) {
        Json cells = Json::object();
        for (const auto& [other, value] : row) cells[std::to_string(other)] = value;
        list[std::to_string(user)] = std::move(cells);
    }
    call.out["PartyCountList"] = std::move(list);
}

}  // namespace commands
}  // namespace standin
