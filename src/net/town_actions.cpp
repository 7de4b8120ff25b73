// While the town is open: the poll that keeps it in step with the server, and the player's own town actions.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "frame/manager_object.h"
#include "frame/model/prefs_utils.h"
#include "frame/model/random_streams.h"
#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;
using Utils::PrefsUtils;

namespace {

// These numbers go to the server as the text in `a` of the town command, so they must keep their
// values.
enum TownAct { Poll = 0, Move = 1, Exit = 2, Stamp = 3, Propose = 4 };
// The kinds of town action, as the server sends them in cast_kind and as the scene gets them in
// actionId. Leave and Proposal are also made on the phone, by sendtimeout2town and SendPropose.
enum Kind { Arrive = 1, Leave = 2, Stamped = 3, Proposal = 4, FriendArrive = 5 };
// The numbers handed to putinfolog. Proposals to players and to computer-run users are counted
// apart.
enum UsageEvent { Proposed = 1, ProposalAccepted = 2, ProposedToNpc = 3, NpcAccepted = 4 };

constexpr float pollPeriod = 5.0f;
constexpr float leaveAtLeast = 2.0f;
constexpr float npcThinks = 2.0f;
// Out of draws from 0 to 99, 0 to 59 accept and 60 upwards refuse.
constexpr int npcAcceptsBelow = 60;

/// The like ranking: rank → {user id → likes}. A rank or an entry that does not read is left out.
std::vector<LikeRankingData> readranking(const Reply& reply) {
    // Flattens the nested object: {"1":{"25":40}} becomes rank 1, user 25, 40 likes. A reply
    // without the list gives an empty ranking.
    std::vector<LikeRankingData> ranks;
    const Json& json = reply.json();
    const auto list = json.find("LikeRankList");
    if (list == json.end() || !list->is_object()) return ranks;
    for (const auto& [rank, users] : list->items()) {
        if (!users.is_object()) continue;
        for (const auto& [user, likes] : users.items()) {
            // Rank and user id are object keys and so always text. Putting them in a small record
            // lets GetIntFJ convert all three alike, and a failure costs this entry only.
            const Json entry{{"rank", rank}, {"userid", user}, {"like", likes}};
            try {
                ranks.push_back({GetIntFJ(entry, "rank"), GetIntFJ(entry, "userid"), GetIntFJ(entry, "like")});
            } catch (const std::exception& error) {
                Log::warning("loopgettown: a rank unreadable, skipped: {}", error.what());
            }
        }
    }
    return ranks;
}

}  // namespace

// Every action inside the town is the same server command, told apart by `a`. `other` is the user
// it concerns, or 0 when there is none.
SendParam ConnectManager::townAction(int action, std::string data, int other) const {
    SendParam param = request(Command::TownAction);
    param.a = std::to_string(action);
    param.d = std::move(data);
    param.o = other;
    return param;
}

// May be called when no poll is running, as starttownloop does on a first start. It is also
// reached from within the poll itself, when loopgettown ends through sendtimeout2town.
void ConnectManager::stoptownloop() {
    mlooptown.stop();
    mlooptown = {};
}

// The old poll is stopped first, so there is one at a time. The poll gets a guard of its own
// because it outlives the label routine that started it; without one its faults would not reach
// the error panel.
void ConnectManager::starttownloop(const Events::CallPtr& call) {
    stoptownloop();
    mlooptown = startRoutine(guarded(call, loopgettown()));
}

// Ends the visit when the server no longer counts the player as present. The scene is sent a leave
// action for the player's own figure, "c12" for user 12. This comes before the target is cleared,
// as there would be nobody to tell afterwards. A second call finds no target and does nothing.
void ConnectManager::sendtimeout2town() {
    if (!mTownEventTarget) return;
    std::vector<TownActionData> leave{{.castId = fmt::format("c{}", ManagerObject::app.userId), .actionId = Leave}};
    toTown([&](Events::ITownEventHandler& town) { town.OnGetActions(leave, std::nullopt); });
    stoptownloop();
    mTownEventTarget.reset();
}

// Gives nothing for a proposal that does not concern this player, and throws when a member does
// not read; loopgettown skips the entry in both cases. Kinds without data of their own, such as
// Leave, pass through with the data empty.
std::optional<TownActionData> ConnectManager::readaction(const Json& entry) const {
    TownActionData action{.castId = "c" + GetTextFJ(entry, "cast_uid"), .actionId = GetIntFJ(entry, "cast_kind")};
    switch (action.actionId) {
        case Arrive:
        case FriendArrive: settownuser(entry, action); break;
        case Stamped: action.data = PrefsUtils::DeserializeBase64url<StampData>(GetTextFJ(entry, "cast_data")); break;
        case Proposal: {
            const auto proposal = PrefsUtils::DeserializeBase64url<ProposeData>(GetTextFJ(entry, "cast_data"));
            // The record is written by the sender's app: it must be a proposal from that user to this player, or
            // that user's answer to one from this player.
            const int sender = GetIntFJ(entry, "cast_uid"), self = ManagerObject::app.userId;
            // For player 7 and sender 9, a question runs from 9 to 7 with result 0. An answer
            // keeps the ids of the question, from 7 to 9, with result 1 for yes or 2 for no.
            const bool asked = proposal.result == 0 && proposal.fromuid == sender && proposal.touid == self;
            const bool answered =
                (proposal.result == 1 || proposal.result == 2) && proposal.fromuid == self && proposal.touid == sender;
            if (!asked && !answered) {
                Log::warning("loopgettown: a proposal from {} names other users, dropped", sender);
                return std::nullopt;
            }
            action.data = proposal;
            break;
        }
        default: break;
    }
    return action;
}

// The old poll is stopped before the one-frame wait, so it cannot deliver to the new target in
// between. The target is set before the new poll starts, since the poll skips its turn without
// one.
Routine<> ConnectManager::ReadyTown(Events::CallPtr call) {
    setTownTarget(call);
    stoptownloop();
    co_await nextFrame();
    starttownloop(call);
    call->answer(true, true);
}

// Runs until it is stopped, the server ends the visit, or a fault escapes. The wait comes first,
// so the first request goes out five seconds after the start, and the time of each exchange adds
// to the period.
Routine<> ConnectManager::loopgettown() {
    for (;;) {
        co_await seconds(pollPeriod);
        // Goes back to the wait, so without a target nothing is sent and the loop does not spin.
        if (!mTownEventTarget) continue;
        const Reply reply = co_await exchange(townAction(Poll, "", 0));
        // Detail 1 means that the visit is over. It is tested before the rest of the reply is
        // read.
        if (reply.detail() == 1) co_return sendtimeout2town();
        me().like = reply.GetIntFJ("LikeCount");
        const std::vector<LikeRankingData> ranks = readranking(reply);
        if (!isObjectFJ(reply.json(), "CastList")) {
            // No cast list is passed on as "no actions", which the scene can tell from an empty
            // list; the ranking is still delivered.
            toTown([&](Events::ITownEventHandler& town) { town.OnGetActions(std::nullopt, ranks); });
            continue;
        }
        std::vector<TownActionData> actions;
        for (const Json& entry : reply.list("CastList")) {
            std::optional<TownActionData> action;
            // Only the reading is inside the try. A fault from the log call below is not mistaken
            // for an unreadable entry and reaches the guard.
            try {
                action = readaction(entry);
            } catch (const std::exception& error) {
                Log::warning("loopgettown: an entry unreadable, skipped: {}", error.what());
            }
            if (!action) continue;
            // readaction has already checked the ids, so result 1 here is another user accepting
            // this player's proposal. The cast gives null for actions that hold other data.
            if (const auto* proposal = std::any_cast<ProposeData>(&action->data); proposal && proposal->result == 1)
                co_await putinfolog(ProposalAccepted);
            actions.push_back(std::move(*action));
        }
        // All actions of one reply go to the scene in a single call, in the order the server
        // listed them.
        toTown([&](Events::ITownEventHandler& town) { town.OnGetActions(actions, ranks); });
    }
}

// Moves to the town of another user, whose id is the first parameter. The poll stops before the
// request, so nothing from the old town arrives during the move, and it is not started again here.
Routine<> ConnectManager::MoveTown(Events::CallPtr call) {
    co_await showBusy();
    stoptownloop();
    TownInfoData info = call->parameter()[1].as<TownInfoData>();
    const Reply reply = co_await exchange(townAction(Move, "", call->parameter()[0].as<int>()));
    switch (reply.detail()) {
        case 1: sendtimeout2town(); break;
        case 2: call->answer(false, "nofriend"); break;
        case 3: call->answer(false, "townmax"); break;
        default: {
            std::vector<TownActionData> actions;
            setcastlist(reply.list("CastList"), actions);
            // Overrides what the scene passed in; the rest of the information is carried over to
            // the new town.
            info.tutorialFlag = true;
            call->answer(true, Values{Value(std::move(actions)), Value(std::move(info))});
        }
    }
    co_await hideBusy();
}

// The order matters: the cover goes up, the poll stops, the scene is told to tear down, and the
// target is cleared. Only then is the server told, so no late action can reach a town that is
// gone.
Routine<> ConnectManager::ExitTown(Events::CallPtr call) {
    co_await showCover();
    stoptownloop();
    const double leaving = Time::realtime();
    toTown([](Events::ITownEventHandler& town) { town.OnDestroyTown(); });
    mTownEventTarget.reset();
    co_await exchange(townAction(Exit, "", 0));
    // The cover stays for at least two seconds, counted from before the teardown and including the
    // exchange. If 0.5 seconds have passed, 1.5 are waited; after 3 seconds there is no wait.
    if (const double passed = Time::realtime() - leaving; passed < leaveAtLeast)
        co_await realSeconds(float(leaveAtLeast - passed));

    const Values& parameter = call->parameter();
    const std::string label = parameter[0].as<std::string>();
    View::IViewer* view = viewer();
    if (label == "MachiCon") {
        const TownInfoData& info = parameter[1].as<TownInfoData>();
        // The package must be in the table before the view changes to the scene, whose name comes
        // from the same information. The event id handed over is 0 for a party without an event.
        co_await GetAssetBundle(info.partyAbKey);
        if (view) view->change(info.partyAssetKey, {info.eventPartyId});
    } else if (label == "Marriage") {
        if (view) view->change(label, parameter[1].as<Values>());
    } else if (label == "Minigame2") {
        // The shop scene is told where the player came from and which shop to open.
        if (view) view->change(label, {std::string("Town"), parameter[1].as<TownInfoData>().shopId});
    } else if (view) {
        view->change(label, {});
    }
    call->answer(true, 0);
}

// The answer goes out even when the server reports that the visit is over; the town has then
// already been sent its leave action.
Routine<> ConnectManager::PutStamp(Events::CallPtr call) {
    co_await seconds(0.2f);
    const std::string stamp = PrefsUtils::SerializeBase64url(call->parameter()[0].as<StampData>());
    const Reply reply = co_await exchange(townAction(Stamp, stamp, 0));
    if (reply.detail() == 1) sendtimeout2town();
    call->answer(true);
}

Routine<> ConnectManager::SendPropose(Events::CallPtr call) {
    const Values& parameter = call->parameter();
    const UserPtr from = userOf(parameter[0]), to = userOf(parameter[2]);
    ProposeData proposal{.fromuid = from->id(),
                         .fromcindex = parameter[1].as<int>(),
                         .touid = to->id(),
                         .tocindex = parameter[3].as<int>()};
    // The scene shows the proposal at once, before the server or a computer-run user has reacted.
    toTown([&](Events::ITownEventHandler& town) { town.OnProposeAct(proposal.touid); });
    if (to->ukind != UserKind::NPC) {
        co_await putinfolog(Proposed);
        const Reply reply =
            co_await exchange(townAction(Propose, PrefsUtils::SerializeBase64url(proposal), proposal.touid));
        if (reply.detail() == 1) sendtimeout2town();
        call->answer(true, true);
        co_return;
    }
    co_await putinfolog(ProposedToNpc);
    // The caller is answered before the decision. The verdict follows two seconds later as an
    // ordinary town action, just as a player's answer arrives through the poll.
    call->answer(true, true);
    co_await seconds(npcThinks);
    // The draw comes first in the condition, so the random stream moves on by one even when bit
    // 0x200 of the debug code forces a yes.
    const bool accepts =
        RandomStreams::town().range(0, 99) < npcAcceptsBelow || (ManagerObject::app.debugCode & 0x200) != 0;
    proposal.result = accepts ? 1 : 2;
    if (accepts) co_await putinfolog(NpcAccepted);
    std::vector<TownActionData> answer{
        {.castId = fmt::format("c{}", to->id()), .actionId = Proposal, .data = proposal}};
    toTown([&](Events::ITownEventHandler& town) { town.OnGetActions(answer, std::nullopt); });
}

// The answer goes to the user who asked, but the record keeps the ids of the question. The asker's
// readaction drops it if they are swapped, or if the result is neither 1 nor 2.
Routine<> ConnectManager::SendProposeRes(Events::CallPtr call) {
    co_await showBusy();
    const ProposeData proposal = call->parameter()[0].as<ProposeData>();
    const Reply reply =
        co_await exchange(townAction(Propose, PrefsUtils::SerializeBase64url(proposal), proposal.fromuid));
    if (reply.detail() == 1) sendtimeout2town();
    call->answer(true, true);
}

Routine<> ConnectManager::SendLike(Events::CallPtr call) {
    const UserPtr user = userOf(call->parameter()[0]);
    // The scene is told before the like is booked, for both kinds of user.
    toTown([&](Events::ITownEventHandler& town) { town.OnSendLike(user->id()); });
    if (user->ukind == UserKind::NPC) {
        // Likes to computer-run users exist only on the phone: the counts change here and no
        // request is sent.
        ++user->like;
        ++user->likeTotal;
        --user->likeRemain;
        call->answer(true, true);
        co_return;
    }
    SendParam param = request(Command::Like);
    addressUser(param, *user);
    const Reply reply = co_await exchange(param);
    // Any detail is a fault here, and one that stops all of the connector's routines, the town
    // poll included.
    if (const int detail = reply.detail(); detail != 0) throw SystemFault::detail(param.c, detail);
    call->answer(true, true);
}

// Takes three forms: the name alone, name and depth, or name, reward and depth. The second
// parameter is thus a depth when there are two and a reward when there are three or more. Without
// a depth it is 1.
Routine<> ConnectManager::ViewTownEvent(Events::CallPtr call) {
    co_await showBusy();
    const Values& parameter = call->parameter();
    const std::string name = parameter[0].as<std::string>();
    int depth = 1;
    RewardData reward;
    if (parameter.size() == 2) depth = parameter[1].as<int>();
    if (parameter.size() >= 3) {
        reward = parameter[1].as<RewardData>();
        depth = parameter[2].as<int>();
    }
    // The package is fetched before the view is added. For the name "x" that is package
    // "scenes_en/townevent_x" and view "TownEvent_x".
    co_await GetAssetBundle(fmt::format("{}/townevent_{}", folder(FL_INDEX::SCENES), name));
    if (View::IViewer* view = viewer()) view->add("TownEvent_" + name, {reward, depth});
}

// The profile of a real user is fetched and filled in before the view is added. A computer-run
// user goes to the view without a request.
Routine<> ConnectManager::ViewTownProfile(Events::CallPtr call) {
    co_await showBusy();
    const UserPtr user = userOf(call->parameter()[0]);
    if (user->ukind != UserKind::NPC) {
        SendParam param = request(Command::TownProfile);
        addressUser(param, *user);
        const Reply profile = co_await exchangeRecord(param);
        // The order is fixed for initprofile: likes now, likes in total, likes left to give.
        const std::vector<int> likes{profile.GetIntFJ("LikeCount"), profile.GetIntFJ("LikeTotal"),
                                     profile.GetIntFJ("LikeLeft")};
        initprofile(*user, profile.text("UserCode"), profile.text("ProfileAddressCode"),
                    profile.text("ProfileAvatarData"), profile.GetIntFJ("UserLang"), likes);
    }
    if (View::IViewer* view = viewer()) view->add("Profile_town", call->parameter());
}

}  // namespace Rux2App::Lib::Net
