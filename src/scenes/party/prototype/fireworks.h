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

protected:
    void start() override;
    void update() override;

private:
    void colorset();
    void reset_F();

    engine::Vec3 def{}, target{};
    int looptime = 0, rand = 0;
    bool burstflag = false, resetflag = false;
};

}  // namespace Rux2App::Prototype
