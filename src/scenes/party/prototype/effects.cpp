/*
 * Moves the prototype party's small effects, some by steps in update() and some by tweens. The two
 * flying effects fix their end points in start(), where they also copy their templates, and
 * update() carries the copy until a flag marks the flight as over, so its arrival is handled once.
 * One flight goes by speed and distance left, the other by elapsed time over a length worked out
 * beforehand.
 */
#include "scenes/party/prototype/effects.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"

namespace Rux2App::Prototype {
namespace {

using engine::Tweens;

constexpr Vec3 up(float by) {
    return {0, by, 0};
}

/// A copy of the template under the same parent as `beside`, put at a world position.
engine::Node& copyAt(const Template& made, engine::Node& beside, Vec3 at) {
    // A node without a parent gets the copy as its own child instead.
    engine::Node& copy = made(beside.parent() ? *beside.parent() : beside);
    copy.setPosition(at);
    return copy;
}

}  // namespace

void Good::start() {
    get_ = false;
    m_start = node().position() + up(0.5f);
    if (good_pt1) pt1 = copyAt(good_pt1, node(), m_start);
    // The end point is taken once, so a target that moves later is not followed.
    if (target_obj) m_target = target_obj->position() + up(0.5f);
}

void Good::update() {
    if (!target_obj || !pt1 || get_) return;
    const Vec3 at = pt1->position();
    const float distance = engine::length(m_target - at);
    if (distance >= 0.15f) {
        // The cap keeps a long frame from overshooting. At speed 1 and a frame of 0.02 s, a
        // sparkle 2 units away covers 0.02, a hundredth of the way. The distance is at least 0.15
        // here, so the division never meets zero.
        const float step = std::min(distance, m_speed * engine::Time::delta);
        pt1->setPosition(at + (m_target - at) * (step / distance));
        return;
    }
    const auto* sparkle = pt1->get<engine::ParticleSystem>();
    const float linger = sparkle ? sparkle->settings.duration : 0;
    Tweens::delayedCall(*pt1, linger, [handle = pt1] {
        if (handle) handle->destroy();
    });
    get_ = true;
    engine::Log::info("{}/True", distance);
    if (good_pt2) pt2 = copyAt(good_pt2, node(), m_target + up(1));
}

void Guest::start() {
    c_open = true;
    speed = 0.01f;
}

void Guest::update() {
    if (!c_open) return;
    // The gain is per frame, not per second: from a scale of -1 the right half goes to -0.97, then
    // -0.92, then -0.85.
    speed += 0.02f;
    if (caren_r && caren_r->localScale().x <= -0.3f) {
        const Vec3 scale = caren_r->localScale();
        caren_r->setLocalScale({scale.x + speed, scale.y, 0});
    }
    if (caren_l && caren_l->localScale().x >= 0.3f) {
        const Vec3 scale = caren_l->localScale();
        caren_l->setLocalScale({scale.x - speed, scale.y, 0});
    }
}

void Fukidasi_hart::start() {
    if (hart_obj) Tweens::jump(*hart_obj, {0, 0.1f, 0}, 0.4f, 1, 0.2f, true);
}

void Hart_Particle::awake() {
    loadedAt = engine::Time::time();
}

void Hart_Particle::start() {
    pos = node().position() + up(1.5f);
    // Without a target the flight is half a unit straight up, which pt() rounds down to zero and
    // so treats as an immediate arrival.
    target = (targetobj ? targetobj->position() : node().position()) + up(2);
    pt();
}

void Hart_Particle::pt() {
    if (!loveobj) return;
    engine::Node& heart = copyAt(loveobj, node(), pos + Vec3(1, 0, 0));
    heart.setName("Lovept");
    lovept_obj = heart;
    if (lovept) {
        engine::Node& trail = lovept(heart);
        trail.setPosition(pos + Vec3(0.5f, 0, 0));
        lovept_obj1 = trail;
        loveparticle = trail.get<engine::ParticleSystem>();
        if (auto* renderer = trail.get<engine::SpriteRenderer>()) renderer->sortingOrder = 2;
    }
    if (auto* renderer = heart.get<engine::SpriteRenderer>()) renderer->sortingOrder = 15;
    // The flight is the longer the nearer the two stand, as the effect always had it. Two points closer than one
    // unit would make it endless: such a heart arrives at once.
    const float apart = std::floor(engine::length(target - pos));
    // This is 100 over the whole units apart: 4.7 units round down to 4 and take 25 seconds, 20
    // units take 5. The trail below waits a tenth of that, 2.5 seconds in the first case.
    dis = apart >= 1 ? 1 / (apart / 100) : 0;
    engine::Log::info("Distance:{}", dis);
    ptflag = true;
    if (loveparticle) {
        loveparticle->stop();
        Tweens::delayedCall(node(), dis / 10, [particle = loveparticle] {
            if (particle) particle->play();
        });
    }
    engine::Log::info("True");
}

void Hart_Particle::update() {
    if (!ptflag || !lovept_obj) return;
    // While this is still negative, the clamp below holds a heart with a flight time at its start.
    const float a = engine::Time::time() - loadedAt - startTime;
    if (dis < a) {
        lovept_obj->setPosition(target);
        // This update still runs to its end, where the rate is 1, so the heart is shrunk although
        // no further update follows.
        setEnabled(false);
    }
    const float rate = dis > 0 ? std::clamp(a / dis, 0.f, 1.f) : 1;
    lovept_obj->setPosition(pos + (target - pos) * rate);
    engine::Log::info("{}/rate", rate);
    if (rate >= 1) {
        Destroy_obj();
        ptflag = false;
    }
}

void Hart_Particle::Destroy_obj() {
    engine::Log::info("Destroy_obj");
    if (loveparticle) loveparticle->stop();
    // The heart shrinks to nothing but is not destroyed, so heart() still gives it.
    if (lovept_obj) Tweens::scale(*lovept_obj, Vec3(0), 1);
}

}  // namespace Rux2App::Prototype
