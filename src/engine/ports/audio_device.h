#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace engine {

/// The port for the loudspeaker. The engine mixes; the device only asks for more.
class AudioDevice {
public:
    /// Fills the buffer with interleaved stereo samples. It runs on the device's own thread.
    using Pull = std::function<void(std::span<std::int16_t> stereo)>;

    static constexpr int sampleRate = 44100;

    virtual ~AudioDevice() = default;
    /// No device, or one that fails, is silence and never an error.
    virtual void start(Pull pull) = 0;
};

}  // namespace engine
