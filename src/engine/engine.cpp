/*
 * Owns the parts of a running game and drives them one fixed step at a time. Other code posts
 * messages and input into two queues under one lock; a step empties them first, then runs the
 * world, routines, animators, pages and sound in a set order. Drawing is separate: it fills a
 * reused list from the current state and advances nothing.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/frame_composer.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/web_pages.h"

namespace engine {

Engine::Engine(Platform& platform) : platform_(platform) {
    // The clock goes in before the parts below are built, so their constructors can already read
    // the time.
    Time::useClock(&platform.clock);
    Time::frame_ = 0;
    // The platform's clock decides the dice too, so that a test with a manual clock plays the same way every time.
    Random::seed(std::uint64_t(platform.clock.now().seconds * 1000));
    scheduler_ = std::make_unique<Scheduler>();
    world_ = std::make_unique<World>(*this);
    mixer_ = std::make_unique<Mixer>(platform.audio);
    pages_ = std::make_unique<WebPages>(*this);
    drawer_ = std::make_unique<FrameComposer>(*this);
    dispatcher_ = std::make_unique<EventSystem>(*this);
}

Engine::~Engine() {
    // Members are destroyed only after this body, so objects torn down here still find the
    // scheduler, mixer, pages and clock in place.
    world_->clear();
    Time::useClock(nullptr);
}

Scenes& Engine::scenes() {
    return world_->scenes();
}

void Engine::post(InputEvent event) {
    const std::scoped_lock hold(inboxLock_);
    inputQueue_.push_back(std::move(event));
}

void Engine::post(std::function<void()> message) {
    const std::scoped_lock hold(inboxLock_);
    inbox_.push_back(std::move(message));
}

void Engine::resize(int width, int height, float pixelRatio) {
    screen_ = {width, height, pixelRatio};
}

void Engine::step() {
    ++Time::frame_;
    // Last frame's edges must go before new input arrives, or a release held back from that frame
    // would be refused again.
    input_.beginFrame();
    deliverMessages();
    deliverInput();
    world_->runStarts();
    world_->runUpdates();
    scheduler_->run();
    world_->runAnimators();
    world_->sweep();
    pages_->update();
    mixer_->advance(Time::delta);
}

void Engine::deliverMessages() {
    std::vector<std::function<void()>> messages;
    {
        const std::scoped_lock hold(inboxLock_);
        // Swapping the queue out lets messages run without the lock, so a message may itself post;
        // what it posts runs in the next step.
        messages.swap(inbox_);
    }
    for (const auto& message : messages) {
        try {
            message();
        } catch (...) {
            Log::fault("message");
        }
    }
}

void Engine::deliverInput() {
    std::vector<InputEvent> events;
    {
        const std::scoped_lock hold(inboxLock_);
        events.swap(inputQueue_);
    }
    std::size_t used = 0;
    for (; used < events.size(); ++used) {
        // A press and release of one pointer queued together show why this stops: the press is
        // applied, the release is refused, and used stays at 1. Everything from there on waits, so
        // that events keep their order.
        if (!input_.apply(events[used])) break;
        if (!dispatcher_) continue;
        try {
            // The dispatcher runs after the event is applied, so it finds the input state already
            // up to date.
            dispatcher_->dispatch(events[used]);
        } catch (...) {
            Log::fault("input");
        }
    }
    if (used == events.size()) return;
    // What would undo this frame's press or release waits for the next frame, ahead of anything newer.
    const std::scoped_lock hold(inboxLock_);
    inputQueue_.insert(inputQueue_.begin(), events.begin() + std::ptrdiff_t(used), events.end());
}

const DrawList& Engine::draw() {
    list_.width = screen_.width;
    list_.height = screen_.height;
    list_.background = Color::black();
    list_.frame = Time::frame();
    // The drawer overwrites the items in place, reusing last frame's strings.
    if (drawer_) {
        drawer_->draw(list_);
    } else {
        list_.items.clear();
    }
    return list_;
}

}  // namespace engine
