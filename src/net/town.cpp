// Entering the town: who is there, what the season and the events bring, and the computer-run users.
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// Town characters are numbered 1 to 40. The same number is the least length the first sheet of the
// character list must have.
constexpr int townNpcs = 40;

// Joins the folder and the path as they are, so `below` has to begin with a slash: "/town/season3"
// gives "scenes_en/town/season3".
std::string scenes(std::string_view below) {
    return std::string(ResourceManager::folder(FL_INDEX::SCENES)) + std::string(below);
}

// Only builds the fault; the caller throws it. The code is a parameter because each caller reports
// under its own number.
SystemFault missing(std::string code, const std::string& package, const std::string& asset) {
    return SystemFault::text(std::move(code), "get data failed:" + package + "," + asset);
}

/// The town tutorial reply: done when its first entry says so; anything else is not done.
bool tutorialDone(const Reply& reply) {
    // The list is an object keyed by text, not an array:
    // {"TutorialList":{"1":{"tutorial_flag":1}}} is done. Each level is checked for its shape
    // before the next is looked up.
    const Json& json = reply.json();
    const auto list = json.find("TutorialList");
    if (list == json.end() || !list->is_object()) return false;
    const auto first = list->find("1");
    return first != list->end() && first->is_object() && GetIntFJ(*first, "tutorial_flag") == 1;
}

}  // namespace

// The target is where town events are delivered. loopgettown and sendtimeout2town test it first
// and do nothing for the town while it is empty.
void ConnectManager::setTownTarget(const Events::CallPtr& call) {
    const Value& target = call->parameter()[0];
    mTownEventTarget = target.valueOr<Handle<Node>>();
}

// Throws when a member does not read; the callers catch that for each entry. The data is assigned
// last, so an action is not left with a half-built user.
void ConnectManager::settownuser(const Json& entry, TownActionData& action) const {
    auto user = std::make_shared<User>(GetIntFJ(entry, "cast_uid"));
    user->ukind = UserKind::ANOTHER;
    user->utype = UserType(GetIntFJ(entry, "cast_user_kind"));
    uinitchara(GetTextFJ(entry, "cast_toy_key"), GetTextFJ(entry, "cast_data"), GetIntFJ(entry, "cast_user_lang"),
               *user);
    action.data = UserPtr(std::move(user));
}

void ConnectManager::setcastlist(const std::vector<Json>& castlist, std::vector<TownActionData>& list) const {
    for (const Json& entry : castlist) {
        // Entries come from other users' apps: one that does not read is left out, not the whole town.
        try {
            // Only entries of kind 1, an arrival, describe someone who is present; others are
            // passed over without a warning.
            if (GetIntFJ(entry, "cast_kind") != 1) continue;
            // The cast id is "c" followed by the user id, so user 12 is "c12". The poll, the
            // time-out and the computer-run users' answers use the same form, which lets an action
            // be matched to its figure.
            TownActionData action{.castId = "c" + GetTextFJ(entry, "cast_uid"), .actionId = 1, .data = {}};
            settownuser(entry, action);
            list.push_back(std::move(action));
        } catch (const std::exception& error) {
            Log::warning("setcastlist: an entry unreadable, skipped: {}", error.what());
        }
    }
}

// Gathers everything the town scene needs and answers once, at the end, with the people present
// and the town information. A fault on the way leaves the call unanswered and goes to the guard.
// The poll is not started here; ReadyTown does that.
Routine<> ConnectManager::EnterTown(Events::CallPtr call) {
    setTownTarget(call);
    const Reply town = co_await exchange(request(Command::EnterTown));
    std::vector<TownActionData> actions;
    setcastlist(town.list("CastList"), actions);

    TownInfoData info;
    info.infoHtml = mihtml;
    info.eventInfoHtml = meihtml;
    info.seasonId = town.GetIntFJ("ParkAsset");
    info.seasonTownId = town.GetIntFJ("EventMonthlyId");
    info.seasonGameId = town.GetIntFJ("GameAsset");
    info.eventIds = town.GetIntArrayFJ("EventCollabAsset");
    const std::vector<int> games = town.GetIntArrayFJ("EventGameId");
    // A reply without the member holds no party, like "0".
    const std::string party = town.has("PartyAsset") ? town.text("PartyAsset") : "0";

    // Only makes sure the shared package is in the table; nothing is checked afterwards. The
    // season and month packages below are kept in `info`, and are skipped when their id is 0.
    co_await GetAssetBundle(scenes("/town/town_common"));
    if (info.seasonId >= 1)
        info.ab_season = co_await LoadAssetBundle(scenes(fmt::format("/town/season{}", info.seasonId)));
    if (info.seasonTownId > 0)
        info.ab_month = co_await LoadAssetBundle(scenes(fmt::format("/town/month{}", info.seasonTownId)));
    info.gameFlag = info.seasonGameId != 0;
    // Bit 8 of the debug code opens the party even when the server reports none.
    info.partyFlag = party != "0" || (ManagerObject::app.debugCode & 8) != 0;
    // The standard party scene; an event with a party of its own may replace either key further
    // down.
    info.partyAbKey = scenes("/machicon");
    info.partyAssetKey = "MachiCon";

    const std::optional<Entity_NpcList2> sheet = co_await npclist();
    // Checked before the loop, which looks up characters 1 to 40 in this sheet.
    if (!sheet || sheet->sheets.empty() || sheet->sheets.front().list.size() < std::size_t(townNpcs))
        throw missing("90300", "npc/npclist", "NpcList2");
    for (int i = 1; i <= townNpcs; ++i) {
        const std::string name = fmt::format("aplChara_{}", i);
        const TextAssetPtr bytes = co_await GetText("npc/npcbin", name);
        // The character's number is part of the code: a missing file for character 7 is reported
        // as 91307.
        if (!bytes) throw missing(std::to_string(91300 + i), "npc/npcbin", name);
        UserPtr user = npcuser(*sheet, i);
        user->utype = UserType::RUX2;
        user->binVisit = bytes->bytes;
        user->like = 0;
        user->likeTotal = 0;
        // The like counts of computer-run users start afresh on each entry. SendLike counts them
        // on the phone without asking the server, taking one from these ten for each like.
        user->likeRemain = 10;
        info.npcusers.push_back(std::move(user));
    }

    for (const int id : info.eventIds) {
        if (id < 1) continue;
        const std::optional<CoraboInfo> event = co_await coraboinfo(id, "get data failed:");
        // An event without a readable record is left out, and the town still opens.
        if (!event) continue;
        if (event->shop_flag) {
            info.shopFlag = false;
            // The shop is the first running game with an id above 2: games 1, 2, 5 give shop 5.
            // The list is the same for each event, so with several shop events only eventShopId
            // differs, and the last one wins.
            if (const auto shop = std::find_if(games.begin(), games.end(), [](int game) { return game > 2; });
                shop != games.end()) {
                info.shopFlag = true;
                info.shopId = *shop;
                info.eventShopId = id;
            }
        }
        if (event->town_flag) {
            info.townFlag = true;
            // An event without a package still adds a null, so the list has one entry for each
            // town event, in order.
            info.ab_eventlist.push_back(event->town_abkey.empty() ? nullptr
                                                                  : co_await LoadAssetBundle(event->town_abkey));
            for (const CoraboInfo::TownSpUser& special : event->town_spusers) {
                if (int(special.uid) <= 0) continue;
                UserPtr user = npcuser(*sheet, int(special.uid));
                // Unlike the forty residents, a special user who cannot be found is simply left
                // out.
                if (!user) continue;
                info.eventUserList.push_back({.user = std::move(user),
                                              .spot = int(special.spot),
                                              .eventid = id,
                                              .eventtitle = event->title,
                                              .rewardid = int(special.reward)});
            }
        }
        if (event->party_flag) {
            // With several party events the last one sets the id. An empty key leaves what was
            // there before, which may come from an earlier event rather than from the defaults.
            info.eventPartyId = id;
            if (!event->party_abkey.empty()) info.partyAbKey = event->party_abkey;
            if (!event->party_assetkey.empty()) info.partyAssetKey = event->party_assetkey;
        }
    }

    SendParam tutorial = request(Command::Tutorial);
    // The flag f stays 0 here; EndTutorial sends the same command with f = 1 and the number of a
    // tutorial.
    tutorial.a = "0";
    const Reply done = co_await exchange(tutorial);
    if (const int detail = done.detail(); detail != 0)
        throw SystemFault::text("90800", "detail code error:" + std::to_string(detail));
    info.tutorialFlag = tutorialDone(done);
    // The order is fixed: first the actions, then the town information. MoveTown answers in the
    // same form.
    call->answer(true, Values{Value(std::move(actions)), Value(std::move(info))});
}

// Points town events at a new node and hands the second parameter back unchanged, without asking
// the server. A running poll is left alone.
Routine<> ConnectManager::ResetTown(Events::CallPtr call) {
    setTownTarget(call);
    co_await nextFrame();
    call->answer(true, call->parameter()[1]);
}

// Checks, as the player reaches a gate, whether what lies behind it is still on. A refusal carries
// a number: 1 for no party, 4 for a party event that has ended, 6 for a shop event that has ended.
// Other gates get the information back as it was.
Routine<> ConnectManager::UpdateTownInfo(Events::CallPtr call) {
    co_await showBusy();
    const std::string gate = call->parameter()[0].as<std::string>();
    TownInfoData info = call->parameter()[1].as<TownInfoData>();
    const Reply events = co_await exchange(request(Command::EventInfo));
    const std::string party = events.has("PartyAsset") ? events.text("PartyAsset") : "0";
    const std::vector<int> running = events.GetIntArrayFJ("EventCollabAsset");
    // Id 0 means that no event was involved, so it never counts as ended. With 3 and 5 running, 4
    // has ended while 3 and 0 have not.
    const auto ended = [&](int id) { return id > 0 && std::find(running.begin(), running.end(), id) == running.end(); };
    if (gate == "MachiCon" && party == "0") {
        call->answer(false, 1);
    } else if (gate == "MachiCon" && ended(info.eventPartyId)) {
        // An event with its own party scene cannot go on without the event, so the gate is
        // refused. With the standard scene the party continues, and only the event id is cleared.
        if (info.partyAssetKey != "MachiCon") {
            call->answer(false, 4);
        } else {
            info.eventPartyId = 0;
            call->answer(true, info);
        }
    } else if (gate == "Minigame2" && ended(info.eventShopId)) {
        call->answer(false, 6);
    } else {
        call->answer(true, info);
    }
    co_await hideBusy();
}

// The number of the finished tutorial goes out as text, and f = 1 tells this apart from the query
// in EnterTown. Any detail other than 0 is a fault, as it is there.
Routine<> ConnectManager::EndTutorial(Events::CallPtr call) {
    SendParam param = request(Command::Tutorial);
    param.a = std::to_string(call->parameter()[0].as<int>());
    param.f = 1;
    const Reply reply = co_await exchange(param);
    if (const int detail = reply.detail(); detail != 0)
        throw SystemFault::text("90800", "detail code error:" + std::to_string(detail));
    call->answer(true, true);
}

}  // namespace Rux2App::Lib::Net
