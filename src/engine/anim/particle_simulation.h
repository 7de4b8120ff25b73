#pragma once

#include <vector>

#include "engine/anim/gradient.h"

namespace engine {

/// How an effect emits and moves its particles. Times in seconds, distances in world units.
struct ParticleSettings {
    /// How long one cycle emits.
    float duration = 1;
    /// Starts over after each cycle until stopped.
    bool loop = false;
    float rate = 10;
    /// Emitted at once when a cycle starts.
    int burst = 0;
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 1, speedMax = 1;
    float sizeMin = 1, sizeMax = 1;
    /// Particles start at a random point of this circle in the x-y plane and fly in a random direction within
    /// `spreadDegrees` of `direction`.
    float radius = 0;
    Vec3 direction{0, 1, 0};
    float spreadDegrees = 360;
    Vec3 gravity{0, 0, 0};
    Color startColor = Color::white();
    /// Multiplies the start colour over each particle's life.
    Gradient colorOverLifetime;
    int maxParticles = 200;
};

/// One live particle, in the effect's space.
struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0, lifetime = 1, size = 1;
    Color startColor = Color::white();

    Color color(const Gradient& overLifetime) const { return startColor * overLifetime.at(age / lifetime); }
};

/// The particles of one effect, stepped by fixed updates. Playing emits; stopping lets the live ones die out, and the
/// effect counts as stopped once they have.
class ParticleSimulation {
public:
    void play();
    /// Emits no more. With `clear` the live particles vanish too.
    void stop(bool clear = false);
    /// Returns true on the step in which the effect comes to a stop: nothing emitting and no particle left.
    bool step(const ParticleSettings& settings, Vec3 origin, float delta);

    bool emitting() const { return emitting_; }
    /// Emitting, or with particles still alive.
    bool alive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void emit(const ParticleSettings& settings, Vec3 origin, int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool wasAlive_ = false;
    bool cycleStarted_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;
};

}  // namespace engine
