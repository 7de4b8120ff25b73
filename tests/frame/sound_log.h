#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "frame/interfaces/sound_player.h"
#include "frame/manager_object.h"

namespace Rux2App::testing {

/// Hears the sound effects that the app asks for, in place of the sound service.
class SoundLog final : public engine::Component, public Sounds::ISoundPlayer {
public:
    std::vector<int> effects;

    void playSe(int id) override { effects.push_back(id); }
    void playJingle(int) override {}
    void playBgm(int, bool) override {}
    void stopBgm() override {}

    /// Puts a log on the node in place of the registry's sound service.
    static SoundLog& install(engine::Node& node) {
        auto& log = node.add<SoundLog>();
        ManagerObject::sound.set(log);
        return log;
    }
};

}  // namespace Rux2App::testing
