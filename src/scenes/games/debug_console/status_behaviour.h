#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "scenes/games/debug_console/debug_behaviour.h"

namespace Rux2App::Title {

/// The app's status object, kept across scene loads and one of a kind: it carries the debug console. A second one
/// (from a later return to the start-up scene) sets the first one up again and goes.
class StatusBehaviour final : public engine::Component {
public:
    /// Objects hidden whenever the status object is set up.
    std::vector<engine::Handle<engine::Node>> views;
    engine::Handle<DebugBehaviour> debugv;

    /// Hides the views and the console's window.
    void init();
    /// The one that lives, if any.
    static StatusBehaviour* current() { return instance_.get(); }

protected:
    void awake() override;

private:
    static inline engine::Handle<StatusBehaviour> instance_;
};

}  // namespace Rux2App::Title
