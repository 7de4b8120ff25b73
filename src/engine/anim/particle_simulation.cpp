/*
 * Moves, retires and emits the particles of one effect. play and stop switch the state, and step
 * does the timed work: it advances the live particles and removes the expired ones, then emits
 * what the cycle owes, then reports whether the effect has just died out. New particles are added
 * after the move, so they begin at age 0 and first move on the next step.
 */
#include "engine/anim/particle_simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {

// Live particles of an earlier run stay; the burst comes with the next step.
void ParticleSimulation::play() {
    emitting_ = true;
    cycleStarted_ = false;
    cycleTime_ = 0;
    owed_ = 0;
}

void ParticleSimulation::stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSimulation::emit(const ParticleSettings& settings, Vec3 origin, int count) {
    const float baseAngle = std::atan2(settings.direction.y, settings.direction.x);
    const float spread = settings.spreadDegrees * kPi / 180;
    // Particles beyond the cap are dropped, not owed to a later step.
    for (int i = 0; i < count && int(particles_.size()) < settings.maxParticles; ++i) {
        // The square root spreads the points evenly over the disc; a plain random distance would
        // crowd the centre.
        const float around = Random::range(0.f, 2 * kPi), distance = settings.radius * std::sqrt(Random::value());
        const float angle = baseAngle + Random::range(-spread / 2, spread / 2);
        const float speed = Random::range(settings.speedMin, settings.speedMax);
        Particle particle;
        particle.position = origin + Vec3(std::cos(around), std::sin(around), 0) * distance;
        particle.velocity = Vec3(std::cos(angle), std::sin(angle), 0) * speed;
        // The lower limit keeps Particle::color from dividing by a lifetime of 0.
        particle.lifetime = std::max(Random::range(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
        particle.size = Random::range(settings.sizeMin, settings.sizeMax);
        particle.startColor = settings.startColor;
        particles_.push_back(particle);
    }
}

bool ParticleSimulation::step(const ParticleSettings& settings, Vec3 origin, float delta) {
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity += settings.gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (emitting_) {
        if (!cycleStarted_) {
            cycleStarted_ = true;
            emit(settings, origin, settings.burst);
        }
        // The fraction is carried over: a rate of 10 with steps of 1/60 owes about 0.17 each time,
        // so one particle leaves about every sixth step.
        owed_ += settings.rate * delta;
        const int due = int(owed_);
        owed_ -= float(due);
        emit(settings, origin, due);
        cycleTime_ += delta;
        if (cycleTime_ >= settings.duration) {
            if (settings.loop) {
                // Time past the end counts towards the next cycle, whose burst waits for the next
                // step.
                cycleTime_ -= settings.duration;
                cycleStarted_ = false;
            } else {
                emitting_ = false;
            }
        }
    }
    const bool stopped = wasAlive_ && !alive();
    wasAlive_ = alive();
    return stopped;
}

}  // namespace engine
