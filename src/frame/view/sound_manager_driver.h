#pragma once

#include "engine/scene/component.h"
#include "frame/interfaces/sound_player.h"

namespace Rux2App::Lib::Sounds {

/// A sound service that plays nothing and writes each request to the log.
class SoundManagerDriver final : public engine::Component, public ISoundPlayer {
public:
    void playSe(int id) override;
    void playJingle(int id) override;
    void playBgm(int id, bool loop) override;
    void stopBgm() override;
};

}  // namespace Rux2App::Lib::Sounds
