#include "platform/headless/recording_system.h"

namespace engine::headless {

void RecordingSystem::openFromOutside(const std::string& url) {
    courier_.deliver([this, url] {
        if (listener_) listener_(url);
    });
}

}  // namespace engine::headless
