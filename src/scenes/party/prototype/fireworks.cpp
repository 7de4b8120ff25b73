/*
 * Runs a rocket through a loop of waiting, rising and bursting, one step per update. Arrival sets
 * burstflag, the next update plays the burst and sets resetflag, and the rocket then rests until
 * reset_F() clears it. That call comes from the handler Collback_pt puts on the burst's stop
 * event, so the loop needs both components.
 */
#include "scenes/party/prototype/fireworks.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "frame/model/random_streams.h"

namespace Rux2App::Prototype {
namespace {

using engine::Color;

/// The rise, in stage units, drawn on the canvas's scale.
constexpr float stageUnit = 7;

}  // namespace

void Fireworks::colorset() {
    constexpr Color yellow{1, 1, 0, 1}, cyan{0, 1, 1, 1}, green{0, 1, 0, 1}, magenta{1, 0, 1, 1};
    constexpr std::pair<Color, Color> schemes[] = {{yellow, yellow}, {cyan, green}, {cyan, cyan}, {magenta, magenta}};
    // The index is not checked: rand has to be drawn, from 0 to 3, before each call.
    auto [first, last] = schemes[std::size_t(rand)];
    engine::Gradient fade{{{0, first}, {1, {last.r, last.g, last.b, 0}}}};
    particle->settings.colorOverLifetime = fade;
    Burst_set_part->settings.colorOverLifetime = fade;
}

void Fireworks::start() {
    Burst_set_part->stop(true, true);
    burstflag = resetflag = false;
    looptime = RandomStreams::party().range(10, 99);
    def = node().position();
    target = def + engine::Vec3(0, float(RandomStreams::party().range(8, 14)) * stageUnit * 4, 0);
    rand = RandomStreams::party().range(0, 3);
    colorset();
}

void Fireworks::reset_F() {
    rand = RandomStreams::party().range(0, 3);
    colorset();
    // Counted from the starting place, so heights never add up: a draw of 12 gives 336 units, 17
    // gives 476.
    target = def + engine::Vec3(0, float(RandomStreams::party().range(12, 17)) * stageUnit * 4, 0);
    looptime = RandomStreams::party().range(10, 99);
    node().setPosition(def);
    particle->play();
    resetflag = false;
}

void Fireworks::update() {
    if (burstflag) {
        Burst_set_part->node().setPosition(target);
        Burst_set_part->play();
        burstflag = false;
        resetflag = true;
        return;
    }
    if (resetflag) return;
    // Counted in updates, not seconds.
    if (looptime > 0) {
        --looptime;
        return;
    }
    engine::Vec3 at = node().position();
    // A frame of 0.02 s covers 6% of what is left, so the rise slows down towards the top and the
    // last 2 units count as arrival.
    node().setPosition(at + (target - at) * std::min(1.f, engine::Time::delta * 3));
    if (engine::length(target - node().position()) < 2) {
        burstflag = true;
        particle->stop(false);
    }
}

void Collback_pt::start() {
    Burst_set_part->onStopped.add(*this, [this] {
        if (fscript) fscript->reset_F();
        engine::Log::info("パーティクル終わったよ！");
    });
}

}  // namespace Rux2App::Prototype
