/*
 * Collects the notifications of a town visit, announces them in balloons and lists them in a
 * window. AddAction stores each entry in list, which feeds the icon and the window, and copies it
 * to one of two balloon queues that the balloons routine empties at its own pace. NotifyList
 * builds the rows from list, and InfoAct passes a row's button press to the town's handlers along
 * with the entry's id, by which DeleteAction can remove it. Kinds are told apart by actionId: 4 is
 * a proposal, 5 an arrival and 6 a like.
 */
#include "scenes/town/town/notification.h"

#include <algorithm>

#include "engine/engine.h"
#include "frame/interfaces/town_event_handler.h"
#include "frame/manager_object.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Town {
namespace {

constexpr int kTapSound = 11, kCloseSound = 17;

/// The character that proposed: the twin when the proposal names it and there is one.
NuvCharaPtr proposer(const NotificationData& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an entry
    // without proposal data falls through to the first character.
    const auto* propose = std::any_cast<Model::ProposeData>(&data.option);
    if (!data.fromuser) return nullptr;
    if (propose && propose->fromcindex > 0 && data.fromuser->chara2) return data.fromuser->chara2;
    return data.fromuser->chara1;
}

}  // namespace

void Notification::start() {
    // balloons() takes an active balloon for a busy one, so one left on here would hold up its
    // queue for good.
    for (auto* balloon : {content.get(), content2.get()})
        if (balloon) balloon->setActive(false);
    checkIcon();
    startRoutine(balloons());
}

void Notification::AddAction(int action_id, Model::UserPtr fromuser, Model::UserPtr touser, std::any data) {
    // Ids start at 1 and keep counting up, so an id still held by an open row does not come to
    // mean a newer entry after a deletion.
    NotificationData entry{++mscount,       action_id, std::move(fromuser),       std::move(touser),
                           std::move(data), "",        Time::now() + kLifeSeconds};
    // Likes have a queue and a balloon of their own, so they do not wait behind proposals and
    // arrivals.
    if (action_id == 6) {
        entry.message = "Received LIKE !";
        list2.push_back(entry);
    } else {
        const NuvCharaPtr chara = action_id == 4 ? proposer(entry) : entry.fromuser ? entry.fromuser->chara1 : nullptr;
        const std::string name = chara ? chara->cname() : "";
        entry.message =
            action_id == 4 ? "Proposal from\n" + name + "!" : "Friend's " + name + "\nhas arrived at the Park!";
        list1.push_back(entry);
    }
    // Moved from last, as the balloon queues needed copies. The handler is told after this, when
    // list already holds the new entry.
    list.push_back(std::move(entry));
    if (handler) handler->OnNotifyListAdd();
    checkIcon();
}

void Notification::DeleteAction(int id) {
    // An unknown id is ignored, for instance when the entry has expired in the meantime. The
    // balloon queues are not touched, so a waiting balloon still appears.
    const auto found = std::find_if(list.begin(), list.end(), [id](const NotificationData& d) { return d.id == id; });
    if (found == list.end()) return;
    list.erase(found);
    if (handler) handler->OnNotifyListRemove();
    checkIcon();
}

void Notification::DeleteActionAt(int index) {
    if (index < 0 || index >= int(list.size())) return;
    list.erase(list.begin() + index);
    if (handler) handler->OnNotifyListRemove();
    checkIcon();
}

void Notification::CheckList() {
    const DateTime now = Time::now();
    const auto before = list.size();
    // An entry outlives its exTime by the grace period: added at 0 s, it has exTime 30 and is
    // dropped by the first check at 40 s or later.
    std::erase_if(list, [&](const NotificationData& d) { return !(d.exTime + kGraceSeconds > now); });
    if (list.size() == before) return;
    // Called once per sweep, however many entries were dropped.
    if (handler) handler->OnNotifyListRemove();
    checkIcon();
}

void Notification::checkIcon() {
    if (HeartContainer) HeartContainer->setActive(!list.empty());
}

// The parameters are taken by value because the routine outlives the caller's queue entry. The
// handles are tested again after the wait, as the nodes may have been destroyed by then.
Routine<> Notification::show(Handle<Node> balloon, Handle<Text> text, std::string message) {
    if (balloon) balloon->setActive(true);
    if (text) text->setText(std::move(message));
    co_await seconds(kShowSeconds);
    if (balloon) balloon->setActive(false);
    if (text) text->setText("");
}

Routine<> Notification::balloons() {
    while (true) {
        co_await seconds(1);
        const auto next = [&](Handle<Node>& balloon, Handle<Text>& text, std::vector<NotificationData>& queue) {
            // A visible balloon is still showing its message, so the queue waits for show() to
            // hide it. The two balloons are judged separately and can be up together.
            if (!balloon || balloon->activeSelf() || queue.empty()) return;
            std::string message = queue.front().message;
            queue.erase(queue.begin());
            startRoutine(show(balloon, text, std::move(message)));
        };
        next(content, Fukidashi, list1);
        next(content2, Fukidashi2, list2);
        // New entries go to the back, so the front is the oldest. One is dropped per pass: 33
        // entries need three passes, about three seconds, to come down to 30.
        if (int(list.size()) > LIST_MAX) {
            list.erase(list.begin());
            if (handler) handler->OnNotifyListRemove();
            checkIcon();
        }
    }
}

void NotifyList::view(Node& target, const std::vector<NotificationData>& list) {
    const Screen& screen = engine().screen();
    const float r = float(screen.height) / float(screen.width);
    // On screens more than twice as wide as high the window shrinks in proportion: 2000 by 800
    // gives r = 0.4 and a scale of 0.8.
    if (window) window->setLocalScale(r < 0.5f ? Vec3(2 * r, 2 * r, 1) : Vec3(1));
    if (!listBase || !InfoItemPrefab) return;
    for (Node& row : listBase->children()) row.destroy();
    mcnt = 0;
    // One pass per kind in the order of listsorts, each read from the back, gives the sorting. An
    // entry of a kind not in listsorts gets no row.
    for (const int kind : listsorts)
        for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
            if (entry->actionId != kind) continue;
            Node& row = InfoItemPrefab(*listBase);
            row.setName("InfoItem" + std::to_string(mcnt++));
            if (auto* act = row.get<InfoAct>()) act->init(target, *entry);
        }
    if (emptyNote) emptyNote->setActive(mcnt == 0);
}

void NotifyList::clickClose() {
    Parts::playSe(kCloseSound);
    if (handler) handler->OnDialogReturn("notify", 1);
}

void InfoAct::init(Node& target, const NotificationData& data) {
    mtarget = target;
    // The row keeps its own copy, so its buttons still work after the entry has left the list.
    mdata = data;
    if (chb1) {
        const NuvCharaPtr first = data.actionId == 4 ? proposer(data) : data.fromuser ? data.fromuser->chara1 : nullptr;
        chb1->init(first);
    }
    if (chb2) {
        // A proposal shows just the character that proposed, so the second picture stays hidden
        // for it even when the user has a twin.
        const bool twin = data.actionId != 4 && data.fromuser && data.fromuser->chara2;
        chb2->node().setActive(twin);
        if (twin) chb2->init(data.fromuser->chara2);
    }
    if (txtInfo) txtInfo->setText(data.message);
    if (btnReply) btnReply->setActive(data.actionId == 4);
    if (btnMove) btnMove->setActive(data.actionId == 5);
    if (btnProfile) btnProfile->setActive(data.actionId == 6);
}

void InfoAct::clickButton(const std::string& kind) {
    Parts::playSe(kTapSound);
    Node* target = mtarget.get();
    // The town node may be gone while the row is still up; the tap then makes its sound and
    // nothing more.
    if (!target) return;
    const int from = mdata.fromuser ? mdata.fromuser->id() : 0;
    for (auto* town : target->getAll<ITownEventHandler>()) {
        if (kind == "move") town->OnMoveTown(mdata.id, from);
        if (kind == "profile") town->OnLike(mdata.id, from);
        if (kind == "propose")
            if (const auto* propose = std::any_cast<Model::ProposeData>(&mdata.option))
                town->OnProposeReply(mdata.id, *propose);
    }
}

}  // namespace Rux2App::Town
