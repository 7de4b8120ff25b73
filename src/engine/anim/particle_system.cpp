/*
 * Connects a particle simulation to the scene: animate steps it from the node's current position,
 * and draw and screenBounds read its particles to paint them and to measure the area they cover.
 * Particles keep positions of their own, so moving the node changes only where new ones start.
 */
#include "engine/anim/particle_system.h"

#include <glm/common.hpp>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace engine {

void ParticleSystem::awake() {
    if (playOnAwake) simulation_.play();
}

void ParticleSystem::play(bool withChildren) {
    if (!withChildren) {
        simulation_.play();
        return;
    }
    // Starts each simulation directly, since calling play on every effect would search its
    // children again.
    for (ParticleSystem* effect : node().getAllInChildren<ParticleSystem>(true)) effect->simulation_.play();
}

void ParticleSystem::stop(bool withChildren, bool clear) {
    if (!withChildren) {
        simulation_.stop(clear);
        return;
    }
    for (ParticleSystem* effect : node().getAllInChildren<ParticleSystem>(true)) effect->simulation_.stop(clear);
}

void ParticleSystem::animate() {
    // Raised once the step is complete, so a handler may call play to start the effect over.
    if (simulation_.step(settings, node().position(), Time::delta)) onStopped.raise();
}

Rect ParticleSystem::screenBounds(const Projection& view) const {
    const auto& particles = simulation_.particles();
    if (particles.empty()) return {};
    // Inverted limits, which the first particle replaces; with no particles they would make a
    // nonsensical rectangle, hence the early return.
    Vec2 low(1e30f), high(-1e30f);
    for (const Particle& particle : particles) {
        const Vec2 at = view.toScreen(particle.position);
        // A full `size` in each direction: 0.5 units at 100 pixels per unit reaches 50 pixels.
        const float reach = particle.size * view.pixelsPerUnit();
        low = glm::min(low, at - reach);
        high = glm::max(high, at + reach);
    }
    return {low, high};
}

void ParticleSystem::draw(DrawWriter& out, const Projection& view, Color tint) const {
    const Rect unit = Rect::centred({0, 0}, {1, 1});
    for (const Particle& particle : simulation_.particles()) {
        // Scales the unit square to the particle's size, moves it to its x and y, then projects
        // that plane; z counts only through the depth.
        const Affine place = view.planeToScreen(view.depth(particle.position)) *
                             Affine{{particle.size, 0}, {0, particle.size}, {particle.position.x, particle.position.y}};
        const Color shade = particle.color(settings.colorOverLifetime) * color * tint;
        if (sprite) {
            out.image(place, unit, sprite->texture, sprite->region, shade);
        } else {
            out.solid(place, unit, shade);
        }
    }
}

}  // namespace engine
