#pragma once

#include <vector>

#include "engine/ports/audio_device.h"

namespace engine::headless {

/// A loudspeaker that never plays; a test may pull samples from the mixer through it.
class SilentAudio final : public AudioDevice {
public:
    void start(Pull pull) override { pull_ = std::move(pull); }
    /// Mixes this many stereo frames, as the device thread would.
    std::vector<std::int16_t> render(int frames) {
        std::vector<std::int16_t> samples(std::size_t(frames) * 2);
        if (pull_) pull_(samples);
        return samples;
    }

private:
    Pull pull_;
};

}  // namespace engine::headless
