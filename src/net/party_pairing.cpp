/*
 * Turns eight rows of counts into confessions in two passes. The first lets every seat choose a
 * seat of the other sex and records the choices in both directions, in pick and choosers. The
 * second walks the male seats and groups them by shared target. The debug bits act after the
 * draws, so they change the results and not the random numbers used.
 */
#include "net/party_pairing.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "frame/manager_object.h"
#include "frame/model/random_streams.h"
#include "net/reply.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using Model::PartyResultData;

namespace {

constexpr int seats = 8;
constexpr int firstFemale = 4;

bool male(int seat) {
    return seat < firstFemale;
}

/// One of the highest counts of the row, then one of the other sex when the counts named the same sex.
int choose(const std::vector<int>& row, int seat) {
    // The row must not be empty, or max_element gives the end iterator; pairParty cuts or pads it
    // to eight. A row of zeros makes all eight seats maxima, the chooser's own included.
    const int most = *std::max_element(row.begin(), row.end());
    std::vector<int> maxima;
    for (int j = 0; j < seats; ++j)
        if (row[std::size_t(j)] == most) maxima.push_back(j);
    ManagerObject::PutLog(fmt::format("i{}_maxies({}):{}", seat, seat, listput(maxima)));
    int pick = RandomStreams::party().pick(maxima);
    // Seat 1 with its top count at seats 2 and 4 has the maxima 2 and 4. Drawing 2 leads to a new
    // draw from 4 to 7, which ignores the counts.
    if (male(seat) && male(pick)) {
        Log::warning("male'select_i must be 4 or more");
        pick = RandomStreams::party().range(firstFemale, seats - 1);
    } else if (!male(seat) && !male(pick)) {
        Log::warning("female'select_i must be less than 4");
        pick = RandomStreams::party().range(0, firstFemale - 1);
    }
    ManagerObject::PutLog(fmt::format("i{}_select({}):{}", seat, seat, pick));
    return pick;
}

}  // namespace

std::vector<PartyResultData::AnsData> pairParty(const std::vector<std::vector<int>>& loves, int playerSeat,
                                                int debugCode) {
    std::vector<int> pick(seats);
    std::vector<std::vector<int>> choosers(seats);
    for (int i = 0; i < seats; ++i) {
        std::vector<int> row = i < int(loves.size()) ? loves[std::size_t(i)] : std::vector<int>();
        row.resize(seats, 0);
        // The own seat is zeroed so that a count for oneself cannot win against a positive count.
        row[std::size_t(i)] = 0;
        pick[std::size_t(i)] = choose(row, i);
        choosers[std::size_t(pick[std::size_t(i)])].push_back(i);
    }

    std::vector<PartyResultData::AnsData> answers;
    std::vector<bool> covered(seats, false);
    // If seats 0, 2 and 3 pick 5 and seat 5 picks 2, seat 0 confesses with rivals 2 and 3, success
    // is 2, and seats 2 and 3 are skipped as covered.
    for (int i = 0; i < firstFemale; ++i) {
        if (covered[std::size_t(i)]) continue;
        const int target = pick[std::size_t(i)];
        std::vector<int> rivals;
        int success = -1;
        for (const int chooser : choosers[std::size_t(target)]) {
            covered[std::size_t(chooser)] = true;
            if (chooser != i) rivals.push_back(chooser);
            if (pick[std::size_t(target)] == chooser) success = chooser;
        }
        if (debugCode & 0x80) success = -1;
        ManagerObject::PutLog(fmt::format("---\nans:{}>{} rlen={} res={}", i, target, rivals.size(), success));
        answers.emplace_back(i, target, std::move(rivals), success);
    }

    // Handled after 0x80, so with both bits set the player's confession still succeeds. A negative
    // playerSeat gives one answer of -1 values.
    if (debugCode & 0x40) {
        answers.clear();
        if (playerSeat < 0)
            answers.emplace_back(-1, -1, std::vector<int>(), -1);
        else if (male(playerSeat))
            answers.emplace_back(playerSeat, pick[std::size_t(playerSeat)], std::vector<int>(), playerSeat);
        else
            answers.emplace_back(pick[std::size_t(playerSeat)], playerSeat, std::vector<int>(),
                                 pick[std::size_t(playerSeat)]);
    }
    return answers;
}

}  // namespace Rux2App::Lib::Net
