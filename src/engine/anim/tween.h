#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Node;
class Tweens;

/// A change over time: made by `Tweens`, then shaped by its setters, which chain:
///
///     Tweens::scale(mask, Vec3(1), 1.75f).onComplete([&] { Tweens::scale(mask, Vec3(0), 1).setDelay(1.2f)... });
///
/// A tween lives on a node and goes with it; keep a `Handle<Tween>` to reach it later. Its last step lands exactly on
/// its target. The engine has no time scale, so tweens and delayed calls run on unscaled time.
class Tween : public Trackable {
public:
    Tween& setEase(Ease curve) { return ease_ = curve, *this; }
    /// Seconds to wait before it starts; the values it starts from are read when it starts.
    Tween& setDelay(float seconds) { return delay_ = seconds, *this; }
    /// Called once, when it ends of itself or is killed with `complete`.
    Tween& onComplete(std::function<void()> done) { return completed_ = std::move(done), *this; }

    /// Adds a step to a sequence: `tween` is taken from where it was and runs after the steps before it.
    Tween& append(Tween& tween);
    /// Adds a pause to a sequence.
    Tween& appendInterval(float seconds);
    /// Adds a call to a sequence.
    Tween& appendCallback(std::function<void()> call);

    /// Stops it where it stands, or, with `complete`, puts it on its end first and calls its completion.
    void kill(bool complete = false);
    bool finished() const { return finished_; }

private:
    friend class Tweens;

    /// True once it has ended.
    bool advance(float delta);
    void finish();

    float duration_ = 0, delay_ = 0, elapsed_ = 0;
    Ease ease_ = Ease::Default;
    bool started_ = false, finished_ = false;
    std::function<void()> begin_;
    std::function<void(float)> apply_;
    std::function<void()> completed_;
    std::vector<std::unique_ptr<Tween>> steps_;
    std::size_t step_ = 0;
    Tweens* host_ = nullptr;
};

/// Runs the tweens of its node after the frame's updates and routines. The functions below add it when needed.
class Tweens : public Component {
public:
    /// To a world position.
    static Tween& move(Node& node, Vec3 to, float seconds);
    static Tween& moveLocal(Node& node, Vec3 to, float seconds);
    static Tween& scale(Node& node, Vec3 to, float seconds);
    /// Hops `count` times of `height` on the way to a world (or local) position, landing on it.
    static Tween& jump(Node& node, Vec3 to, float height, int count, float seconds, bool local = false);
    /// Calls `set` with the value between `from` and `to`.
    static Tween& value(Node& host, float from, float to, float seconds, std::function<void(float)> set);
    /// Calls `call` after the seconds, unless the host goes first.
    static Tween& delayedCall(Node& host, float seconds, std::function<void()> call);
    /// An empty sequence to `append` steps to.
    static Tween& sequence(Node& host);
    /// Kills every tween on the node; returns how many.
    static int kill(Node& node, bool complete = false);

protected:
    void animate() override;

private:
    friend class Tween;
    using Get = std::function<Vec3(const Node&)>;
    using Set = std::function<void(Node&, Vec3)>;
    using Between = std::function<Vec3(Vec3 from, Vec3 to, float t)>;

    static Tweens& on(Node& node);
    static Tween& vectors(Node& node, float seconds, Get get, Set set, Vec3 to, Between between = nullptr);
    Tween& adopt(std::unique_ptr<Tween> tween);
    std::unique_ptr<Tween> release(Tween& tween);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
