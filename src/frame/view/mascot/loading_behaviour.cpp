#include "frame/view/mascot/loading_behaviour.h"

#include "engine/core/random.h"

namespace Rux2App::Lib::View {

void LoadingBehaviour::onEnable() {
    if (!pindl) return;
    pindl->gotoAndPlay("idle");
    // Deactivation stops the routine, so each showing of the cover starts afresh.
    startRoutine(emote());
}

engine::Routine<> LoadingBehaviour::emote() {
    co_await engine::seconds(1);
    while (true) {
        const int r = engine::Random::range(0, 4);
        const char* pose = r == 2 || r == 3 ? "jump" : "walk";
        if (pindl && pindl->nowLabel() != pose) pindl->gotoAndPlay(pose);
        co_await engine::seconds(3);
    }
}

}  // namespace Rux2App::Lib::View
