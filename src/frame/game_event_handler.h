#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::Events {

/// The app's events. They are static, so every scene hears the same ones; the raisers belong to a component so that
/// a layout's buttons can be wired to them. Subscribe with an owner (`add(*this, ...)`) so that a closed scene drops
/// out by itself.
class GameEventHandler : public engine::Component {
public:
    /// An added scene has finished, with its own label; the scene below deletes the overlays it knows.
    static inline engine::Event<std::string> OnRemoveSceneEvent;
    static inline engine::Event<> OnUserUpdateEvent;
    static inline engine::Event<> OnAppUpdateEvent;
    static inline engine::Event<std::string> OnGetInfoEvent;

    void OnRemoveScene(const std::string& label) { OnRemoveSceneEvent.raise(label); }
    void OnUserUpdate() { OnUserUpdateEvent.raise(); }
    void OnAppUpdate() { OnAppUpdateEvent.raise(); }
    void OnGetInfo(const std::string& mes) { OnGetInfoEvent.raise(mes); }
};

}  // namespace Rux2App::Lib::Events
