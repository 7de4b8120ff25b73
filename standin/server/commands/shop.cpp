/*
 * Lists the caller's unsent presents, shows and sells the offers of event shops, and gives out
 * event rewards. Offers are not stored but computed from the content's item list on each request,
 * so the list shown and the purchase agree because both use the same function. Stored purchase
 * counts limit how often an offer can be bought, and event points pay for it. Bought items and
 * event rewards both go through grantReward.
 */
#include <algorithm>

#include "standin/server/commands/commands.h"
#include "standin/server/config.h"
#include "standin/server/content.h"
#include "standin/server/database.h"
#include "standin/server/rewards.h"
#include "standin/server/users.h"

namespace standin {
namespace {

constexpr std::size_t offersPerShop = 6;

struct Offer {
    int id;
    std::string item;
    int price;
    int stock;
};

/// An event shop sells the content's first items: cheap ones often, dearer ones once.
std::vector<Offer> offers(const Call& call) {
    // Offer k gets id k + 1 and price 30 + 20k, with stock 3 for even k and 1 for odd: the first
    // costs 30 with stock 3, the second 50 with stock 1, the sixth 130 with stock 1. The shop
    // number plays no part, and purchases store only the offer id, so reordering the content
    // changes which item an existing count stands for. Content with fewer than six items gives a
    // shorter list.
    const auto& items = call.services.content.items();
    std::vector<Offer> list;
    for (std::size_t k = 0; k < std::min(offersPerShop, items.size()); ++k)
        list.push_back({int(k) + 1, items[k], 30 + 20 * int(k), k % 2 == 0 ? 3 : 1});
    return list;
}

// Numbers 1 and 2 are games without a shop and stay closed here even when the config opens them.
// With the default games 1, 2 and 3, only shop 3 is open.
bool shopOpen(const Call& call, int shop) {
    return shop > 2 && call.config().gameOpen(shop);
}

int bought(Call& call, int shop, int offer) {
    auto q = call.db().query("SELECT count FROM purchases WHERE user_id = ? AND shop = ? AND offer = ?", call.user,
                             shop, offer);
    return q.executeStep() ? q.getColumn(0).getInt() : 0;
}

int unsentPresents(Call& call) {
    auto q = call.db().query("SELECT count(*) FROM presents WHERE user_id = ? AND sent = 0", call.user);
    // A count query yields a row even when nothing matches, so the step needs no check.
    q.executeStep();
    return q.getColumn(0).getInt();
}

}  // namespace

namespace commands {

void presents(Call& call) {
    writeBalances(call);
    Json box = Json::object();
    auto q = call.db().query("SELECT id, item FROM presents WHERE user_id = ? AND sent = 0 ORDER BY id", call.user);
    while (q.executeStep()) box[std::to_string(q.getColumn(0).getInt())] = {{"item_id", q.getColumn(1).getString()}};
    call.out["PresentBoxList"] = std::move(box);
}

void shop(Call& call) {
    const int shop = call.in.integer("g");
    if (!shopOpen(call, shop)) {
        call.out["ResultDetail"] = 1;
        return;
    }
    call.out["ResultDetail"] = 0;
    call.out["EventPoint"] = caller(call).eventPoints;
    Json list = Json::object();
    for (const Offer& offer : offers(call))
        list[std::to_string(offer.id)] = {{"shop_id", offer.id},
                                          {"max_count", offer.stock},
                                          {"bought_count", bought(call, shop, offer.id)},
                                          {"price", offer.price},
                                          {"reward", offer.item}};
    call.out["ShopItemList"] = std::move(list);
}

void buy(Call& call) {
    const int shop = call.in.integer("g");
    const int wanted = call.in.integer("s");
    auto detail = [&call](int d) { call.out["ResultDetail"] = d; };
    const auto all = offers(call);
    const auto offer = std::ranges::find(all, wanted, &Offer::id);
    // 1: the shop is closed, the offer is gone or the box is full; 3: not enough event points.
    if (!shopOpen(call, shop) || offer == all.end() || bought(call, shop, wanted) >= offer->stock ||
        unsentPresents(call) >= presentBoxLimit)
        return detail(1);
    // The balance test and the payment are one statement, so the points cannot drop below zero.
    // With 40 event points and a price of 50 no row changes, and the reply is 3 with nothing
    // granted or counted.
    if (call.db().run("UPDATE users SET event_points = event_points - ?1 WHERE id = ?2 AND event_points >= ?1",
                      offer->price, call.user) != 1)
        return detail(3);
    grantReward(call, offer->item);
    // The first purchase inserts a count of 1 and later ones raise it. Once the count reaches the
    // stock, the check above answers 1.
    call.db().run(
        "INSERT INTO purchases (user_id, shop, offer, count) VALUES (?, ?, ?, 1) "
        "ON CONFLICT (user_id, shop, offer) DO UPDATE SET count = count + 1",
        call.user, shop, wanted);
    detail(0);
}

void eventReward(Call& call) {
    const int reward = call.in.integer("n");
    const auto found = call.config().eventRewards.find(reward);
    // An id that is not configured returns before the insert, so no claim is recorded for it.
    if (found == call.config().eventRewards.end()) {
        call.out["ResultDetail"] = 1;
        return;
    }
    // Each town character's reward is given once; later visits show its picture instead.
    const bool first =
        call.db().run("INSERT OR IGNORE INTO event_rewards (user_id, reward) VALUES (?, ?)", call.user, reward) == 1;
    if (first) grantReward(call, found->second);
    call.out["ResultDetail"] = first ? 0 : 2;
    // Written after the grant, so that the balances in the reply are read when the reward has been
    // handed over. For reward "p100" the first visit answers 0 with that code, a later one 2 with
    // an empty code.
    writeBalances(call);
    call.out["EventCollabReward"] = {{"reward", first ? found->second : ""}};
}

}  // namespace commands
}  // namespace standin
