// The present box, the event point shop, and the rewards of the events' town users.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "frame/manager_object.h"
#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

/// The shop's answer codes.
enum ShopCode { NotHeld = 1, BoxFull = 2, TooFewPoints = 3 };

// BuyShopItem refuses at this count or above before anything is sent to the server.
constexpr int presentBoxLimit = 999;

/// The present box's members: record id → entry. Names that are no number are left out.
std::vector<std::pair<int, Json>> presentEntries(const Reply& reply) {
    std::vector<std::pair<int, Json>> entries;
    const Json& json = reply.json();
    const auto list = json.find("PresentBoxList");
    if (list == json.end() || !list->is_object()) return entries;
    for (const auto& [name, entry] : list->items()) {
        const std::optional<int> id = text::toInt(name);
        if (!id || !entry.is_object()) {
            Log::warning("GetPresents: present {} unreadable, skipped", name);
            continue;
        }
        entries.emplace_back(*id, entry);
    }
    return entries;
}

}  // namespace

// Both balances are stored before the items are resolved. getitem is awaited for one entry after
// another, so the items keep the member order of the reply.
Routine<> ConnectManager::GetPresents(Events::CallPtr call) {
    const Reply reply = co_await exchange(request(Command::PresentBox));
    Player& player = me();
    player.gcp = reply.GetIntFJ("Point");
    player.evp = reply.GetIntFJ("EventPoint");
    PresentData presents;
    presents.gpt = player.gcp;
    for (const auto& [id, entry] : presentEntries(reply))
        presents.items.push_back(co_await getitem(id, GetTextFJ(entry, "item_id")));
    // Debug bit 0x10 appends an item that the server did not send, with record id 0.
    if (ManagerObject::app.debugCode & 0x10)
        presents.items.push_back({.id = 0, .code = "nv18_as16053_1", .version = "nv18", .title = "テストアイテム"});
    call->answer(true, std::move(presents));
}

// Makes two exchanges: the present box for the item count that BuyShopItem later checks, then the
// shop itself. BuyShopItem also ends here after a purchase, with the same call, so parameter 0
// must be the shop id for both.
Routine<> ConnectManager::GetShopInfo(Events::CallPtr call) {
    co_await showBusy();
    const int shopId = call->parameter()[0].as<int>();
    const Reply box = co_await exchange(request(Command::PresentBox));
    me().SetItemCount(isObjectFJ(box.json(), "PresentBoxList") ? int(box.json()["PresentBoxList"].size()) : 0);

    SendParam param = request(Command::Shop);
    param.g = shopId;
    const Reply shop = co_await exchange(param);
    // Any non-zero detail is answered as NotHeld. The return skips the hideBusy further down, so
    // the overlay is lowered here.
    if (shop.detail() != 0) {
        co_await hideBusy();
        co_return call->answer(false, int(NotHeld));
    }
    me().evp = shop.GetIntFJ("EventPoint");
    ShopInfoData info;
    info.shopid = shopId;
    for (const Json& offer : shop.list("ShopItemList")) {
        // An offer with max_count 5 and bought_count 3 has a stock of 2 and is listed; with 5
        // bought the stock is 0 and the offer is left out.
        const int stock = GetIntFJ(offer, "max_count") - GetIntFJ(offer, "bought_count");
        if (stock < 1) continue;
        info.itemlist.push_back({.sid = GetIntFJ(offer, "shop_id"),
                                 .item = co_await getitem(0, GetTextFJ(offer, "reward")),
                                 .price = GetIntFJ(offer, "price"),
                                 .stock = stock});
    }
    info.assetbundle = co_await LoadAssetBundle(fmt::format("{}/pointshop/event{}", folder(FL_INDEX::SCENES), shopId));
    // The cover goes before the answer, so that the first tap on the shop lands on the shop.
    co_await hideBusy();
    call->answer(true, std::move(info));
}

// Checks the stored item count, sends the purchase and answers. On success GetShopInfo gives the
// answer with fresh stock and points, so this method must not answer as well.
Routine<> ConnectManager::BuyShopItem(Events::CallPtr call) {
    co_await showBusy();
    const int shopId = call->parameter()[0].as<int>();
    const ShopItem offer = call->parameter()[1].as<ShopItem>();
    if (me().itemCount() >= presentBoxLimit) {
        call->answer(false, int(BoxFull));
        co_return co_await hideBusy();
    }
    SendParam param = request(Command::BuyShopItem);
    param.g = shopId;
    param.s = offer.sid;
    const Reply bought = co_await exchange(param);
    // Detail 0 returns from inside the switch, since GetShopInfo lowers the overlay itself. Detail
    // 3 and the other refusals are answered here and go on to the hideBusy below.
    switch (bought.detail()) {
        // The shop is loaded again, and that answers the purchase.
        case 0: co_return co_await GetShopInfo(call);
        case 3: call->answer(false, int(TooFewPoints)); break;
        default: call->answer(false, int(NotHeld));
    }
    co_await hideBusy();
}

Routine<Value> ConnectManager::getprofileimage(int uid) {
    co_return Value(co_await GetSprite("npc/npcprof", fmt::format("profileimg_{}", uid)));
}

// Answers with one of two kinds of value: the town user's picture when there is no reward id or
// the detail is 2, otherwise the reward data. Detail 1 throws before the call is answered.
Routine<> ConnectManager::GetEventReward(Events::CallPtr call) {
    co_await showBusy();
    const int uid = call->parameter()[0].as<int>();
    const int rewardId = call->parameter()[1].as<int>();
    // The lambda captures by reference, which holds because it and the variables it uses live in
    // this coroutine's frame and its routine is awaited before that frame ends.
    const auto profile = [&]() -> Routine<> {
        const Value picture = co_await getprofileimage(uid);
        co_await hideBusy();
        call->answer(true, picture);
    };
    if (rewardId <= 0) co_return co_await profile();

    SendParam param = request(Command::EventReward);
    param.n = rewardId;
    const Reply reply = co_await exchange(param);
    const int detail = reply.detail();
    if (detail == 1) throw SystemFault::text("90710", "reward id failed:" + std::to_string(rewardId));
    // The balances are stored before detail 2 branches off, so they are also current when just the
    // picture is answered.
    me().gcp = reply.GetIntFJ("Point");
    me().evp = reply.GetIntFJ("EventPoint");
    if (detail == 2) co_return co_await profile();
    const Json& json = reply.json();
    const std::string code = json.contains("EventCollabReward") ? GetTextFJ(json["EventCollabReward"], "reward") : "";
    // The busy overlay stays: the town follows a reward with its event scene, which lowers it.
    call->answer(true, co_await getrewarddata(code));
}

}  // namespace Rux2App::Lib::Net
