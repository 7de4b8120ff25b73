#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "frame/view/ui/ui_window.h"

namespace Rux2App::Lib::Events {
class GameEventHandler;
}

namespace Rux2App::UI {

/// A window or manager that a caller counted on is not there.
struct MissingComponent : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Opens a scene's modal windows over its canvas and keeps the open ones on a stack, the top one in front. The first
/// manager created registers itself and stays the one in use until it goes; one created while it lives only warns.
class UIManager final : public engine::Component {
public:
    /// The veil behind a window that leaves the one below it in sight.
    WindowTemplate BGDummy;
    /// The canvas on the manager's own object, which the windows go under.
    engine::Handle<engine::Canvas> RootCanvas;

    /// The manager in use; throws `MissingComponent` "UIManager not found!" when there is none.
    static UIManager& Instance();
    /// The open windows, bottom first.
    static const std::vector<engine::Handle<UIWindow>>& OpenedWindows() { return opened_; }

    /// Opens a copy of the template as the new top window and returns it. With `hide_last` the window below is
    /// hidden until this one closes; otherwise it stays in sight behind a veil. Throws when there is no manager, no
    /// template, or no `T` on what the template built; nothing is opened then.
    template <class T>
    static T& ShowModal(const WindowTemplate& windowTemplate, bool hide_last) {
        UIManager& manager = Instance();
        engine::Node& node = manager.copy(windowTemplate);
        T* window = node.get<T>();
        if (!window) {
            engine::Log::error("UIManager.ShowModal:{} has no {}", windowTemplate.name, typeid(T).name());
            node.destroy();
            throw MissingComponent("window component missing: " + windowTemplate.name);
        }
        manager.open(*window, hide_last);
        return *window;
    }

    // Shared between the town's profile scene and its profile window.
    static void GEHandlerSet(Lib::Events::GameEventHandler* handler);
    static Lib::Events::GameEventHandler* GEHandlerGet();
    static void proposeWindowSet(std::vector<engine::Handle<engine::Node>> windows) {
        proposeWindow_ = std::move(windows);
    }
    static const std::vector<engine::Handle<engine::Node>>& proposeWindowGet() { return proposeWindow_; }
    static void cameraWindowSet(engine::Node* node) { cameraWindow_ = node; }
    static engine::Node* cameraWindowGet() { return cameraWindow_.get(); }
    static void proposeFlagSet(bool flag) { proposeFlag_ = flag; }
    static bool proposeFlagGet() { return proposeFlag_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Node& copy(const WindowTemplate& windowTemplate);
    void open(UIWindow& window, bool hide_last);

    static inline engine::Handle<UIManager> instance_;
    static inline std::vector<engine::Handle<UIWindow>> opened_;
    static inline std::vector<engine::Handle<engine::Node>> proposeWindow_;
    static inline engine::Handle<engine::Node> cameraWindow_;
    static inline bool proposeFlag_ = false;
};

}  // namespace Rux2App::UI
