/*
 * Queues outside events through the courier; the listener set at delivery hears them, and without
 * one they are lost.
 */
#include "platform/headless/recording_system.h"

namespace engine::headless {

void RecordingSystem::openFromOutside(const std::string& url) {
    courier_.deliver([this, url] {
        if (listener_) listener_(url);
    });
}

void RecordingSystem::setActive(bool active) {
    courier_.deliver([this, active] {
        if (activeListener_) activeListener_(active);
    });
}

}  // namespace engine::headless
