// The offline connector's town: a made-up street with the computer-run users of the packages, and a fake poll that
// plays a few arrivals, a proposal, likes and stamps on a loop.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/interfaces/message_handler.h"
#include "frame/manager_object.h"
#include "frame/model/random_streams.h"
#include "net/connect_manager_driver.h"
#include "net/offline_fixtures.h"
#include "toy/data/byte_management.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// The records are numbered from 1 to this number, and EnterTown throws on the first that is
// missing. Raising it requires a record for each added number.
constexpr int townNpcs = 40;

std::string scenes(std::string_view below) {
    return std::string(ResourceManager::folder(FL_INDEX::SCENES)) + std::string(below);
}

/// The one arrival that every town entry and move brings.
std::vector<TownActionData> arrival() {
    // The cast id is "c" followed by the user id. The poll uses "c20001" again for this user's
    // proposal and stamps, so the two places have to keep the same id.
    return {offline::action("c20001", 1, offline::user(20001, 1, 19))};
}

TownInfoData townInfo() {
    TownInfoData info;
    // seasonId and seasonTownId also choose packages: with 2 and 0, EnterTown loads
    // "/town/season2" and "/town/month0" below the scenes folder.
    info.seasonId = 2;
    info.seasonTownId = 0;
    info.seasonGameId = 2;
    info.eventIds = {1, 2, 3, 11};
    info.shopId = 3;
    info.gameFlag = true;
    info.partyFlag = true;
    info.partyAbKey = scenes("/machicon");
    info.partyAssetKey = "MachiCon";
    return info;
}

}  // namespace

Routine<> ConnectManagerDriver::EnterTown(Events::CallPtr call) {
    co_await seconds(0.2f);
    // The node that receives town events is kept before anything is loaded. While the handle is
    // empty the poll skips its rounds, so a town entered without one simply gets no made-up
    // events.
    mTownEventTarget = call->parameter()[0].valueOr<Handle<Node>>();
    TownInfoData info = townInfo();

    // The sheet is only checked for: the users come from their toy records.
    if (!co_await GetText("npc/npclist", "NpcList2")) throw SystemFault::text("9310", "get data failed");
    for (int n = 1; n <= townNpcs; ++n) {
        const TextAssetPtr record = co_await GetText("npc/npcbin", "aplChara_" + std::to_string(n));
        // The fault code tells which record is missing: 93200 plus its number, so record 7 gives
        // "93207". One missing record ends the whole entry; the town is never answered half
        // filled.
        if (!record) throw SystemFault::text(std::to_string(93200 + n), "get data failed");
        auto npc = std::make_shared<User>(n);
        npc->init(ByteManagement::GetToyUserJson(record->bytes));
        // Kind and type are set after init, so they hold whatever init makes of the record.
        npc->ukind = UserKind::NPC;
        npc->utype = UserType::RUX2;
        info.npcusers.push_back(std::move(npc));
    }

    info.ab_season = co_await LoadAssetBundle(scenes("/town/season") + std::to_string(info.seasonId));
    info.ab_month = co_await LoadAssetBundle(scenes("/town/month") + std::to_string(info.seasonTownId));
    info.ab_eventlist = {co_await LoadAssetBundle(scenes("/town/town_plumo1"))};
    info.shopFlag = true;
    info.shopId = 3;
    info.eventUserList = {{.user = offline::user(43, 0, 53, UserKind::NPC, UserType::GEST, 182),
                           .spot = 1,
                           .eventid = 2,
                           .eventtitle = {},
                           .rewardid = 2}};
    info.tutorialFlag = false;

    // The handle is kept so that ExitTown can stop the loop, which would otherwise run on. The
    // loop waits seven seconds before its first delivery, and the answer below goes out without
    // any further wait, so the caller has its town before the first event.
    mtestloops.push_back(startRoutine(testloopgettown()));
    // The order is fixed: arrivals first, the town's data second. MoveTown answers in the same
    // order.
    call->answer(true, Values{Value(arrival()), Value(std::move(info))});
}

Routine<> ConnectManagerDriver::MoveTown(Events::CallPtr call) {
    co_await seconds(1.0f);
    // The second parameter goes back unchanged as the town's data, so a move loads no packages and
    // keeps the users that EnterTown made.
    call->answer(true, Values{Value(arrival()), call->parameter()[1]});
}

Routine<> ConnectManagerDriver::ExitTown(Events::CallPtr call) {
    co_await seconds(0.2f);
    Log::info("ExitTown:{}", call->parameter()[0].toString());
    // Clearing the target alone would not end a round in progress, because the loop looks at the
    // target only at the start of a round. Stopping the routine ends it at whichever wait it has
    // reached.
    stoptestloops();
    mTownEventTarget = {};
    call->answer(true, 0);
}

void ConnectManagerDriver::stoptestloops() {
    // The handles are stopped before the list is cleared, since the list is what this class uses
    // to reach them. With no loop running, both steps do nothing.
    for (const RoutineHandle& loop : mtestloops) loop.stop();
    mtestloops.clear();
}

Routine<> ConnectManagerDriver::UpdateTownInfo(Events::CallPtr call) {
    co_await nextFrame();
    // This is a copy, so the data the caller passed in stays as it was and the changes reach it
    // only through the answer. Fields not set below keep the values they came with.
    TownInfoData info = call->parameter()[1].as<TownInfoData>();
    info.eventPartyId = 1;
    info.eventShopId = 3;
    info.partyFlag = true;
    info.shopFlag = true;
    info.partyAbKey = scenes("/machicon");
    info.partyAssetKey = "MachiCon";
    call->answer(true, std::move(info));
}

Routine<> ConnectManagerDriver::EndTutorial(Events::CallPtr) {
    co_await nextFrame();
}

Routine<> ConnectManagerDriver::PutStamp(Events::CallPtr call) {
    co_await seconds(0.2f);
    call->answer(true);
}

Routine<> ConnectManagerDriver::SendLike(Events::CallPtr call) {
    co_await seconds(1.0f);
    const UserPtr liked = userOf(call->parameter()[0]);
    // The town hears of the like before the sender gets the answer, so the town has already been
    // told when the sender goes on.
    toTown([&](Events::ITownEventHandler& town) { town.OnSendLike(liked->id()); });
    call->answer(true, true);
}

Routine<> ConnectManagerDriver::SendPropose(Events::CallPtr call) {
    co_await nextFrame();
    // The answer says only that the proposal was sent. The other side's yes follows as a message a
    // second later, so the routine keeps running after it has answered.
    call->answer(true, true);
    co_await seconds(1.0f);
    // The one who was asked always says yes, a second later.
    Scene* propose = engine().scenes().find("Propose");
    // The scene is looked up after the wait because it may have closed during that second; then
    // nobody is left to tell and the routine ends.
    if (!propose) co_return;
    for (Node& root : propose->roots())
        for (Events::IMessageHandler* handler : root.getAll<Events::IMessageHandler>())
            handler->OnReceiveMessage("Town", "propose_ok");
}

Routine<> ConnectManagerDriver::SendProposeRes(Events::CallPtr call) {
    co_await nextFrame();
    call->answer(true, true);
}

Routine<> ConnectManagerDriver::ViewTownEvent(Events::CallPtr call) {
    co_await nextFrame();
    // The number becomes part of the view's name: 3 opens "TownEvent_3". Without a view manager
    // nothing is opened.
    if (ManagerObject::view) ManagerObject::view->add("TownEvent_" + call->parameter()[0].toString(), {});
}

Routine<> ConnectManagerDriver::ViewTownProfile(Events::CallPtr call) {
    co_await nextFrame();
    // The live connector's overlay, with what the town handed over, so that a test town opens the real profile.
    if (ManagerObject::view) ManagerObject::view->add("Profile_town", call->parameter());
}

// Plays the same round again and again and never returns by itself; it ends when stoptestloops
// stops it. A full round takes 27 seconds: seven before the first delivery, then four waits of
// five.
Routine<> ConnectManagerDriver::testloopgettown() {
    const auto deliver = [this](std::vector<TownActionData> actions) {
        // The ranking goes out unchanged with each delivery, so a like sent through SendLike does
        // not move it.
        const std::vector<LikeRankingData> ranking{
            {.rank = 1, .userid = 20001, .like = 1000},
            {.rank = 2, .userid = 20002, .like = 100},
            {.rank = 3, .userid = 10001, .like = 10},
        };
        toTown([&](Events::ITownEventHandler& town) { town.OnGetActions(actions, ranking); });
    };
    // A function and not a value, so each use draws a new stamp from the town's random stream.
    const auto stamp = [] { return StampData{.sId = RandomStreams::town().range(0, 12), .time = 0, .area = 0}; };
    for (;;) {
        co_await seconds(7.0f);
        // The jump leads back to the seven-second wait, so an empty target costs one check per
        // wait and does not spin.
        if (!mTownEventTarget) continue;
        deliver({offline::action("c20002", 1, offline::user(20002, 1, 20)),
                 offline::action("c20003", 5, offline::user(20003, 1, 21))});
        co_await seconds(5.0f);
        // The player is looked up anew in each round, and a missing one gives 0, so the proposal
        // can still be built.
        const int me = ManagerObject::player ? ManagerObject::player->id() : 0;
        deliver({offline::action(
                     "c20001", 4,
                     ProposeData{.pid = 1, .fromuid = 20001, .fromcindex = 0, .touid = me, .tocindex = 0, .result = 0}),
                 offline::action("c20001", 6)});
        co_await seconds(5.0f);
        deliver({offline::action("c20001", 3, stamp())});
        co_await seconds(5.0f);
        deliver({offline::action("c20002", 3, stamp())});
        co_await seconds(5.0f);
        deliver({offline::action("c20002", 2), offline::action("c20003", 6)});
    }
}

}  // namespace Rux2App::Lib::Net
