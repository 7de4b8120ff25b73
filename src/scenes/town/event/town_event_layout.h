#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace Rux2App::TownEvent {

/// The scene "TownEvent_" + `event` of one of the six named events: its backdrop, the story's template and stage,
/// the player's characters, and the reward window.
void townEventLayout(engine::Scene& scene, const std::string& event);

inline void easterLayout(engine::Scene& scene) {
    townEventLayout(scene, "easter");
}
inline void ev99Layout(engine::Scene& scene) {
    townEventLayout(scene, "ev99");
}
inline void fantasyLayout(engine::Scene& scene) {
    townEventLayout(scene, "fantasy");
}
inline void halloweenLayout(engine::Scene& scene) {
    townEventLayout(scene, "halloween");
}
inline void plumo1Layout(engine::Scene& scene) {
    townEventLayout(scene, "plumo1");
}
inline void plumo2Layout(engine::Scene& scene) {
    townEventLayout(scene, "plumo2");
}

}  // namespace Rux2App::TownEvent
