/*
 * Keeps each player's achievement counts, grants the reward of a step once its target is reached,
 * and builds the JSON lists about them. A counted deed goes through `progress` or `progressTo` to
 * `update`, which stores the count and the granted steps in `progress` and adds a row to `earned`
 * for each new step. `announceEarned` later turns those rows into a list and deletes them, while
 * `challengeList` reads the counts without changing anything.
 */
#include "standin/server/achievements.h"

#include <array>
#include <vector>

#include "standin/server/content.h"
#include "standin/server/database.h"
#include "standin/server/rewards.h"

namespace standin {
namespace {

struct Step {
    int target;
    /// A reward code; "item" stands for an item of the content, chosen by the achievement.
    const char* reward;
};

struct Achievement {
    // Saved in the `progress` and `earned` rows, so a new number would cut players off from what
    // they have.
    int id;
    Deed deed;
    const char* title;
    // A step's position is its bit in `Progress::received`. Reordering steps or inserting one in
    // front would shift what players have already received.
    std::vector<Step> steps;
};

// Built on the first call and kept until the program ends, so the pointers from `find` stay valid.
const std::vector<Achievement>& achievements() {
    static const std::vector<Achievement> list = {
        {1, Deed::TownVisit, "Town stroller", {{1, "g100"}, {5, "g200"}, {20, "item"}}},
        {2, Deed::Stamp, "Stamp collector", {{1, "g50"}, {10, "g150"}, {50, "item"}}},
        {3, Deed::Like, "Kind heart", {{1, "g50"}, {10, "g200"}, {50, "item"}}},
        {4, Deed::Proposal, "Brave heart", {{1, "g100"}, {5, "item"}}},
        {5, Deed::Friend, "Best friends", {{1, "g100"}, {3, "g300"}, {10, "item"}}},
        {6, Deed::Party, "Party star", {{1, "g100"}, {5, "g300"}, {20, "item"}}},
        {7, Deed::Game, "Game fan", {{1, "g50"}, {10, "g200"}, {30, "item"}}},
        {8, Deed::Treasure, "Treasure hunter", {{1, "g100"}, {7, "item"}}},
        {9, Deed::ToyLink, "Toy pal", {{1, "g300"}, {10, "item"}}},
        {10, Deed::Profile, "Dress up", {{1, "g50"}, {5, "item"}}},
    };
    return list;
}

std::string rewardOf(const Call& call, const Achievement& a, const Step& step) {
    // Compares the text; `==` on two `const char*` would compare addresses.
    if (std::string_view(step.reward) != "item") return step.reward;
    const auto& items = call.services.content.items();
    // The remainder keeps the index in range: with 4 items, achievement 6 gives `items[2]`. The
    // content must hold at least one item.
    return items[std::size_t(a.id) % items.size()];
}

struct Progress {
    int count = 0;
    int received = 0;  // one bit a step
};

Progress read(Call& call, int achievement) {
    auto q = call.db().query("SELECT count, received FROM progress WHERE user_id = ? AND achievement = ?", call.user,
                             achievement);
    // A player without a row yet starts with count 0 and no step received.
    if (!q.executeStep()) return {};
    return {q.getColumn(0).getInt(), q.getColumn(1).getInt()};
}

// One call can grant several steps. For stamps with targets 1, 10 and 50, going from 0 to 12 sets
// bits 0 and 1, so `received` becomes 3, and adds steps 1 and 2 to `earned`.
void update(Call& call, const Achievement& a, int count) {
    Progress p = read(call, a.id);
    p.count = count;
    for (std::size_t i = 0; i < a.steps.size(); ++i) {
        // The bit stops a reward from being granted again each time the count goes up.
        if (p.received & (1 << i) || count < a.steps[i].target) continue;
        p.received |= 1 << i;
        grantReward(call, rewardOf(call, a, a.steps[i]));
        call.db().run("INSERT INTO earned (user_id, achievement, step) VALUES (?, ?, ?)", call.user, a.id, int(i) + 1);
    }
    call.db().run(
        "INSERT INTO progress (user_id, achievement, count, received) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (user_id, achievement) DO UPDATE SET count = excluded.count, received = excluded.received",
        call.user, a.id, p.count, p.received);
}

const Achievement* find(int id) {
    for (const auto& a : achievements())
        if (a.id == id) return &a;
    return nullptr;
}

}  // namespace

void progress(Call& call, Deed deed, int by) {
    for (const auto& a : achievements())
        if (a.deed == deed) update(call, a, read(call, a.id).count + by);
}

// Never lowers a count: a player who drops from 3 friends to 2 stays at 3, and returning to 3
// grants nothing new.
void progressTo(Call& call, Deed deed, int count) {
    for (const auto& a : achievements())
        if (a.deed == deed && read(call, a.id).count < count) update(call, a, count);
}

Json announceEarned(Call& call) {
    Json list = Json::object();
    auto q = call.db().query("SELECT id, achievement, step FROM earned WHERE user_id = ? ORDER BY id", call.user);
    while (q.executeStep()) {
        const Achievement* a = find(q.getColumn(1).getInt());
        const int step = q.getColumn(2).getInt();
        if (!a || step < 1 || step > int(a->steps.size())) continue;
        // Keyed by the row's id, so two steps of one achievement both stay in the list.
        list[std::to_string(q.getColumn(0).getInt())] = {
            {"id", a->id},
            {"title", a->title},
            {"kind", 1},
            {"last_flag", step == int(a->steps.size()) ? 1 : 0},
            {"reward", rewardOf(call, *a, a->steps[std::size_t(step) - 1])},
        };
    }
    // Also removes the rows skipped above, whose achievement or step is no longer in the table.
    call.db().run("DELETE FROM earned WHERE user_id = ?", call.user);
    return list;
}

Json challengeList(Call& call) {
    Json list = Json::object();
    for (const auto& a : achievements()) {
        const Progress p = read(call, a.id);
        Json entry = {{"id", a.id},
                      {"title", a.title},
                      {"kind", 1},
                      {"start_at", "2020-01-01 00:00:00"},
                      {"end_at", "2099-12-31 23:59:59"},
                      {"user_count", p.count}};
        // Always writes ten slots. For stamps, "reward2" is "10,g150", while slots 4 to 10 hold
        // "0" for both reward and flag. An eleventh step would not be listed.
        for (std::size_t n = 1; n <= 10; ++n) {
            const bool exists = n <= a.steps.size();
            // `exists` comes first, so slots past the last step count as not received.
            const bool received = exists && (p.received & (1 << (n - 1)));
            entry["user_reward" + std::to_string(n) + "_flag"] = received ? "1" : "0";
            entry["reward" + std::to_string(n)] =
                exists ? std::to_string(a.steps[n - 1].target) + "," + rewardOf(call, a, a.steps[n - 1]) : "0";
        }
        list[std::to_string(a.id)] = std::move(entry);
    }
    return list;
}

}  // namespace standin
