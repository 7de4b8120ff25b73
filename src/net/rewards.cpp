// Reward codes, item records and the achievements that replies report as newly earned.
#include <regex>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "net/connect_manager.h"
#include "toy/data/byte_management.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

/// The four characters that name an item's package; a shorter code has no package.
std::string itemVersion(const std::string& code) {
    // A code of exactly four characters still passes and is its own version. Of a longer one only
    // the start counts, so "nv010203" gives "nv01".
    if (text::length(code) < 4) throw SystemFault::text("90610", "item code failed:" + code);
    return text::slice(code, 0, 4);
}

}  // namespace

// The version names the package and the whole code names the asset inside it. Code "nv010203" is
// read from package "item_en/nv01" and cached as "item_en/nv01_nv010203_b". The version must
// therefore be set before the call.
Routine<TextAssetPtr> ConnectManager::getitemtext(ItemData item) {
    const std::string package = std::string(folder(FL_INDEX::ITEM)) + "/" + item.version;
    TextAssetPtr asset = co_await GetText(package, item.code, package + "_" + item.code + "_b");
    if (!asset) throw SystemFault::text("90610", "get data failed:" + package + "," + item.code);
    co_return asset;
}

// A code that is too short and a record that cannot be had both throw 90610, so no caller gets an
// item whose title was not looked up.
Routine<ItemData> ConnectManager::getitem(int id, std::string code) {
    ItemData item;
    item.id = id;
    item.code = code;
    item.version = itemVersion(code);
    const TextAssetPtr record = co_await getitemtext(item);
    item.title = ByteManagement::GetItemName(record->bytes);
    co_return item;
}

Routine<RewardData> ConnectManager::getrewarddata(std::string code) {
    RewardData reward;
    if (code.starts_with("nv")) {
        reward.kind = RewardKind::ITEM;
        reward.item = co_await getitem(0, code);
        co_return reward;
    }
    // Group 1 is the letter and group 2 the digits: "g50" becomes 50 NUVLI_PT and "p7" becomes 7
    // EVENT_PT. Static, so the pattern is compiled once.
    static const std::regex points("^([gp])([0-9]+)$");
    std::smatch match;
    if (std::regex_match(code, match, points)) {
        // A count that does not fit is no reward rather than a fault.
        if (const std::optional<int> count = text::toInt(match[2].str())) {
            reward.kind = match[1] == "g" ? RewardKind::NUVLI_PT : RewardKind::EVENT_PT;
            reward.point = *count;
        }
    } else if (code.starts_with("g") || code.starts_with("p")) {
        // Codes with any other first letter come back as the default reward without a log line.
        Log::warning("reward code not understood:{}", code);
    }
    co_return reward;
}

// The entries are taken by value because the loop waits on getrewarddata: the copy lives in the
// coroutine frame, so `entry` stays valid across each wait.
Routine<std::vector<AchieveData>> ConnectManager::createAchieveRewardList(std::vector<Json> entries) {
    std::vector<AchieveData> list;
    for (const Json& entry : entries) {
        AchieveData achieve;
        achieve.aid = GetIntFJ(entry, "id");
        achieve.akind = GetIntFJ(entry, "kind");
        achieve.atitle = GetTextFJ(entry, "title");
        achieve.lastFlag = entry.contains("last_flag") && GetIntFJ(entry, "last_flag") > 0;
        achieve.completed = true;
        // An entry without a reward keeps the default one. A fault from an item reward leaves this
        // routine, and the entries already read are lost with it.
        if (const std::string code = GetTextFJ(entry, "reward"); !code.empty())
            achieve.reward = co_await getrewarddata(code);
        list.push_back(std::move(achieve));
    }
    co_return list;
}

}  // namespace Rux2App::Lib::Net
