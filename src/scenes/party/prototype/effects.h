#pragma once

#include "engine/anim/particle_system.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "scenes/party/prototype/macicon_scripts.h"

namespace Rux2App::Prototype {

/// A sparkle that flies from its object to `target_obj` and bursts there into a second sparkle.
class Good final : public engine::Component {
public:
    engine::Handle<engine::Node> target_obj;
    Template good_pt1, good_pt2;
    /// Units a second.
    float m_speed = 1;
    /// Whether the sparkle has arrived.
    bool get() const { return get_; }

protected:
    void start() override;
    void update() override;

private:
    engine::Handle<engine::Node> pt1, pt2;
    Vec3 m_target{}, m_start{};
    bool get_ = false;
};

/// A curtain of two halves whose x scales narrow ever faster until each is past 0.3 either way.
class Guest final : public engine::Component {
public:
    engine::Handle<engine::Node> caren_r, caren_l;

protected:
    void start() override;
    void update() override;

private:
    float speed = 0.01f;
    bool c_open = false;
};

/// A heart bubble that hops once as it appears.
class Fukidasi_hart final : public engine::Component {
public:
    engine::Handle<engine::Node> hart_obj;

protected:
    void start() override;
};

/// A heart with a particle trail that flies from above its object to above `targetobj`, then fades away.
class Hart_Particle final : public engine::Component {
public:
    engine::Handle<engine::Node> targetobj;
    /// The trail and the heart.
    Template lovept, loveobj;
    /// Scene time at which the flight is counted from.
    float startTime = 0;
    /// The heart while it exists.
    engine::Handle<engine::Node> heart() const { return lovept_obj; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void pt();
    void Destroy_obj();

    engine::Handle<engine::Node> lovept_obj, lovept_obj1;
    engine::Handle<engine::ParticleSystem> loveparticle;
    Vec3 pos{}, target{};
    float dis = 0, loadedAt = 0;
    bool ptflag = false;
};

}  // namespace Rux2App::Prototype
