#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

/// What happens in a town, as the poll hands it out. Kinds are the app's: 1 arrival, 2 departure, 3 stamp,
/// 4 proposal or answer, 6 like (5, a friend's arrival, is an arrival seen by a friend).
struct TownEvent {
    std::int64_t id = 0;
    int kind = 0;
    int from = 0;
    /// 0 for everyone in the town; else the only user who gets it.
    int to = 0;
    /// The stamp or the proposal as the phones exchange it; empty for the other kinds.
    std::string data;
};

struct Visitor {
    /// The last event this visitor was given.
    std::int64_t seen = 0;
    double lastRequest = 0;
    double lastAction = 0;
    bool resident = false;
};

struct Town {
    int id = 0;
    std::map<int, Visitor> visitors;
    std::deque<TownEvent> events;
    std::int64_t nextEvent = 1;

    int people() const;
};

/// One seat of a party room; user 0 is an empty seat.
struct Seat {
    int user = 0;
    int sex = 0;
    /// Which of the user's characters takes part: 0 the first, 1 the twin.
    int index = 0;
    bool computer = false;
};

struct Room {
    int id = 0;
    double opened = 0;
    bool full = false;
    std::array<Seat, 8> seats{};
    /// Each human member's answers: asked user id → yes.
    std::map<int, std::map<int, bool>> answers;
    double firstAnswer = 0;
    /// Member id → member id → count, made once everybody has answered.
    std::optional<std::map<int, std::map<int, int>>> counts;
    std::map<int, double> lastPoll;
};

/// The server's passing state: who stands in which town and who sits in which party room. It is not stored, as
/// a restart empties the towns and rooms of a real game too.
class World {
public:
    static constexpr int townCapacity = 40;
    /// Seconds without any request before a visitor counts as gone.
    static constexpr double goneAfter = 30;
    /// Seconds after which computer-run members fill a room.
    static constexpr double roomFillAfter = 8;

    /// The town the user stands in, if any.
    Town* townOf(int user);
    Town* town(int id);
    /// The first town with room for one more, made when all are full.
    Town& townWithRoom();
    /// Puts the user into the town, leaving any other first.
    void enter(Town& town, int user, double now, bool resident = false);
    /// Removes the user from its town and tells the others.
    void leave(int user);
    /// Adds an event to the town's queue.
    void post(Town& town, int kind, int from, int to = 0, std::string data = {});
    /// The events the visitor has not been given yet, never its own and never one meant for another; they count
    /// as given.
    std::vector<TownEvent> take(Town& town, int user);
    /// Removes visitors that stopped asking, or that did nothing of their own for `idleLimit` seconds; their next
    /// town request learns that their stay has ended.
    void sweep(double now, double idleLimit);
    std::vector<Town>& towns() { return towns_; }

    Room* roomOf(int user);
    /// An open room with a free seat for this sex (and the guest's seat free, when there is a guest), made
    /// when there is none.
    Room& roomWithSeat(int sex, double now, bool withGuest, int guestSeat);
    void sit(Room& room, std::size_t index, Seat seat);
    void leaveRoom(int user);
    void closeRoom(int id);

private:
    std::vector<Town> towns_;
    std::map<int, int> townOf_;
    std::map<int, Room> rooms_;
    std::map<int, int> roomOf_;
    int nextRoom_ = 1;
};

}  // namespace standin
