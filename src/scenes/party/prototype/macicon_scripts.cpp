/*
 * Runs the party's panels: the controller calls a method here, the method sets an animator
 * trigger, and an event in the playing clip calls back into the script, which reports to the
 * controller. Each `start` looks up the pointers that the later calls use, so it has to run before
 * them. The classes at the end replace only the final report, so that the same panels can play
 * without a controller.
 */
#include "scenes/party/prototype/macicon_scripts.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "scenes/party/prototype/macicon_controller.h"

namespace Rux2App::Prototype {
namespace {

using engine::Tweens;

// An empty handle gives null. The prototype scripts call through the result unchecked and so need
// `controller` set, while the `MachiCon` variants test it first.
Macicon_controller* controllerOn(const engine::Handle<engine::Node>& node) {
    return node ? node->get<Macicon_controller>() : nullptr;
}

}  // namespace

void Title::start() {
    Macicon = controllerOn(controller);
    title_animator = node().get<engine::Animator>();
    node().setActive(true);
}

void Title::maciconwait() {
    node().setActive(true);
    startflag = true;
    engine::Log::info("matikonn{}", startflag ? "True" : "False");
}

// Each pass lasts until `countTime2` exceeds one second. From 10, nine passes step the picture
// down to 1, and the tenth shows the closing picture. `gamestart` follows a second later, about
// eleven seconds after the start.
void Title::update() {
    if (!startflag || !roop) return;
    if (countTime2 <= 1) {
        countTime2 += engine::Time::delta;
        if (UIobj) UIobj->fillAmount += engine::Time::delta / countTime;
        return;
    }
    // Tested before the decrement, so `count` never falls below 1 here. It must start between 1
    // and 11 to reach this branch and stay within `sprite`.
    if (count == 1) {
        if (countimg) countimg->sprite = sprite[0];
        if (title_animator) title_animator->setTrigger("title");
        // Cleared at once so that the next frame doesn't send the trigger and schedule the start
        // again.
        roop = false;
        Tweens::delayedCall(node().parent() ? *node().parent() : node(), 1, [this] {
            Macicon->gamestart();
            startflag = false;
        });
        return;
    }
    countTime2 = 0;
    if (UIobj) UIobj->fillAmount = 0;
    count -= 1;
    if (countimg) countimg->sprite = sprite[std::size_t(count)];
}

void Curtain::gamestart() {
    if (curten_animator) curten_animator->setTrigger("carten_open");
}

void Curtain::fasestart(int) {
    if (curten_animator) curten_animator->setTrigger("carten_open");
}

// Stages above 3 leave the curtain open. The next `fasestart` then finds it already open, which
// the curtain's machine accepts without moving.
void Curtain::faseend(int i) {
    if (i <= 3 && curten_animator) curten_animator->setTrigger("carten_close");
}

void Phase::start() {
    Macicon = controllerOn(controller);
    phase_animator = node().get<engine::Animator>();
    // Remembers the starting state so that `Phasestart` can replay it each round.
    stateInfo = phase_animator->currentState(0);
    roundflag = false;
    node().setActive(false);
    if (pt_star) pt_star->setActive(false);
}

// `round` counts from zero, so round 0 shows "1". The star appears after 1.5 seconds, and the
// number is set and stamped at 2.5.
void Phase::Phasestart(int round) {
    node().setActive(true);
    if (pt_star) pt_star->setActive(false);
    // The previous round left the animator at the end of its machine, where "phase" has no effect,
    // so it is put back to the start.
    phase_animator->play(stateInfo, 0, 0);
    Tweens::delayedCall(node(), 1.5f, [this, round] {
        roundflag = true;
        if (pt_star) pt_star->setActive(true);
        Tweens::delayedCall(node(), 1, [this, round] {
            if (pt_star) pt_star->setActive(false);
            if (countimg) countimg->setText(std::to_string(round + 1));
            phase_animator->setTrigger("phase");
            roundflag = false;
        });
    });
}

void Phase::update() {
    // The star turns about the round's number once a second while it twinkles.
    if (roundflag && pt_star && gObject) {
        // Radians for this frame: a delta of 0.25 seconds gives a quarter turn.
        const float turn = 360 * engine::Time::delta * 3.14159265f / 180;
        // Both positions are local, so the star and `gObject` need the same parent for the circle
        // to be centred on the number.
        const Vec3 centre = gObject->localPosition(), from = pt_star->localPosition() - centre;
        pt_star->setLocalPosition(centre + Vec3(from.x * std::cos(turn) - from.y * std::sin(turn),
                                                from.x * std::sin(turn) + from.y * std::cos(turn), from.z));
    }
    const auto* legacy = node().get<engine::Animation>();
    // Sent every frame once the sway is over, or from the first frame if there is no such
    // animation. The machine acts on it only after the number's clip has finished.
    if (!legacy || !legacy->isPlaying("Phase 0")) phase_animator->setTrigger("phaseend");
}

void Phase::showAnimationText() {
    Macicon->soudan();
}

void Soudan::start() {
    Macicon = controllerOn(controller);
    soudan_animator = node().get<engine::Animator>();
    pl_animator = ch ? ch->get<engine::Animator>() : nullptr;
    stateInfo = soudan_animator->currentState(0);
    node().setActive(false);
    if (pl_animator) pl_animator->setTrigger("def");
}

void Soudan::Phasestart() {
    node().setActive(true);
    soudan_animator->play(stateInfo, 0, 0);
}

// `push_no` differs only in the figure's mood. Both lead through the same thinking pause to
// `waite_end`.
void Soudan::push_yes() {
    if (pl_animator) pl_animator->setTrigger("fun");
    soudan_animator->setTrigger("waite");
}

void Soudan::push_no() {
    if (pl_animator) pl_animator->setTrigger("cry");
    soudan_animator->setTrigger("waite");
}

void Soudan::waite_end() {
    engine::Log::info("waite");
    soudan_animator->setTrigger("w_end");
}

void Soudan::push_end() {
    soudan_animator->setTrigger("w_end");
}

void Soudan::soudan_end() {
    // Hidden before reporting, so that if the controller reopens the window during the report, it
    // isn't switched off again afterwards.
    node().setActive(false);
    reportEnd();
}

void Soudan::reportEnd() {
    Macicon->soudan_end();
}

// The text passed by the event is not used; the bubble's look comes from the template alone.
void Soudan::fukidasi(const std::string&) {
    if (!ch || !f_tenten) return;
    engine::Node& bubble = f_tenten(*ch);
    bubble.setLocalPosition({0, 25, 0});
    bubble.setLocalEulerAngles({0, 0, 0});
    // Holds a handle instead of a reference because the bubble may be gone before the second is
    // up.
    Tweens::delayedCall(*ch, 1, [handle = engine::Handle<engine::Node>(bubble)] {
        if (handle) handle->destroy();
    });
}

void Cutin::start() {
    Macicon = controllerOn(controller);
    cutin_animator = node().get<engine::Animator>();
}

void Cutin::cutin() {
    cutin_animator->setTrigger("start");
}

void Cutin::cutinend() {
    engine::Log::info("cutinend");
    reportEnd();
}

void Cutin::reportEnd() {
    Macicon->cutinend();
}

void Kokuhaku::start() {
    Macicon = controllerOn(controller);
    node().setActive(false);
}

// Nothing in this class hides the banner again. That is left to its animation, as the clip in
// `motion::banner` does at its end.
void Kokuhaku::kokuhaku_start() {
    node().setActive(true);
}

void Kokuhaku::kokuhaku_end() {
    reportEnd();
}

void Kokuhaku::reportEnd() {
    Macicon->kokuhaku();
}

void Kokuhaku_Ok::start() {
    Macicon = controllerOn(controller);
    animator = obj ? obj->get<engine::Animator>() : nullptr;
}

// Needs `obj` to carry an animator; `start` leaves the pointer null when `obj` is empty.
void Kokuhaku_Ok::enstart() {
    animator->setTrigger("seikou");
}

void Kokuhaku_Ok::enend() {
    Macicon->transition();
}

void Evend::start() {
    animator = obj ? obj->get<engine::Animator>() : nullptr;
    // Keeps the confetti still until the first couple. `seikou` starts it, and the clip's
    // "particlestop" ends it after 2.2 seconds.
    if (particle) particle->stop();
}

void Evend::seikou() {
    engine::Log::info("osimai");
    if (particle) particle->play();
    animator->setTrigger("seikou");
}

void Evend::sippai() {
    // Never cleared again, so `ended()` stays true from here on.
    ended_ = true;
    animator->setTrigger("sippai");
    if (fireworks) fireworks->setActive(true);
}

void Evend::particlestop() {
    if (particle) particle->stop();
}

}  // namespace Rux2App::Prototype

namespace Rux2App::MachiCon {

// Here and in the two classes below, a missing controller just ends the panel's part quietly. The
// qualified call picks the base version; a plain one would call itself.
void Soudan::reportEnd() {
    if (Macicon) Prototype::Soudan::reportEnd();
}

void Cutin::reportEnd() {
    if (Macicon) Prototype::Cutin::reportEnd();
}

void Kokuhaku::reportEnd() {
    if (Macicon) Prototype::Kokuhaku::reportEnd();
}

}  // namespace Rux2App::MachiCon
