/*
 * Pays out game scores and daily treasure places. Both commands follow the same order: check the
 * input, grant the rewards, count the deed, then write balances and announcements, so that the
 * reply is built after the grants. Their own refusals come before any write.
 */
#include <algorithm>
#include <cmath>

#include "standin/server/achievements.h"
#include "standin/server/commands/commands.h"
#include "standin/server/config.h"
#include "standin/server/content.h"
#include "standin/server/database.h"
#include "standin/server/random_source.h"
#include "standin/server/rewards.h"
#include "standin/server/users.h"

namespace standin {
namespace {

constexpr int maxScore = 1000000;
constexpr int pointsPerPlayCap = 500;
constexpr int itemScore = 500;
/// Treasure places are squares of a hundredth of a degree, about a kilometre.
constexpr double placeSize = 0.01;

}  // namespace

namespace commands {

void gameResult(Call& call) {
    const int game = call.in.integer("g");
    const int score = call.in.integer("s");
    if (!call.config().gameOpen(game)) throw Refused(Result::BadRequest, "that game is closed");
    if (score < 0 || score > maxScore) throw Refused(Result::BadRequest, "impossible score");
    // The arcade and the parents' game pay points; an event shop's game pays event points for its shop.
    const std::string unit = game > 2 ? "p" : "g";
    // Ten score make a point, rounded down: 9 gives 0, 1234 gives 123, and from 5000 up it stays
    // at 500.
    const int earned = std::min(pointsPerPlayCap, score / 10);
    std::string reward;
    if (earned > 0) {
        reward = unit + std::to_string(earned);
        grantReward(call, reward);
    }
    // From 500 up an item is granted on top of the points; reward then holds the item, which is
    // what the reply names.
    if (score >= itemScore) {
        const auto& items = call.services.content.items();
        reward = items[std::size_t(call.random().range(0, int(items.size()) - 1))];
        grantReward(call, reward);
    }
    progress(call, Deed::Game);
    call.out["ResultDetail"] = 0;
    writeBalances(call);
    call.out["Reward"] = reward;
    call.out["AchievementRewardList"] = announceEarned(call);
}

void achievements(Call& call) {
    call.out["ChallengeList"] = challengeList(call);
}

void treasure(Call& call) {
    const double latitude = call.in.real("x"), longitude = call.in.real("y");
    if (std::fabs(latitude) > 90 || std::fabs(longitude) > 180) throw Refused(Result::BadRequest, "no such place");
    // floor rather than a plain cast keeps the squares beside zero apart: -0.005 gives -1 and
    // 0.005 gives 0. Latitude 35.678 gives 3567.
    const std::string place = std::to_string(std::int64_t(std::floor(latitude / placeSize))) + ":" +
                              std::to_string(std::int64_t(std::floor(longitude / placeSize)));
    const std::string day = call.day();
    auto searched = call.db().query("SELECT 1 FROM treasure_searches WHERE user_id = ? AND place = ? AND day = ?",
                                    call.user, place, day);
    if (searched.executeStep()) {
        // Each place gives its treasure once a day.
        call.out["ResultDetail"] = "1";
        return;
    }
    // Written before the draw, so a place that holds nothing is also used up for the day.
    call.db().run("INSERT INTO treasure_searches (user_id, place, day) VALUES (?, ?, ?)", call.user, place, day);
    // What lies at a place changes every day, and is the same for everyone who looks.
    const engine::Bytes draw = engine::sha256(engine::asBytes(place + "@" + day));
    const auto& items = call.services.content.items();
    Json found = Json::array();
    // The first hash byte picks one of four equally likely outcomes, with 0 meaning nothing found;
    // the second byte picks the item.
    switch (draw[0] % 4) {
        case 1: found.push_back({{"reward", "g100"}, {"title", "Nuv points"}}); break;
        case 2: found.push_back({{"reward", "p30"}, {"title", "Event points"}}); break;
        case 3: found.push_back({{"reward", items[draw[1] % items.size()]}, {"title", "A present"}}); break;
        default: break;
    }
    for (const auto& treasure : found) grantReward(call, treasure["reward"].get<std::string>());
    // Finding nothing does not count as a treasure deed, though the reply keeps the same shape
    // with an empty list.
    if (!found.empty()) progress(call, Deed::Treasure);
    call.out["ResultDetail"] = "0";
    writeBalances(call);
    call.out["EventGpsRewardList"] = std::move(found);
    call.out["AchievementRewardList"] = announceEarned(call);
}

}  // namespace commands
}  // namespace standin
