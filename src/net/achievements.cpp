// Achievements with their progress, the two mini-games' opening and results, and the treasure search.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "net/connect_manager.h"
#include "toy/data/chara_management.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// The server numbers the fields from 1, so these are "reward1" to "reward10" with
// "user_reward1_flag" to "user_reward10_flag".
constexpr int steps = 10;
// Must not exceed townNpcs: the shuffled ids are cut to this length, and a greater one would pad
// them with zeros.
constexpr int guests = 13;
constexpr int townNpcs = 40;
// Counted in pauses of one second.
constexpr int locationWaits = 31;

/// One step of an achievement: received, open (with its target and reward code), or none.
struct Step {
    enum class State { None, Received, Open } state = State::None;
    int target = 0;
    std::string reward;
};

// An open step's code is "target,reward": "50,abc" gives target 50 and reward "abc". Any other
// number of pieces, or a target that is no number, is logged and treated as no step. A received
// step returns before its code is split, so its format does not matter.
Step readStep(const Json& entry, int n) {
    const std::string flag = GetTextFJ(entry, fmt::format("user_reward{}_flag", n));
    const std::string code = GetTextFJ(entry, fmt::format("reward{}", n));
    if (code.empty() || code == "0" || (flag != "0" && flag != "1")) return {};
    if (flag == "1") return {.state = Step::State::Received};
    const std::vector<std::string> pieces = text::split(code, ',');
    const std::optional<int> target = pieces.size() == 2 ? text::toInt(pieces[0]) : std::nullopt;
    if (!target) {
        Log::warning("GetAchieves: step {} of {} unreadable: {}", n, GetTextFJ(entry, "id"), code);
        return {};
    }
    return {.state = Step::State::Open, .target = *target, .reward = pieces[1]};
}

std::string icon(int id, int step) {
    return fmt::format("challenge{}_{}", id, step);
}

}  // namespace

// Answers with one record per achievement, built from its first open step. With user_count 30,
// step 1 received and step 2 open at "50,abc", achievement 7 gets count 20, icon "challenge7_2"
// and the reward read from "abc". The call is taken by value, as in the other routines here, so
// that the coroutine frame keeps it alive across each co_await.
Routine<> ConnectManager::GetAchieves(Events::CallPtr call) {
    const Reply reply = co_await exchange(request(Command::Achievements));
    std::vector<AchieveData> list;
    SpriteAtlasPtr icons;
    for (const Json& entry : reply.list("ChallengeList")) {
        AchieveData achieve;
        achieve.aid = GetIntFJ(entry, "id");
        achieve.atitle = GetTextFJ(entry, "title");
        achieve.akind = GetIntFJ(entry, "kind");
        achieve.startTime = GetTextFJ(entry, "start_at");
        achieve.endTime = GetTextFJ(entry, "end_at");
        // Assumed until an open step turns up. If all steps are received, it stays true and the
        // icon is that of the last one.
        achieve.completed = true;
        const int progress = GetIntFJ(entry, "user_count");
        std::string name;
        for (int n = 1; n <= steps; ++n) {
            const Step step = readStep(entry, n);
            if (step.state == Step::State::Received) name = icon(achieve.aid, n);
            if (step.state != Step::State::Open) continue;
            achieve.count = step.target - progress;
            name = icon(achieve.aid, n);
            achieve.reward = co_await getrewarddata(step.reward);
            achieve.completed = false;
            break;
        }
        // Loaded with the first entry and reused for the rest, so an empty list needs no atlas and
        // cannot fail for want of one.
        if (!icons) icons = co_await GetAtlas(fmt::format("{}/achieve/rewards", folder(FL_INDEX::SCENES)), "rewards");
        if (!icons) throw SystemFault::text("91010", "rewardspriteatlas  failed");
        achieve.aicon = icons->find(name);
        list.push_back(std::move(achieve));
    }
    call->answer(true, std::move(list));
}

// Tells whether some achievement still has an open step, whatever the progress towards it. It asks
// the server afresh, so it sees the state after a result has been booked.
Routine<bool> ConnectManager::checkAchieveCount() {
    const Reply reply = co_await exchange(request(Command::Achievements));
    for (const Json& entry : reply.list("ChallengeList"))
        for (int n = 1; n <= steps; ++n)
            if (readStep(entry, n).state == Step::State::Open) co_return true;
    co_return false;
}

// Collects what a mini-game needs to start: package, title, characters and the users of running
// collaborations. A game that is not in the server's open list is answered with false and code 4
// before anything is loaded.
Routine<> ConnectManager::GetMinigameInfo(Events::CallPtr call) {
    const int game = call->parameter()[0].as<int>();
    const Reply events = co_await exchange(request(Command::EventInfo));
    const int season = events.GetIntFJ("GameAsset");
    const std::vector<int> collabs = events.GetIntArrayFJ("EventCollabAsset");
    const std::vector<int> open = events.GetIntArrayFJ("EventGameId");
    if (std::find(open.begin(), open.end(), game) == open.end()) co_return call->answer(false, 4);

    MinigameData data;
    data.mid = data.rewardId = game;
    const std::optional<Entity_NpcList2> sheet = co_await npclist();
    if (!sheet) throw SystemFault::text("90510", "get data failed:npc/npclist,NpcList2");
    std::optional<CoraboInfo> shop;
    for (const int id : collabs) {
        if (id <= 0) continue;
        std::optional<CoraboInfo> event = co_await coraboinfo(id, "unknown file:");
        if (!event) continue;
        if (event->game_flag)
            for (const int uid : event->game_sp_uids)
                if (UserPtr user = npcuser(*sheet, uid)) data.eventUserList.push_back(std::move(user));
        // The event may be moved away only now that its user ids have been read. If several events
        // have a shop, the last one in the list wins.
        if (game > 2 && event->shop_flag) shop = std::move(event);
    }
    if (game <= 0) co_return call->answer(true, std::move(data));

    const std::string scenes = folder(FL_INDEX::SCENES);
    // Game 1 picks its package by the server's season number, the others by their own game number.
    if (game == 1) {
        data.assetBundle = co_await LoadAssetBundle(fmt::format("{}/minigame1/season{}", scenes, season));
        data.title = "minigame1";
        co_return call->answer(true, std::move(data));
    }
    data.assetBundle = co_await LoadAssetBundle(fmt::format("{}/minigame2/event{}", scenes, game));
    data.title = "minigame2";
    // A collaboration shop brings its own guests, led by the player's first character. Without
    // one, the guests are drawn from the town.
    if (game > 2 && shop && !shop->shop_guest_cids.empty()) {
        data.title = "minigame2_" + shop->title;
        data.charaList.push_back(me().chara1);
        for (const int cid : shop->shop_guest_cids) data.charaList.push_back(CharaManagement::GetPureChara(cid));
    } else {
        std::vector<int> ids;
        for (int id = 1; id <= townNpcs; ++id) ids.push_back(id);
        // Shuffling the ids 1 to 40 and keeping the first 13 draws without repeats. Ids with no
        // user or no first character are skipped below, so fewer than 13 guests may come.
        Random::shuffle(ids);
        ids.resize(guests);
        for (const int id : ids) {
            const UserPtr user = npcuser(*sheet, id);
            if (!user || !user->chara1) continue;
            data.charaList.push_back(user->chara2 && Random::range(0, 1) == 1 ? user->chara2 : user->chara1);
        }
    }
    call->answer(true, std::move(data));
}

Routine<> ConnectManager::GetMinigameResult(Events::CallPtr call) {
    // Copied out of the call, since it is still read after the routine has been suspended.
    const MinigameData game = call->parameter()[0].as<MinigameData>();
    const int score = call->parameter()[1].as<int>();
    SendParam param = request(Command::MinigameResult);
    param.g = game.rewardId;
    param.s = score;
    const Reply reply = co_await exchange(param);
    MinigameResultData result;
    result.mid = game.mid;
    // Both start from the score just played; nothing in the reply changes them.
    result.score = result.highscore = score;
    result.point = reply.GetIntFJ("Point");
    result.eventPoint = reply.GetIntFJ("EventPoint");
    if (const std::string reward = reply.text("Reward"); !reward.empty()) {
        result.rewardFlag = true;
        result.reward = co_await getrewarddata(reward);
    }
    // The server sends totals, so they replace the user's counts and are not added to them.
    me().gcp = result.point;
    me().evp = result.eventPoint;
    if (isObjectFJ(reply.json(), "AchievementRewardList")) {
        result.achieves = co_await createAchieveRewardList(reply.list("AchievementRewardList"));
        // Runs a second exchange, and only when the reply carries an achievement reward list.
        result.ndAchieveFlag = co_await checkAchieveCount();
    }
    call->answer(true, std::move(result));
}

Routine<> ConnectManager::SearchTreasure(Events::CallPtr call) {
    // Every way this search fails ends all of the connector's work, as its scene expects.
    const auto fail = [this, call](int code) {
        // The caller gets its code before cancelAll ends the connector's work, of which this
        // search is a part.
        call->answer(false, code);
        cancelAll();
    };
    const LinkAnswer allowed = co_await link().check();
    ManagerObject::PutLog(fmt::format("gps_check:{},{}", allowed.ok, allowed.data.toString()));
    if (!allowed.ok) {
        ManagerObject::PutLog("gps_check false:" + allowed.error());
        // Code 2 stands for a permission that is off and, further down, for a location that failed
        // or took too long; code 1 covers the other refusals and a disabled location service.
        co_return fail(allowed.error() == "permoff" ? 2 : 1);
    }
    Location& location = engine().platform().location;
    if (!location.enabled()) {
        ManagerObject::PutLog("gps_check isEnabledByUser");
        co_return fail(1);
    }
    location.start();
    // A search stopped from outside while it waits for a fix lets the phone's location service go as well.
    const struct Release {
        Location& location;
        ~Release() {
            // The paths below stop the service themselves, so this acts only when the routine is
            // left before they do.
            if (location.status() != Location::Status::Stopped) location.stop();
        }
    } release{location};
    // A failed status ends the wait at once. Otherwise the loop pauses while waits runs from 0 to
    // 30 and gives up at 31, after about 31 seconds.
    for (int waits = 0; location.status() != Location::Status::Running; ++waits) {
        if (location.status() == Location::Status::Failed || waits >= locationWaits) {
            ManagerObject::PutLog(fmt::format("gps_check LocationServiceStatus.Failed:cht={}", waits));
            location.stop();
            co_return fail(2);
        }
        co_await seconds(1.0f);
    }
    const Location::Fix fix = location.fix().value_or(Location::Fix{});
    location.stop();

    SendParam param = request(Command::Treasure);
    // The request expects latitude in x and longitude in y, not the usual map order.
    param.x = fix.latitude;
    param.y = fix.longitude;
    const Reply reply = co_await exchange(param);
    SearchTreasureData found;
    // The detail may come as the text "0" or as the number.
    if (reply.has("ResultDetail") && reply.text("ResultDetail") != "0") {
        // A search without a find still counts as a success: the caller gets true with empty
        // lists, and the user's points stay as they were.
        call->answer(true, std::move(found));
        co_return cancelAll();
    }
    me().gcp = reply.GetIntFJ("Point");
    me().evp = reply.GetIntFJ("EventPoint");
    const Json& json = reply.json();
    // Only the first entry is used, so found.treasures holds one treasure at most.
    if (const auto list = json.find("EventGpsRewardList"); list != json.end() && list->is_array() && !list->empty()) {
        const Json& first = list->front();
        TreasureData treasure;
        treasure.reward = co_await getrewarddata(GetTextFJ(first, "reward"));
        // The kind comes from the reward code. Items bring their title along, while both kinds of
        // points have a fixed one.
        switch (treasure.reward.kind) {
            case RewardKind::ITEM: treasure.title = GetTextFJ(first, "title"); break;
            case RewardKind::NUVLI_PT: treasure.title = "ぬぶりポイント"; break;
            case RewardKind::EVENT_PT: treasure.title = "イベントポイント"; break;
        }
        found.treasures.push_back(std::move(treasure));
    }
    if (isObjectFJ(json, "AchievementRewardList"))
        found.achieves = co_await createAchieveRewardList(reply.list("AchievementRewardList"));
    call->answer(true, std::move(found));
}

}  // namespace Rux2App::Lib::Net
