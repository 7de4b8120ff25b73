#include "platform/headless/headless_host.h"

namespace engine::headless {

HeadlessHost::HeadlessHost(std::unique_ptr<Painter> painter, Options options)
    : clock_(options.start),
      painter_(std::move(painter)),
      platform_{clock_,    *painter_, http_,   settings_,       audio_,          webViews_,
                location_, system_,   plugin_, options.dataDir, options.cacheDir},
      engine_(std::make_unique<Engine>(platform_)) {
    engine_->resize(options.width, options.height, options.pixelRatio);
    // Callbacks the ports hand over before this point are dropped.
    courier_.attach(engine_.get());
}

HeadlessHost::~HeadlessHost() {
    // Detached first, so that a port used while the engine is torn down posts nothing to it.
    courier_.attach(nullptr);
    engine_.reset();
}

void HeadlessHost::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its new time.
        clock_.advance(Time::delta);
        engine_->step();
    }
}

bool HeadlessHost::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        step();
    }
    // The last frame may have met the condition: with `maxFrames` 3 it is tested up to four times,
    // and with 0 once, without a frame.
    return condition();
}

const DrawList& HeadlessHost::paint() {
    const DrawList& list = engine_->draw();
    painter_->paint(list);
    return list;
}

}  // namespace engine::headless
