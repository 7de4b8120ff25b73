#pragma once

#include "engine/anim/particle_system.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace Rux2App::Prototype {

/// A rocket that waits a moment, rises, and bursts in one of four colour schemes; when the burst has faded it
/// starts over from where it began, with new colours and a new height, for as long as it is shown.
class Fireworks final : public engine::Component {
public:
    /// The rocket's trail, on this node, and the burst, on a child.
    engine::Handle<engine::ParticleSystem> particle, Burst_set_part;

    /// Sends the rocket up again from where it began, with new colours and a new height.
    void reset_F();

protected:
    void start() override;
    void update() override;

private:
    void colorset();

    engine::Vec3 def{}, target{};
    int looptime = 0, rand = 0;
    bool burstflag = false, resetflag = false;
};

/// Sits on the burst and, once the burst has faded, restarts its rocket.
class Collback_pt final : public engine::Component {
public:
    engine::Handle<Fireworks> fscript;
    engine::Handle<engine::ParticleSystem> Burst_set_part;

protected:
    void start() override;
};

}  // namespace Rux2App::Prototype
