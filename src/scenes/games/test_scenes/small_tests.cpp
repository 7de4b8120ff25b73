#include "scenes/games/test_scenes/small_tests.h"

#include "engine/core/log.h"

namespace Rux2App::Test {

void AvatarTestMain::start() {
    engine::Log::info("True");
}

void AvatarTestMain::receive(const engine::Values&) {
    // The first of the stock avatars, so that there is someone to see.
    if (avatar) avatar->init(Lib::Model::NuvAvatar(0));
}

void TestBMain::start() {
    for (const auto& renderer : {c1, c2}) {
        if (!renderer) continue;
        const engine::Vec2 size = renderer->localBounds().size();
        engine::Log::info("bounds size=({}, {})", size.x, size.y);
    }
}

}  // namespace Rux2App::Test
