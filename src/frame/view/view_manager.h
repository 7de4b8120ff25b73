#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/interfaces/viewer.h"

namespace Rux2App::Lib::View {

/// The view service: every screen is a scene loaded by its label. It replaces the scenes and keeps a history
/// (`change`, `back`, `reboot`), lays overlay scenes on top (`add`, `Delete`), opens the system dialogs and the error
/// panel, and shows the two loading covers. Only one scene operation runs at a time, and a loaded scene's cover stays
/// up until the scene says it is ready.
class ViewManager final : public engine::Component, public IViewer, public ISystemViewer {
public:
    /// The dialog labels, by their slot.
    static constexpr std::array<std::string_view, 5> dialogLabels{"webview", "alert", "image", "confirm", "openurl"};
    /// The scene that `reboot` returns to.
    static constexpr const char* titleLabel = "Title";

    // Wiring, set by the services object's layout.
    /// The full cover, up while a scene is replaced.
    engine::Handle<engine::Node> loading1;
    /// The small cover, up while an overlay loads and while the connector is busy.
    engine::Handle<engine::Node> loading2;
    /// The system dialogs by slot; a slot may stay empty ("confirm" has no dialog).
    std::array<engine::Handle<engine::Node>, 5> dialogs;
    /// The system error panel, carrying a `SystemErrorBehaviour`.
    engine::Handle<engine::Node> syserr;

    /// Forgets the lock, the history, the records and the back label; the start-up calls it before its first change.
    void init();

    void change(const std::string& label, engine::Values parameter) override;
    void dialog(const std::string& label, engine::Values parameter, DialogCallback callback) override;
    Overlay add(const std::string& label, engine::Values parameter) override;
    void Delete(const std::string& label) override;
    void back() override;
    void reboot() override;
    std::string GetBackLabel() const override { return mblabel_; }

    void systemError(const std::string& code, const std::string& message) override;
    void systemError(int api, int result, int detail) override;
    void systemError(int api, int result) override;

    /// Shows (`flag`) or hides a cover after 0.1 s: level 1 the full cover, level 2 the small one, which never
    /// shows over the full cover. The connector runs it around its requests.
    engine::Routine<> viewWait(int level, bool flag);
    int numHistoryLength() const { return int(historys_.size()); }
    const std::vector<std::string>& history() const { return historys_; }

    /// The label of the scene operation in progress, or empty. One lock is shared by every view service.
    static const std::string& lockedLabel();

protected:
    void awake() override;

private:
    /// Holds the lock for one operation, and frees it however the operation ends, unless another has taken it since.
    class LockGuard {
    public:
        explicit LockGuard(std::uint64_t token) : token_(token) {}
        LockGuard(const LockGuard&) = delete;
        LockGuard& operator=(const LockGuard&) = delete;
        ~LockGuard();

    private:
        std::uint64_t token_;
    };

    void run(engine::Routine<> operation);
    /// Waits for the lock in steps of 0.1 s and takes it; 0 when an operation on the same label is under way, whatever
    /// it is, so that this one is dropped. A delete waits for its label instead.
    engine::Routine<std::uint64_t> takeLock(std::string label, bool deleting = false);
    engine::Routine<> replace(std::string label, engine::Values parameter);
    engine::Routine<> overlay(std::string label, engine::Values parameter, std::uint64_t host,
                              std::shared_ptr<Overlay::State> state);
    engine::Routine<> unload(std::string label);
    /// Hands the parameters to every root's receiver, then asks the first root that can tell whether it is ready at
    /// once and every 0.1 s until it is.
    engine::Routine<> enter(engine::Scene& scene, const engine::Values& parameter);
    /// A label that names no scene: the cover goes, the lock with it, and the error panel tells.
    void unknownScene(const std::string& label, engine::Node* cover);
    void recordHistory(const std::string& label, const engine::Values& parameter);
    void show(const engine::Handle<engine::Node>& node, bool visible);
    bool showing(const engine::Handle<engine::Node>& node) const;

    std::map<std::string, engine::Values, std::less<>> records_;
    std::vector<std::string> historys_;
    std::string mblabel_;
    /// The scene operations started and not yet known to be over; `reboot` abandons them.
    std::vector<engine::RoutineHandle> operations_;
    /// From a reboot until the title is in: what the scenes being left still ask for is dropped, so that it cannot
    /// lead the app away from the title into a world that no longer holds.
    bool rebooting_ = false;
    /// Counts the scenes that replaced another. An overlay belongs to the scene that asked for it: if another has
    /// come in while the overlay waited for the lock, it would land over a scene that never takes it down.
    std::uint64_t replacements_ = 0;
    /// The overlays asked for and not yet over, which learn here that they closed themselves.
    std::vector<std::shared_ptr<Overlay::State>> overlays_;
};

}  // namespace Rux2App::Lib::View
