/*
 * Runs each scene request as a routine that must hold one process-wide lock before it touches the
 * loaded scenes. The public calls return at once: they log, then start a routine that polls for
 * the lock, raises a cover, loads or unloads, and hands the scene its parameters. A replacement
 * also trims the history and advances a counter by which overlays still waiting learn that their
 * host scene has gone. A reboot cuts across this by stopping the routines, freeing the lock and
 * letting only the title through. Dialogs and error panels bypass the lock.
 */
#include "frame/view/view_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/manager_object.h"
#include "frame/view/system_error_behaviour.h"

namespace Rux2App::Lib::View {
namespace {

constexpr float kStep = 0.1f;

/// The scene-operation lock, shared by every view service.
struct Lock {
    // Empty means the lock is free; waiting operations test this field, not the token.
    std::string label;
    std::uint64_t token = 0;
};
Lock theLock;
// Raised before each use, so the first token is 1 and 0 stays free to mean a refusal.
std::uint64_t lastToken = 0;

void freeLock() {
    theLock = {};
}

}  // namespace

const std::string& ViewManager::lockedLabel() {
    return theLock.label;
}

ViewManager::LockGuard::~LockGuard() {
    // The lock may have been freed and taken again during this guard's life. If operation 3 was
    // cut off by a reboot and operation 4 now holds the lock, guard 3 finds token 4 and leaves it
    // alone.
    if (theLock.token == token_) freeLock();
}

void ViewManager::awake() {
    init();
    Events::GameEventHandler::OnRemoveSceneEvent.add(*this, [this](const std::string& label) {
        // Only overlays already loaded are marked, so a request with the same label that still
        // waits for the lock is not taken for closed.
        for (const auto& state : overlays_)
            if (state->label == label && state->loaded && !state->over()) state->closed = true;
    });
}

void ViewManager::init() {
    freeLock();
    mblabel_.clear();
    records_.clear();
    historys_.clear();
}

void ViewManager::run(engine::Routine<> operation) {
    // Finished handles are swept out here, on each new start, which keeps the list from growing
    // between reboots.
    std::erase_if(operations_, [](const engine::RoutineHandle& handle) { return !handle.running(); });
    operations_.push_back(startRoutine(std::move(operation)));
}

engine::Routine<std::uint64_t> ViewManager::takeLock(std::string label, bool deleting) {
    while (!theLock.label.empty()) {
        // An overlay that is done before its own add lets go of the lock would otherwise stay up, holding every tap.
        if (theLock.label == label && !deleting) co_return 0;
        co_await engine::seconds(kStep);
    }
    // Nothing suspends between finding the label empty and this assignment, so two waiting
    // routines cannot both take the lock.
    theLock = {label, ++lastToken};
    co_return theLock.token;
}

void ViewManager::show(const engine::Handle<engine::Node>& node, bool visible) {
    if (node) node->setActive(visible);
}

bool ViewManager::showing(const engine::Handle<engine::Node>& node) const {
    return node && node->activeSelf();
}

// Scene operations ---------------------------------------------------------------------------------------------------

void ViewManager::change(const std::string& label, engine::Values parameter) {
    engine::Log::info("ViewManager.chage:{}:{}", label, parameter.toString());
    if (rebooting_ && label != titleLabel) return engine::Log::info("ViewManager: dropped, on the way to the title");
    // Set when asked, even if the request is then dropped or waits: the scene being left is the one to go back to.
    mblabel_ = historys_.empty() ? std::string() : historys_.back();
    // Only starts the work: the caller carries on while the old scene is still loaded.
    run(replace(label, std::move(parameter)));
}

engine::Routine<> ViewManager::replace(std::string label, engine::Values parameter) {
    const std::uint64_t token = co_await takeLock(label);
    if (!token) co_return;
    const LockGuard guard(token);
    // Clears the reboot flag on each way out once the lock is held, even when the title fails to
    // load; otherwise later requests would go on being dropped.
    struct TitleReached {
        ViewManager& view;
        bool title;
        ~TitleReached() {
            if (title) view.rebooting_ = false;
        }
    } const titleReached{*this, label == titleLabel};
    engine::Scenes& scenes = engine().scenes();
    // Tested before anything is unloaded or recorded, so an undefined label leaves the current
    // scenes and the history as they were.
    if (!scenes.defined(label)) co_return unknownScene(label, loading1.get());
    show(loading1, true);
    co_await engine::seconds(kStep);

    recordHistory(label, parameter);
    // Overlays come off from the last one down, one a frame. With three scenes loaded, index 2
    // goes, then index 1, and index 0 stays for the load to replace.
    while (scenes.count() > 1) {
        scenes.unload(scenes.at(scenes.count() - 1));
        co_await engine::nextFrame();
    }
    // The dialogs are not part of the scenes being unloaded, so they have to be hidden separately.
    for (const auto& dialog : dialogs) show(dialog, false);
    scenes.releaseUnusedAssets();
    co_await engine::seconds(kStep);

    // Raised before the load, so overlays that the new scene asks for while it starts carry the
    // new count. One asked for at 4 and still waiting when this becomes 5 is dropped.
    ++replacements_;
    engine::Scene* scene = scenes.load(label);
    if (!scene) co_return unknownScene(label, loading1.get());
    co_await enter(*scene, parameter);
    co_await engine::seconds(kStep);
    show(loading1, false);
}

Overlay ViewManager::add(const std::string& label, engine::Values parameter) {
    engine::Log::info("ViewManager.add:{}:{}", label, parameter.toString());
    auto state = std::make_shared<Overlay::State>(Overlay::State{.label = label});
    std::erase_if(overlays_, [](const auto& pending) { return pending->over(); });
    if (rebooting_) {
        engine::Log::info("ViewManager: dropped, on the way to the title");
        // No routine will run for this request, so it is settled here; otherwise whoever waits on
        // the overlay would wait for good.
        state->settled = true;
        return Overlay(state);
    }
    overlays_.push_back(state);
    // The count is read now, when the overlay is asked for, not when the lock is won; that
    // difference is what reveals a replaced host.
    run(overlay(label, std::move(parameter), replacements_, state));
    return Overlay(state);
}

engine::Routine<> ViewManager::overlay(std::string label, engine::Values parameter, std::uint64_t host,
                                       std::shared_ptr<Overlay::State> state) {
    // However this ends before the scene is in (dropped, refused, abandoned by a reboot), nobody waits on it for good.
    struct NeverShown {
        Overlay::State& state;
        ~NeverShown() {
            if (!state.loaded) state.settled = true;
        }
    } const neverShown{*state};
    const std::uint64_t token = co_await takeLock(label);
    if (!token) co_return;
    const LockGuard guard(token);
    if (host != replacements_) co_return engine::Log::info("ViewManager.add dropped, its scene has gone:{}", label);
    engine::Scenes& scenes = engine().scenes();
    // Tested once the lock is ours, since the operation that held it may have changed what is loaded.
    if (scenes.find(label)) {
        engine::Log::warning("ViewManager.add already scene:{}", label);
        co_return;
    }
    if (!scenes.defined(label)) co_return unknownScene(label, loading2.get());
    show(loading2, true);
    co_await engine::seconds(kStep);

    // Remembered before the additive load, so that the scene beneath can be made the active one
    // again afterwards.
    engine::Scene* active = scenes.active();
    engine::Scene* scene = scenes.load(label, engine::Scenes::Mode::Additive);
    if (!scene) co_return unknownScene(label, loading2.get());
    state->scene = scene;
    // Set before the wait for readiness, so a removal reported during that wait already marks the
    // overlay closed.
    state->loaded = true;
    if (active) scenes.setActive(*active);
    co_await enter(*scene, parameter);
    show(loading2, false);
    co_await engine::seconds(kStep);
}

void ViewManager::Delete(const std::string& label) {
    engine::Log::info("ViewManager.delete:{}", label);
    run(unload(label));
}

engine::Routine<> ViewManager::unload(std::string label) {
    // Passing true makes a delete wait out an add of the same label that is still under way,
    // instead of being dropped and leaving the overlay up.
    const std::uint64_t token = co_await takeLock(label, true);
    if (!token) co_return;
    const LockGuard guard(token);
    engine::Scenes& scenes = engine().scenes();
    engine::Scene* scene = scenes.find(label);
    if (!scene) {
        engine::Log::warning("ViewManager.delete unknown scene:{}", label);
        co_return;
    }
    scenes.unload(*scene);
    co_await engine::seconds(kStep);
    scenes.releaseUnusedAssets();
    co_await engine::seconds(kStep);
    // After an overlay has gone, the bottom scene becomes the active one.
    if (scenes.count() > 0) scenes.setActive(scenes.at(0));
    co_await engine::seconds(kStep);
}

// Both arguments are references kept across suspensions, so the caller must await this directly
// while its own copies live, as the replacing and overlay routines do.
engine::Routine<> ViewManager::enter(engine::Scene& scene, const engine::Values& parameter) {
    // Handles are collected first because a receiver may destroy roots, its own included, while
    // the parameters are handed round.
    std::vector<engine::Handle<engine::Node>> roots;
    for (engine::Node& root : scene.roots()) roots.emplace_back(root);
    engine::Handle<engine::Node> readyRoot;
    for (const auto& root : roots) {
        if (!root) continue;
        if (auto* receiver = root->get<Events::IReceiver>()) {
            // A scene that chokes on its parameters must not keep the cover up for good.
            try {
                receiver->receive(parameter);
            } catch (...) {
                engine::Log::fault("ViewManager.receive:" + scene.name());
            }
        }
        if (!readyRoot && root && root->get<Events::IReadyable>()) readyRoot = root;
    }
    // The component is looked up again at each poll; a root that has gone, or a scene with none
    // that can tell, counts as ready.
    const auto ready = [&readyRoot] {
        const Events::IReadyable* readyable = readyRoot ? readyRoot->get<Events::IReadyable>() : nullptr;
        return !readyable || readyable->ready();
    };
    while (!ready()) co_await engine::seconds(kStep);
}

void ViewManager::unknownScene(const std::string& label, engine::Node* cover) {
    engine::Log::error("ViewManager:no scene named {}", label);
    if (cover) cover->setActive(false);
    // Freed before the error panel opens; the caller's guard then finds another token and does
    // nothing.
    freeLock();
    systemError("view", "unknown scene:" + label);
}

void ViewManager::recordHistory(const std::string& label, const engine::Values& parameter) {
    records_[label] = parameter;
    // Returning to a label cuts off everything from it onward, so each label appears once. From
    // Title, Home, Quest, a change to Home leaves Title, Home.
    if (const auto found = std::find(historys_.begin(), historys_.end(), label); found != historys_.end())
        historys_.erase(found, historys_.end());
    historys_.push_back(label);
    std::string line;
    for (const std::string& entry : historys_) line += entry + ",";
    engine::Log::info("history:{}", line);
}

void ViewManager::back() {
    if (historys_.size() < 2) {
        engine::Log::error("ViewManager.back:no history");
        return;
    }
    // The last entry is the current scene, so the one before it is the target. Nothing is removed
    // here; recording the change trims the history.
    const std::string label = historys_[historys_.size() - 2];
    // Home starts afresh whenever it is returned to.
    const auto record = records_.find(label);
    change(label, label == "Home" || record == records_.end() ? engine::Values() : record->second);
}

void ViewManager::reboot() {
    engine::Log::info("ViewManager.reboot:");
    // A scene that never got ready, or an error panel over a load, must not keep the way back shut.
    for (const engine::RoutineHandle& operation : operations_) operation.stop();
    operations_.clear();
    freeLock();
    // Stopped operations never reach their own hiding of the covers, so it is done for them.
    show(loading1, false);
    show(loading2, false);
    show(syserr, false);
    // Set after the operations are stopped, since ending a title replacement clears this flag.
    rebooting_ = true;
    change(titleLabel, {});
}

// Dialogs, errors and covers -----------------------------------------------------------------------------------------

void ViewManager::dialog(const std::string& label, engine::Values parameter, DialogCallback callback) {
    ManagerObject::PutLog("ViewManager.dialog:" + label + ":" + parameter.toString());
    const auto slot = std::find(dialogLabels.begin(), dialogLabels.end(), label);
    if (slot == dialogLabels.end()) return;
    // The label's position picks the node: "image" is at 2, so it opens the third slot.
    const engine::Handle<engine::Node> node = dialogs[std::size_t(slot - dialogLabels.begin())];
    if (!node) return;
    // Shown afresh even when it is open already, so that it forgets its last use.
    node->setActive(false);
    node->setActive(true);
    auto* dialog = node->get<IDialogInitiarizable>();
    if (!dialog) {
        engine::Log::warning("ViewManager.dialog:{} has no dialog", label);
        return;
    }
    // The dialog is hidden before the callback runs, so a callback that opens the same dialog
    // again does not see it closed afterwards.
    dialog->init(parameter, [node, callback = std::move(callback)](int answer) {
        if (node) node->setActive(false);
        if (callback) callback(answer);
    });
}

void ViewManager::systemError(const std::string& code, const std::string& message) {
    show(syserr, true);
    // With a debug code of 0, codes other than "m1" and "m2" are shown as "err" with no message;
    // the real ones appear only when it is non-zero.
    const bool plain = ManagerObject::app.debugCode == 0 && code != "m1" && code != "m2";
    if (auto* panel = syserr ? syserr->get<SystemErrorBehaviour>() : nullptr)
        panel->init(plain ? "err" : code, plain ? "" : message);
}

void ViewManager::systemError(int api, int result, int detail) {
    // Result 5 drops the numbers and becomes "m1", which is shown as it is. Otherwise api 12,
    // result 3 and detail 7 give "12-3-7".
    if (result == 5) return systemError("m1", "");
    systemError(fmt::format("{}-{}-{}", api, result, detail), "api result detail error");
}

void ViewManager::systemError(int api, int result) {
    if (result == 5) return systemError("m1", "");
    systemError(fmt::format("{}-{}", api, result), "api result error");
}

engine::Routine<> ViewManager::viewWait(int level, bool flag) {
    co_await engine::seconds(kStep);
    if (level == 1) show(loading1, flag);
    // The full cover is checked after the pause, so one raised meanwhile still holds the small
    // cover back; hiding is never held back.
    if (level == 2 && !(flag && showing(loading1))) show(loading2, flag);
}

}  // namespace Rux2App::Lib::View
