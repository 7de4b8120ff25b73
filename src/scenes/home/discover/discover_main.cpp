/*
 * Runs the treasure hunt as a small state machine: a tap sends the request, the answer is stored,
 * and the search animation's check point later acts on it. Found treasures lead to the get-item
 * animation, whose end starts a routine that shows the rewards one by one; other outcomes open a
 * message. `mstate` decides what the back button does and whether a check point counts, while
 * `mvid`, `maid` and `meid` hold the numbers of the open view, dialog and error, with 0 for none.
 */
#include "scenes/home/discover/discover_main.h"

#include "engine/core/log.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Discover {
namespace {

using Parts::playSe;

// Element 0 of each array is left empty, hence the check on every handle.
template <std::size_t N>
void deactivateAll(std::array<engine::Handle<engine::Node>, N>& nodes) {
    for (auto& node : nodes)
        if (node) node->setActive(false);
}

// Shows node `number` and returns its component `T`. Null means either that there is no such node
// or that the node is now shown but has no `T`; callers then just skip `init`. With five elements,
// 1 to 4 are accepted.
template <class T, std::size_t N>
T* activate(std::array<engine::Handle<engine::Node>, N>& nodes, int number) {
    if (number < 1 || number >= int(N) || !nodes[std::size_t(number)]) return nullptr;
    engine::Node& node = *nodes[std::size_t(number)];
    // Activation comes before the caller's `init`, since `GetItemDialog::onEnable` clears what
    // `init` then fills in.
    node.setActive(true);
    return node.get<T>();
}

// The event is a template argument, so one function serves both animation controllers and neither
// needs to know `DiscoverMain`.
template <void (IDiscoverEventHandler::*event)()>
void deliver(const engine::Handle<engine::Node>& target) {
    if (!target) return;
    for (IDiscoverEventHandler* handler : target->getAll<IDiscoverEventHandler>()) (handler->*event)();
}

}  // namespace

void DiscoverMain::onEnable() {
    GameEventHandler::OnRemoveSceneEvent.add(*this, [this](const std::string& label) { OnRemoveScene(label); });
}

void DiscoverMain::receive(const engine::Values&) {
    mstd = {};
    mstate = State::Idle;
    changeview(1);
}

// ---- Views, dialogs and errors.

void DiscoverMain::changeview(int vid) {
    if (vid == mvid) return;
    deactivateAll(views);
    mvid = vid;
    if (auto* view = activate<IInitiarizable>(views, vid)) view->init({engine::Handle<DiscoverMain>(this)});
    // Achievements wait in `mstd` through the animation and the reward dialogs, until the top view
    // returns.
    if (vid == 1 && !mstd.achieves.empty()) {
        // Handed over once: a later failed search must not announce the same achievements again.
        std::vector<Model::AchieveData> earned = std::exchange(mstd.achieves, {});
        ManagerObject::view->add(SceneLabel::ACHIEVE_CLEAR, {std::move(earned), 2});
    }
}

void DiscoverMain::adddialog(int aid, const engine::Values& parameter) {
    // A dialog already open is not initialised again, so `closedialog` must reset `maid` before
    // the same number can open a second time, as with two items in a row.
    if (aid == maid) return;
    maid = aid;
    if (auto* dialog = activate<IInitiarizable>(dialogs, aid)) dialog->init(parameter);
}

void DiscoverMain::closedialog() {
    deactivateAll(dialogs);
    // This zero is also what `viewtreasure` waits for before it goes on to the next treasure.
    maid = 0;
}

void DiscoverMain::adderror(int eid) {
    if (eid == meid) return;
    meid = eid;
    // Errors take no parameters; the call is made only to show the node.
    activate<engine::Component>(errors, eid);
}

void DiscoverMain::closeerror() {
    deactivateAll(errors);
    meid = 0;
}

// ---- The search.

void DiscoverMain::clickButton(const std::string& label) {
    playSe(11);
    if (label == "search") {
        changeview(2);
        getdiscover();
    } else if (label == "retry") {
        mstate = State::Idle;
        // Without this `maid` would stay 3, and a second failure could not bring its dialog up.
        closedialog();
        getdiscover();
    }
}

void DiscoverMain::getdiscover() {
    // Set before sending, so that it cannot overwrite the state written by the answer.
    mstate = State::Searching;
    auto call = GameCall::create(CallLabel::SEARCH_TREASURE);
    call->add(*this, [this](bool success, const engine::Value& data) { mgetdiscover(success, data); });
    msearching = ManagerObject::connect->send(call);
}

void DiscoverMain::mgetdiscover(bool success, const engine::Value& data) {
    ManagerObject::PutLog("mgetdiscover:" + std::string(success ? "True" : "False") + "," + data.toString());
    // Only stores the answer. `mdata` holds the search result on success and an integer code on
    // failure, so it must be read together with `msuccess`.
    mstate = State::Answered;
    msuccess = success;
    mdata = data;
}

void DiscoverMain::OnCheckTreasure() {
    // The looping clip calls this every two seconds; rounds without a fresh answer end here.
    if (mstate != State::Answered) return;
    if (msuccess) {
        mstd = mdata.valueOr<Model::SearchTreasureData>({});
        // The state stays Answered during the get-item animation, so the back button does nothing
        // until `OnMovieEnd`.
        if (!mstd.treasures.empty()) return changeview(3);
        adddialog(4, {});
        mstate = State::Result;
        return;
    }
    switch (mdata.valueOr<int>(0)) {
        case 1:
            mstate = State::NoLocation;
            adderror(1);
            break;
        case 2:
            adddialog(3, {});
            mstate = State::Result;
            break;
        default: break;
    }
}

void DiscoverMain::OnMovieEnd() {
    // Set before the routine starts, because in this state the close button only closes the dialog
    // and leaves the view to the routine.
    mstate = State::Rewards;
    startRoutine(viewtreasure());
}

engine::Routine<> DiscoverMain::viewtreasure() {
    // Loops over a copy, since the routine is suspended between dialogs and `mstd` may be replaced
    // meanwhile. For an item and then points it shows dialog 1, waits for its closing and 0.2 s,
    // then does the same with dialog 2. Other kinds of reward get only the pause.
    for (const Model::TreasureData& treasure : std::vector(mstd.treasures)) {
        const int dialog = treasure.reward.kind == Model::RewardKind::NUVLI_PT ? 2
                           : treasure.reward.kind == Model::RewardKind::ITEM   ? 1
                                                                               : 0;
        if (dialog > 0) {
            adddialog(dialog, {treasure});
            co_await until([this] { return maid == 0; });
        }
        co_await seconds(0.2f);
    }
    // Idle first, so that on the top view the back button leaves the scene.
    mstate = State::Idle;
    changeview(1);
}

// ---- Buttons.

void DiscoverMain::clickBack() {
    playSe(17);
    Log::info("clickBack:{}", int(mstate));
    switch (mstate) {
        case State::Rewards: closedialog(); break;
        case State::Result:
            mstate = State::Idle;
            changeview(1);
            closedialog();
            break;
        case State::Idle: ManagerObject::view->back(); break;
        // A place that never gives a fix must not hold the child on the search.
        case State::Searching:
            // A late answer would otherwise set Answered on the top view, where the back button
            // would then do nothing.
            msearching.stop();
            mstate = State::Idle;
            changeview(1);
            break;
        default: break;
    }
}

void DiscoverMain::clickClose() {
    playSe(17);
    mstate = State::Idle;
    changeview(1);
    closeerror();
}

void DiscoverMain::OnRemoveScene(const std::string& label) {
    // Reacts only to the achievement scene that `changeview` laid over this one.
    if (label == SceneLabel::ACHIEVE_CLEAR) ManagerObject::view->Delete(label);
}

// ---- Reward dialogs.

void GetItemDialog::onEnable() {
    // Runs on activation, ahead of `init`, so the previous treasure's picture and place are gone
    // before the new ones are set.
    if (itemBehaviour) itemBehaviour->reset();
    if (placetext) placetext->setText("");
}

void GetItemDialog::init(const engine::Values& parameter) {
    playSe(23);
    mdata = parameter[0].valueOr<Model::TreasureData>({});
    if (itemBehaviour) itemBehaviour->init(mdata.reward.item);
    // The title leads the sentence: "公園" gives "公園のお宝を発見しました", saying that the park's treasure was
    // found.
    if (placetext) placetext->setText(mdata.title + "のお宝を発見しました");
}

void GetNuvliDialog::init(const engine::Values& parameter) {
    playSe(23);
    mdata = parameter[0].valueOr<Model::TreasureData>({});
    if (nuvliBehaviour) nuvliBehaviour->init(mdata.reward.point);
}

// ---- Animation events.

void SearchAnimController::PrintEvent(const std::string& name) {
    if (name == "se32") playSe(32);
    // When treasures were found, this call hides the view that holds the very animation it comes
    // from.
    if (name == "check") deliver<&IDiscoverEventHandler::OnCheckTreasure>(mtarget);
}

void GetItemAnimController::PrintEvent(const std::string& name) {
    if (name == "se26") playSe(26);
    // The name must match the event string in the clip; a name not compared here is silently
    // ignored.
    if (name == "movieEnd") deliver<&IDiscoverEventHandler::OnMovieEnd>(mtarget);
}

}  // namespace Rux2App::Discover
