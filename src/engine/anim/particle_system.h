#pragma once

#include "engine/anim/particle_simulation.h"
#include "engine/core/event.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

/// A simple particle effect drawn in the world: particles leave the node, fly, fade through the colour gradient and
/// die. They stay where they were emitted when the node moves on.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;
    /// Each particle's picture, drawn `size` world units wide; without one, a square of its colour.
    SpritePtr sprite;
    /// Starts emitting as soon as it comes to life.
    bool playOnAwake = true;
    /// Raised once when the effect has come to rest: nothing emitting and every particle gone.
    Event<> onStopped;

    void play(bool withChildren = true);
    /// Emits no more; the live particles finish their lives unless `clear`.
    void stop(bool withChildren = true, bool clear = false);
    bool isEmitting() const { return simulation_.emitting(); }
    /// Emitting, or particles still alive.
    bool isPlaying() const { return simulation_.alive(); }
    int particleCount() const { return int(simulation_.particles().size()); }

    Rect screenBounds(const Projection& view) const override;
    void draw(DrawWriter& out, const Projection& view, Color tint) const override;

protected:
    void awake() override;
    void animate() override;

private:
    ParticleSimulation simulation_;
};

}  // namespace engine
