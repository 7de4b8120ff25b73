/*
 * Hides the status object's views and sets up its debug console whenever a status object awakes.
 */
#include "scenes/games/debug_console/status_behaviour.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace Rux2App::Title {

void StatusBehaviour::awake() {
    if (instance_ && instance_.get() != this) {
        // The survivor hides its own views here, not the newcomer's.
        instance_->init();
        node().destroy();
        return;
    }
    instance_ = engine::Handle<StatusBehaviour>(this);
    engine().scenes().keep(node());
    init();
}

void StatusBehaviour::init() {
    for (const auto& view : views)
        if (view) view->setActive(false);
    if (debugv) debugv->init();
}

}  // namespace Rux2App::Title
