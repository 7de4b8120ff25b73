/*
 * Runs values over time on behalf of nodes. The static starters build a Tween and hand it to the
 * Tweens component of a node, which owns it, advances it each frame and drops it once finished. A
 * tween waits out its delay, calls begin_, then either feeds eased progress to apply_ or runs its
 * steps in order, and ends with its completion callback. Appending a tween to a sequence moves its
 * ownership from the component to the sequence.
 */
#include "engine/anim/tween.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Game time accumulates in steps of 1/60, which do not add up exactly; a tween this close to its end is at it.
constexpr float kSlack = 1e-4f;

}  // namespace

// Only a tween still held by a component can be taken; one without a host, such as a step already
// in a sequence, is ignored.
Tween& Tween::append(Tween& tween) {
    std::unique_ptr<Tween> taken = tween.host_ ? tween.host_->release(tween) : nullptr;
    if (taken) {
        taken->host_ = nullptr;
        steps_.push_back(std::move(taken));
    }
    return *this;
}

Tween& Tween::appendInterval(float seconds) {
    auto pause = std::make_unique<Tween>();
    pause->duration_ = seconds;
    steps_.push_back(std::move(pause));
    return *this;
}

Tween& Tween::appendCallback(std::function<void()> call) {
    auto step = std::make_unique<Tween>();
    step->completed_ = std::move(call);
    steps_.push_back(std::move(step));
    return *this;
}

void Tween::kill(bool complete) {
    if (finished_) return;
    // Completing jumps to the end state. A tween still waiting must run begin_ first, as apply_
    // may need the starting value read there. The remaining steps are completed in order, with
    // their callbacks; a plain kill leaves everything where it is and calls nothing.
    if (complete) {
        if (!started_ && begin_) begin_();
        started_ = true;
        for (; step_ < steps_.size(); ++step_) steps_[step_]->kill(true);
        if (apply_) apply_(1);
        finish();
    } else {
        finished_ = true;
    }
}

void Tween::finish() {
    // Set before the callback runs, so that a kill from inside it does nothing.
    finished_ = true;
    if (completed_) {
        const auto done = std::move(completed_);
        done();
    }
}

bool Tween::advance(float delta) {
    if (finished_) return true;
    if (delay_ > 0) {
        delay_ -= delta;
        if (delay_ > kSlack) return false;
        // The part of the frame beyond the delay goes to the tween: with 0.01 left and a frame of
        // 0.016, it starts with 0.006.
        delta = std::max(-delay_, 0.f);
        delay_ = 0;
    }
    if (!started_) {
        started_ = true;
        if (begin_) begin_();
    }
    if (!steps_.empty()) {
        while (step_ < steps_.size()) {
            if (!steps_[step_]->advance(delta)) return false;
            ++step_;
            // The next step begins in this same call but with no time, so callbacks run at once
            // while any time past the end of a step is not passed on.
            delta = 0;
            if (finished_) return true;  // killed by a step's own callback
        }
        finish();
        return true;
    }
    elapsed_ += delta;
    // A duration of 0 is done at once, which also avoids the division by it below.
    const bool done = elapsed_ >= duration_ - kSlack;
    if (apply_) apply_(done ? 1.f : ease(ease_, elapsed_ / duration_));
    if (done) finish();
    return done;
}

Tweens& Tweens::on(Node& node) {
    Tweens* host = node.get<Tweens>();
    return host ? *host : node.add<Tweens>();
}

Tween& Tweens::adopt(std::unique_ptr<Tween> tween) {
    tween->host_ = this;
    // The tween lives on the heap, so the returned reference survives growth of the vector; it
    // ends when animate removes the finished tween.
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

std::unique_ptr<Tween> Tweens::release(Tween& tween) {
    // Leaves an empty slot rather than erasing it, so the indices stay valid if this happens while
    // animate is looping. animate clears such slots afterwards.
    for (auto& held : tweens_)
        if (held.get() == &tween) return std::move(held);
    return nullptr;
}

void Tweens::animate() {
    // Callbacks may add tweens here; those start on the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        if (Tween* tween = tweens_[i].get()) tween->advance(Time::delta);
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return !tween || tween->finished(); });
}

// Returns how many unfinished tweens it ended. A sequence counts as one, and tweens hosted by
// other nodes are untouched.
int Tweens::kill(Node& node, bool complete) {
    Tweens* host = node.get<Tweens>();
    if (!host) return 0;
    int killed = 0;
    for (auto& tween : host->tweens_) {
        if (tween && !tween->finished()) {
            tween->kill(complete);
            ++killed;
        }
    }
    return killed;
}

Tween& Tweens::move(Node& node, Vec3 to, float seconds) {
    return vectors(
        node, seconds, [](const Node& n) { return n.position(); }, [](Node& n, Vec3 v) { n.setPosition(v); }, to);
}

Tween& Tweens::moveLocal(Node& node, Vec3 to, float seconds) {
    return vectors(
        node, seconds, [](const Node& n) { return n.localPosition(); }, [](Node& n, Vec3 v) { n.setLocalPosition(v); },
        to);
}

Tween& Tweens::scale(Node& node, Vec3 to, float seconds) {
    return vectors(
        node, seconds, [](const Node& n) { return n.localScale(); }, [](Node& n, Vec3 v) { n.setLocalScale(v); }, to);
}

Tween& Tweens::jump(Node& node, Vec3 to, float height, int count, float seconds, bool local) {
    Get get =
        local ? Get([](const Node& n) { return n.localPosition(); }) : Get([](const Node& n) { return n.position(); });
    Set set =
        local ? Set([](Node& n, Vec3 v) { n.setLocalPosition(v); }) : Set([](Node& n, Vec3 v) { n.setPosition(v); });
    const int hops = std::max(count, 1);
    return vectors(node, seconds, std::move(get), std::move(set), to, [height, hops](Vec3 from, Vec3 end, float t) {
        // The fraction of the current hop, which 4 * hop * (1 - hop) turns into an arc that peaks
        // at 1. With height 2 and two hops, t = 0.25 is halfway through the first and lifts y by
        // 2.
        const float hop = t * float(hops) - std::floor(t * float(hops));
        Vec3 at = from + (end - from) * t;
        if (t < 1) at.y += height * 4 * hop * (1 - hop);
        return at;
    });
}

Tween& Tweens::value(Node& host, float from, float to, float seconds, std::function<void(float)> set) {
    auto tween = std::make_unique<Tween>();
    tween->duration_ = seconds;
    tween->apply_ = [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); };
    return on(host).adopt(std::move(tween));
}

Tween& Tweens::delayedCall(Node& host, float seconds, std::function<void()> call) {
    auto tween = std::make_unique<Tween>();
    // The wait is the tween's delay and the call its completion, so kill with `complete` makes the
    // call immediately and a plain kill drops it.
    tween->delay_ = seconds;
    tween->completed_ = std::move(call);
    tween->ease_ = Ease::Linear;
    return on(host).adopt(std::move(tween));
}

Tween& Tweens::sequence(Node& host) {
    return on(host).adopt(std::make_unique<Tween>());
}

Tween& Tweens::vectors(Node& node, float seconds, Get get, Set set, Vec3 to, Between between) {
    auto tween = std::make_unique<Tween>();
    tween->duration_ = seconds;
    // Shared by the two functions below: begin_ writes the starting value and apply_ reads it.
    // Separate copies would leave apply_ starting from zero.
    auto from = std::make_shared<Vec3>(0, 0, 0);
    const Handle<Node> target(node);
    // The starting value is read when the tween starts, after its delay, as the scene then stands.
    tween->begin_ = [target, from, get] {
        if (target) *from = get(*target);
    };
    tween->apply_ = [target, from, set, to, between](float t) {
        // The handle is tested on each use, so a node that has gone is left alone. Without
        // `between` the path is a straight line.
        if (target) set(*target, between ? between(*from, to, t) : *from + (to - *from) * t);
    };
    return on(node).adopt(std::move(tween));
}

}  // namespace engine
