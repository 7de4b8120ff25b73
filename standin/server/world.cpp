/*
 * Keeps, in memory only, who stands in which town and who sits in which party room. Events travel
 * through a numbered queue per town: `post` appends, and `take` hands a visitor what lies past its
 * `seen` mark. The maps from user to town and from user to room are a second record of the visitor
 * lists and seats, so both sides have to change together. Callers pass the time in seconds.
 */
#include "standin/server/world.h"

#include <algorithm>

namespace standin {
namespace {

// Enough for any poll to catch up after a late reply; older events are dropped.
constexpr std::size_t eventsKept = 2000;

}  // namespace

int Town::people() const {
    // Residents take up no room: 39 players and 5 residents count as 39, so one more player fits.
    return int(std::ranges::count_if(visitors, [](const auto& v) { return !v.second.resident; }));
}

Town* World::townOf(int user) {
    const auto found = townOf_.find(user);
    return found == townOf_.end() ? nullptr : town(found->second);
}

Town* World::town(int id) {
    for (auto& t : towns_)
        if (t.id == id) return &t;
    return nullptr;
}

Town& World::townWithRoom() {
    for (auto& t : towns_)
        if (t.people() < townCapacity) return t;
    // Ids count up from 1 by position. Growing the vector may move all towns, which makes earlier
    // `Town` pointers and references invalid; the ids in `townOf_` survive that.
    towns_.push_back(Town{.id = int(towns_.size()) + 1});
    return towns_.back();
}

void World::enter(Town& town, int user, double now, bool resident) {
    // Leaving comes first, as `leave` finds the town through `townOf_`; once the new id is stored
    // there, it would remove the user from the new town instead.
    if (Town* current = townOf(user); current && current->id != town.id) leave(user);
    const bool arriving = !town.visitors.contains(user);
    Visitor& v = town.visitors[user];
    v.lastRequest = v.lastAction = now;
    v.resident = resident;
    townOf_[user] = town.id;
    if (arriving) post(town, 1, user);
    // The visitor learns of those already here from the entry reply, not from its polls.
    v.seen = town.nextEvent - 1;
}

void World::leave(int user) {
    Town* t = townOf(user);
    townOf_.erase(user);
    if (!t) return;
    t->visitors.erase(user);
    post(*t, 2, user);
}

void World::post(Town& town, int kind, int from, int to, std::string data) {
    town.events.push_back({town.nextEvent++, kind, from, to, std::move(data)});
    while (town.events.size() > eventsKept) town.events.pop_front();
}

std::vector<TownEvent> World::take(Town& town, int user) {
    std::vector<TownEvent> taken;
    auto found = town.visitors.find(user);
    if (found == town.visitors.end()) return taken;
    for (const auto& e : town.events)
        if (e.id > found->second.seen && e.from != user && (e.to == 0 || e.to == user)) taken.push_back(e);
    // The mark also passes the events that were skipped: with `seen` 4 and `nextEvent` 8, events 5
    // to 7 are looked at once and `seen` becomes 7.
    found->second.seen = town.nextEvent - 1;
    return taken;
}

void World::sweep(double now, double idleLimit) {
    // The ids are collected first because `leave` erases from the very maps these loops walk.
    std::vector<int> leaving;
    for (const auto& t : towns_)
        for (const auto& [user, v] : t.visitors)
            if (!v.resident && (now - v.lastRequest > goneAfter || now - v.lastAction > idleLimit))
                leaving.push_back(user);
    for (int user : leaving) leave(user);
}

Room* World::roomOf(int user) {
    const auto found = roomOf_.find(user);
    if (found == roomOf_.end()) return nullptr;
    const auto room = rooms_.find(found->second);
    return room == rooms_.end() ? nullptr : &room->second;
}

Room& World::roomWithSeat(int sex, double now, bool withGuest, int guestSeat) {
    for (auto& [id, room] : rooms_) {
        if (room.full) continue;
        // Seats 0 to 3 belong to sex 0, seats 4 to 7 to any other value.
        const int first = sex == 0 ? 0 : 4;
        const bool seat = std::any_of(room.seats.begin() + first, room.seats.begin() + first + 4,
                                      [](const Seat& s) { return s.user == 0; });
        const bool guestFree = !withGuest || room.seats[std::size_t(guestSeat)].user == 0;
        if (seat && guestFree) return room;
    }
    Room& room = rooms_[nextRoom_];
    room.id = nextRoom_++;
    room.opened = now;
    return room;
}

void World::sit(Room& room, std::size_t index, Seat seat) {
    // A computer member gets no entry here, so `roomOf` and `leaveRoom` work for human members
    // only.
    if (!seat.computer) roomOf_[seat.user] = room.id;
    room.seats[index] = seat;
}

void World::leaveRoom(int user) {
    Room* room = roomOf(user);
    roomOf_.erase(user);
    if (!room) return;
    for (auto& seat : room->seats)
        if (seat.user == user && !seat.computer) seat = Seat{};
    room->answers.erase(user);
}

void World::closeRoom(int id) {
    std::erase_if(roomOf_, [id](const auto& entry) { return entry.second == id; });
    rooms_.erase(id);
}

}  // namespace standin
