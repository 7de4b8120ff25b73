#pragma once

#include <memory>

#include "engine/ports/audio_device.h"

namespace engine {

/// The loudspeaker through Qt Multimedia. Without an output device the app plays in silence.
class QtAudioDevice final : public AudioDevice {
public:
    QtAudioDevice();
    ~QtAudioDevice() override;
    void start(Pull pull) override;

private:
    struct Output;
    std::unique_ptr<Output> output_;
};

}  // namespace engine
