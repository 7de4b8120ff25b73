// The town's side of the server's actions, its dialogs and its buttons.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/call_label.h"
#include "frame/interfaces/message_handler.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/random_streams.h"
#include "frame/scene_label.h"
#include "scenes/scene_parts.h"
#include "scenes/town/town/town_effects.h"
#include "scenes/town/town/town_main.h"
#include "scenes/town/town/town_windows.h"

namespace Rux2App::Town {
namespace {

constexpr int kTapSound = 11;

// The form in which casts is searched: user 42 is "c42". Computer-run users go by their running
// number, so with npcCount at 5 the last of them is looked up as "c5".
std::string keyOf(int userId) {
    return "c" + std::to_string(userId);
}

// Gives 0 while there is no player, so comparisons then run against "c0".
int playerId() {
    return ManagerObject::player ? ManagerObject::player->id() : 0;
}

// The tests run from left to right, so the character is not read through a null user or a null
// chara1.
bool hatched(const Model::UserPtr& user) {
    return user && user->chara1 && !user->chara1->IsNuvego();
}

}  // namespace

// ---- Actions.

void TownMain::setrankselif(Node& holder, int rank, int like) {
    auto* town = holder.get<TownUser>();
    if (!town || !town->charaAct) return;
    Node& badge = LikeRankPrefab(town->charaAct->node(), rank);
    // The badge hangs at the character's height. The camera stands at negative z, so -0.03 brings
    // the badge slightly towards it, and the stamp balloon's -0.05 puts that in front of the
    // badge.
    badge.setLocalPosition({0, town->charaAct->caheight(), -0.03f});
    badge.get<LikeRankAct>()->init(rank, like);
    town->RankSelifStart(badge);
}

void TownMain::setstamp(Node& holder, const Model::StampData& stamp) {
    auto* town = holder.get<TownUser>();
    if (!town || !town->charaAct) return;
    Node& balloon = StampPrefab(town->charaAct->node());
    balloon.setLocalPosition({0, town->charaAct->caheight() + 0.55f, -0.05f});
    // StampAct is given the holder, not the character, because it reports the balloon's start and
    // end to the stampers on that node.
    balloon.get<StampAct>()->init(holder, stamp);
}

void TownMain::setmovelike() {
    if (!tplayer || !tplayer->charaAct || !TownUserParent) return;
    // Angles from 10 to 169 degrees keep the sine positive, so the heart starts on an arc of
    // radius 6 above the player: at 90 degrees it is 6 units straight up. From there MoveLikeAct
    // flies it in.
    const float a = float(RandomStreams::town().range(10, 169)) * kPi / 180;
    Node& heart = MoveLikePrefab(*TownUserParent);
    heart.setPosition(tplayer->charaAct->node().position() + Vec3(6 * std::cos(a), 6 * std::sin(a), -1));
    heart.get<MoveLikeAct>()->init(tplayer->node());
}

// Takes a user out of the town and returns the place to cplist. The position has to be read before
// the holder is destroyed. An unknown key does nothing, and an entry whose node is already gone is
// erased without returning a place.
void TownMain::freeSlot(const std::string& key) {
    const auto found = casts.find(key);
    if (found == casts.end()) return;
    if (Node* holder = found->second.get()) {
        if (auto* town = holder->get<TownUser>()) cplist.push_back({town->npos.x, 0, town->npos.z});
        holder->destroy();
    }
    casts.erase(found);
}

// Puts a newly arrived user on the street. Data of another type, a null user or one that is not
// hatched leaves the town as it was.
void TownMain::arrival(const Model::TownActionData& action) {
    const auto* user = std::any_cast<Model::UserPtr>(&action.data);
    if (!user || !*user) return;
    (*user)->ukind = Model::UserKind::ANOTHER;
    if (!hatched(*user)) {
        Log::warning("chara data none");
        return;
    }
    // The player's own arrival is reported too, but must not create a second character.
    if (action.castId == keyOf(playerId())) return;
    if (casts.contains(action.castId)) {
        // The same user again: the old character goes, and no computer-run one need give way.
        freeSlot(action.castId);
    } else if (const std::string npc = keyOf(npcCount); casts.contains(npc) && npc != keyOf(playerId())) {
        // The highest-numbered computer-run user makes room, and the count drops with it so that
        // npcCount keeps naming the last one. The key is first compared with the player's, since
        // both kinds of key have the same form and the player must not be removed. The place is
        // back in cplist before createInSlot() runs.
        freeSlot(npc);
        --npcCount;
    }
    casts[action.castId] = createInSlot(*user, action.castId);
}

void TownMain::departure(const Model::TownActionData& action) {
    TownUser* town = castUser(action.castId);
    if (!town) {
        Log::warning("townact2 cast key not found = {}", action.castId);
        return;
    }
    // When the server takes out the player, the character stays and the "timeout" alert opens
    // instead; answering it leaves for the home scene.
    if (town->user() && town->user()->id() == playerId() && town == tplayer.get()) {
        OnCallDialog("timeout", {});
        return;
    }
    freeSlot(action.castId);
    // Every computer-run user may already be out; then nobody fills the place.
    if (npcCount < int(townInfo.npcusers.size())) createnpc(npcCount + 1);
}

// Applies one answer from the server: rank badges first, then the actions in the order they came.
// An absent list changes nothing, whereas an empty rank list still removes every badge now shown.
void TownMain::OnGetActions(const std::optional<std::vector<Model::TownActionData>>& list,
                            const std::optional<std::vector<Model::LikeRankingData>>& ranks) {
    if (ranks) {
        // The old badges are found through rankers, since a user who has dropped out of the
        // ranking is not named in the new list. A handle is empty if that user has left meanwhile.
        for (auto& ranker : rankers)
            if (Node* holder = ranker.get())
                if (auto* town = holder->get<TownUser>()) town->RankSelifDelete();
        rankers.clear();
        for (const Model::LikeRankingData& entry : *ranks) {
            // The player is found through tplayer first, and everyone else through casts. A ranked
            // user who is not in this town is passed over.
            Node* holder = entry.userid == playerId() && tplayer ? &tplayer->node() : nullptr;
            if (!holder) {
                const auto found = casts.find(keyOf(entry.userid));
                holder = found == casts.end() ? nullptr : found->second.get();
            }
            if (!holder) continue;
            setrankselif(*holder, entry.rank, entry.like);
            rankers.push_back(*holder);
        }
    }
    if (!list) return;
    for (const Model::TownActionData& action : *list) {
        // The type held in data depends on the action. The pointer form of any_cast gives null for
        // a different type, so a mismatched entry is skipped and the rest of the list still runs.
        switch (action.actionId) {
            case 1: arrival(action); break;
            case 2: departure(action); break;
            case 3:
                if (TownUser* town = castUser(action.castId)) {
                    if (const auto* stamp = std::any_cast<Model::StampData>(&action.data))
                        setstamp(town->node(), *stamp);
                } else {
                    Log::warning("townact3 cast key not found = {}", action.castId);
                }
                break;
            case 4: {
                TownUser* town = castUser(action.castId);
                const auto* propose = std::any_cast<Model::ProposeData>(&action.data);
                if (!town) {
                    Log::warning("townact4 cast key not found = {}", action.castId);
                    break;
                }
                if (!propose) break;
                // A result of 1 or more answers the player's own proposal: 1 is a yes, anything
                // higher a no. Zero or less is a new proposal to the player and goes to the
                // notifications.
                if (propose->result >= 1) {
                    // Only the one the player proposed to may answer, and only once.
                    if (mproposedTo == 0 || action.castId != keyOf(mproposedTo)) break;
                    // Cleared before the message goes out, so a second answer in the same list
                    // stops at the check above.
                    mproposedTo = 0;
                    const std::string message = propose->result == 1 ? "propose_ok" : "propose_ng";
                    if (Scene* scene = engine().scenes().find(SceneLabel::PROPOSE))
                        for (Node& root : scene->roots())
                            for (auto* handler : root.getAll<Events::IMessageHandler>())
                                handler->OnReceiveMessage("Town", message);
                } else if (notifiy && tplayer) {
                    notifiy->AddAction(4, town->user(), tplayer->user(), *propose);
                }
                break;
            }
            case 5:
                // This action carries the user itself, so the sender need not be among the casts.
                if (const auto* user = std::any_cast<Model::UserPtr>(&action.data); user && *user) {
                    if (!hatched(*user)) {
                        Log::warning("chara data none");
                        break;
                    }
                    if (notifiy) notifiy->AddAction(5, *user, nullptr, {});
                }
                break;
            case 6:
                if (TownUser* town = castUser(action.castId); town && tplayer) {
                    // This only launches the heart; the player's like effect starts when
                    // MoveLikeAct reaches the character and calls OnGetLikeStart().
                    setmovelike();
                    if (notifiy) notifiy->AddAction(6, town->user(), tplayer->user(), {});
                }
                break;
            default: break;
        }
    }
}

void TownMain::OnProposeAct(int toUserId) {
    // Remembered even if that user is not found in the town, because OnGetActions() compares the
    // answer's castId with this id.
    mproposedTo = toUserId;
    if (TownUser* town = castUser(keyOf(toUserId))) town->proposed = true;
}

void TownMain::OnRemoveInfoAct(int notifyid) {
    if (notifiy) notifiy->DeleteAction(notifyid);
}

void TownMain::OnMoveTown(int index, int from_uid) {
    Log::info("OnMoveTown:{},{}", index, from_uid);
    // The call is prepared here but not sent. It waits in mCallMove until OnDialogReturn()
    // receives a yes from the "move" question, and a later request replaces it.
    mCallMove = GameCall::create(CallLabel::MOVE_TOWN, {from_uid, townInfo});
    OnCallDialog("move", {index});
    if (notifiy) notifiy->DeleteAction(index);
}

void TownMain::OnLike(int index, int from_uid) {
    Log::info("OnLike:{},{}", index, from_uid);
    if (TownUser* town = castUser(keyOf(from_uid)); town && cb) cb->lookprofile(*town);
    if (notifiy) notifiy->DeleteAction(index);
}

void TownMain::OnSendLike(int from_uid) {
    Log::info("OnSendLike:{}", from_uid);
    // The other user's like effect starts at once here, without a heart flying over first.
    if (TownUser* town = castUser(keyOf(from_uid))) town->OnGetLikeStart();
}

void TownMain::OnProposeReply(int index, const Model::ProposeData& data) {
    Log::info("OnProposeReply:{},data={}", index, data.fromuid);
    // The dialog receives handles, because either user may leave the town while it is open. The
    // notification below is deleted whether or not the proposer was found.
    if (TownUser* town = castUser(keyOf(data.fromuid)); town && tplayer)
        OnCallDialog("propose", {data, Handle<TownUser>(town), tplayer});
    else
        Log::warning("townuser not found");
    if (notifiy) notifiy->DeleteAction(index);
}

void TownMain::OnDestroyTown() {
    Log::info("OnDestroyTown");
    startRoutine(hideContainers());
}

// Hides the groups one after another: the first at once, then one every 0.2 seconds, so four
// groups are gone after 0.6. Each handle is read after its wait, when the group may no longer
// exist.
Routine<> TownMain::hideContainers() {
    for (std::size_t i = 0; i < mContainers.size(); ++i) {
        if (i > 0) co_await seconds(0.2f);
        if (Node* group = mContainers[i].get()) group->setActive(false);
    }
}

// ---- Dialogs.

Node* TownMain::openWindow(Window which) {
    // The dimmer goes up only together with its window: without one (not built yet) nothing would ever close it.
    Node* shown = window(which).get();
    if (!shown) {
        Log::warning("TownMain: the town's windows are not built yet");
        return nullptr;
    }
    // While this is set, clickButton() and chageScene() ignore taps. OnDialogReturn() clears it,
    // or update() once no window is left showing.
    if (cb) cb->lockFlag = true;
    if (blackcover) blackcover->setActive(true);
    shown->setActive(true);
    return shown;
}

void TownMain::hideWindow(Window which) {
    if (Node* shown = window(which).get()) shown->setActive(false);
}

// Opens the dialog for a label, in one of two ways. The town's own windows go through openWindow()
// and are closed by OnDialogReturn(); the web view and the closing alerts belong to the view
// manager and report through a callback.
void TownMain::OnCallDialog(const std::string& label, const Values& parameter) {
    const auto toHome = [this](int) {
        Parts::send(*this, CallLabel::EXIT_TOWN, {std::string(SceneLabel::HOME), townInfo});
    };
    const auto alert = [&](int kind) {
        if (Node* shown = openWindow(Window::Alert))
            if (auto* panel = shown->get<TownAlert>()) panel->view(kind);
    };
    if (label == "notify") {
        if (Node* shown = openWindow(Window::Notifications); shown && notifiy)
            if (auto* list = shown->get<NotifyList>()) list->view(node(), notifiy->GetList());
    } else if (label == "stamp") {
        openWindow(Window::Stamps);
    } else if (label == "move") {
        if (Node* shown = openWindow(Window::MoveQuestion))
            if (auto* confirm = shown->get<TownConfirm>()) confirm->view(1);
    } else if (label == "nofriend") {
        alert(1);
    } else if (label == "townmax") {
        alert(2);
    } else if (label == "dontinparty") {
        alert(3);
    } else if (label == "dontopenparty") {
        alert(4);
    } else if (label == "propose") {
        if (Node* shown = openWindow(Window::ProposalReply))
            if (auto* reply = shown->get<ReplyPropose>()) reply->init(parameter);
    } else if (label == "put_town_post" || label == "put_town_news") {
        // This lock is set without raising the dimmer, so update() does not release it while the
        // page is open; the callback does.
        if (cb) cb->lockFlag = true;
        const bool post = label == "put_town_post";
        if (ManagerObject::view)
            ManagerObject::view->dialog("webview",
                                        {post ? "news" : "bbs", post ? townInfo.infoHtml : townInfo.eventInfoHtml},
                                        [self = Handle<TownMain>(this)](int) {
                                            // The page may outlive the town, so the callback holds
                                            // a handle and tests it.
                                            if (self && self->cb) self->cb->lockFlag = false;
                                        });
    } else if (label == "endcoraboparty" || label == "endcoraboshop" || label == "timeout") {
        if (cb) cb->lockFlag = true;
        const int kind = label == "endcoraboparty" ? 1 : label == "endcoraboshop" ? 3 : 5;
        // Whichever way this alert is answered, toHome ignores the choice and sends the exit call
        // with the town's data.
        if (ManagerObject::view) ManagerObject::view->dialog("alert", {"town", kind}, toHome);
    } else {
        // Nothing would ever close a dialog of an unknown label, so the town is left as it was.
        Log::warning("TownMain: no town dialog {}", label);
    }
}

void TownMain::OnDialogReturn(const std::string& label, int ret) {
    if (cb) cb->lockFlag = false;
    if (blackcover) blackcover->setActive(false);
    if (label == "stamp") {
        hideWindow(Window::Stamps);
    } else if (label == "notify") {
        hideWindow(Window::Notifications);
    } else if (label == "move") {
        hideWindow(Window::MoveQuestion);
        // Only a non-zero answer sends the prepared call. Moving it out of mCallMove empties the
        // member, so a repeated report cannot send the same call twice.
        if (ret != 0 && mCallMove) {
            CallPtr call = std::move(mCallMove);
            call->add(*this, [this](bool ok, const Value& data) { movedTown(ok, data); });
            if (ManagerObject::connect) ManagerObject::connect->send(call);
        }
    } else if (label == "alert") {
        hideWindow(Window::Alert);
    } else if (label == "propose") {
        hideWindow(Window::ProposalReply);
    } else {
        hideWindow(Window::MoveQuestion);
    }
}

void TownMain::movedTown(bool success, const Value& data) {
    Log::info("movedTown:{},{}", success, data.toString());
    if (success) {
        if (ManagerObject::view) ManagerObject::view->change(SceneLabel::TOWN, {data});
        return;
    }
    // On failure the server's data is itself a dialog label: "townmax" opens the alert of kind 2.
    // Data that is not a string becomes an empty label, which OnCallDialog() only logs.
    OnCallDialog(data.valueOr<std::string>(""), {});
}

void TownMain::OnStampPut(const Model::StampData& stamp) {
    if (tplayer) setstamp(tplayer->node(), stamp);
    Parts::send(*this, CallLabel::PUT_STAMP, {stamp});
    // The window closes a tenth of a second later through OnDialogReturn(), which also lifts the
    // dimmer and the lock.
    startRoutine(autoclose("stamp"));
}

void TownMain::OnStampCancel() {
    if (tplayer) tplayer->OnStampDelete();
    startRoutine(autoclose("stamp"));
}

// The label is taken by value, because the routine goes on after its caller has returned and a
// reference would then dangle.
Routine<> TownMain::autoclose(std::string label) {
    co_await seconds(0.1f);
    OnDialogReturn(label, 1);
}

void TownMain::OnNotifyListAdd() {
    OnNotifyListRemove();
}

void TownMain::OnNotifyListRemove() {
    Node* list = window(Window::Notifications).get();
    // Only an open list is redrawn; a closed one is filled afresh when the "notify" dialog opens
    // it.
    if (!list || !list->activeSelf() || !notifiy) return;
    if (auto* view = list->get<NotifyList>()) view->view(node(), notifiy->GetList());
}

// ---- Buttons and overlays.

void TownMain::clickButton(const std::string& label) {
    if (!buttonflag || !mready || (cb && cb->lockFlag)) return;
    Parts::playSe(kTapSound);
    if (tplayer && tplayer->charaAct) tplayer->charaAct->unrockmotion();
    // These three labels are handled by cb and return here, so they do not reach OnCallDialog(),
    // which has no dialog for them.
    if (label == "party" && cb) return cb->autoEnterParty();
    if (label == "game" && cb) return cb->autoEnterGame();
    if (label == "shop" && cb) return cb->autoEnterShop();
    OnCallDialog(label, {});
}

void TownMain::chageScene(const std::string& label) {
    if (!buttonflag || !mready || (cb && cb->lockFlag)) return;
    Parts::playSe(kTapSound);
    // Lowered before the call is sent, so that a second tap is refused by the check above and the
    // exit is requested once.
    mready = false;
    Parts::send(*this, CallLabel::EXIT_TOWN, {label, townInfo});
}

// Closes a scene laid over the town. In the tutorial any scene is removed and the step moves on.
// Otherwise profile and event scenes close directly, and the proposal scene only while the reply
// window is up; other labels are ignored.
void TownMain::OnRemoveScene(const std::string& label) {
    if (!ManagerObject::view) return;
    if (tutorialFlag) {
        ManagerObject::view->Delete(label);
        ++ttstep;
        return;
    }
    if (label == SceneLabel::PROFILE_TOWN || label.starts_with(SceneLabel::TOWN_EVENT)) {
        if (cb) cb->closeAddScene();
        ManagerObject::view->Delete(label);
        return;
    }
    if (Node* reply = window(Window::ProposalReply).get();
        label == SceneLabel::PROPOSE && reply && reply->activeSelf()) {
        if (cb) cb->closeAddScene();
        ManagerObject::view->Delete(label);
        // The town's music is started again, and the reply window is then closed by the usual
        // path, which frees the dimmer and the lock.
        Parts::playBgm(townBgmId, true);
        OnDialogReturn("propose", 1);
    }
}

// ---- What every frame looks after.

void TownMain::update() {
    // However a window went (a close that never reported, an object taken down), its dimmer and lock go with it.
    if (blackcover && blackcover->activeSelf() &&
        std::ranges::none_of(windows, [](const Handle<Node>& window) { return window && window->activeSelf(); })) {
        blackcover->setActive(false);
        if (cb) cb->lockFlag = false;
    }
}

}  // namespace Rux2App::Town
