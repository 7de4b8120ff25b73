/*
 * Moves and switches the curtain, the countdown, the round banner and the end card, one frame at a
 * time. The coroutines hand show_.each a step whose true result ends the wait, while the plain
 * methods set a state at once. A missing curtain, banner or end picture counts as finished, so the
 * sequence goes on without it. The countdown keeps its state in countTime1 and countTime2, which
 * showTitle resets, so that call belongs before countDown. A banner goes through showRound,
 * turnStar in each frame, stampRound, dismissRound and roundGone.
 */
#include "scenes/party/machicon/party_curtain.h"

#include <cmath>

#include "engine/core/clock.h"
#include "scenes/party/machicon/party_show.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

using engine::Animator;
using engine::Image;
using engine::Time;
using engine::Vec3;

// Units per sixtieth of a second: 900 a second, so the full 1220 take about 1.4 seconds.
constexpr float curtainSpeed = 15;
constexpr int countFrom = 10;

}  // namespace

Animator* animatorOf(const engine::Handle<engine::Node>& node) {
    return node ? node->get<Animator>() : nullptr;
}

bool animationDone(const engine::Handle<engine::Node>& node) {
    const Animator* animator = animatorOf(node);
    return !animator || animator->normalizedTime(0) >= 1;
}

// The sign of the speed picks the end to test. An overshoot is put back on the end itself: opening
// at 60 frames a second, 1215 becomes 1230 and is stored as 1220.
bool PartyCurtain::EventCurtainPositionChange(float speed) {
    if (!EventCurtain) return true;
    constexpr float open = 1220;
    Vec3 at = EventCurtain->localPosition();
    at.y += Time::delta * 60 * speed;
    const bool done = speed > 0 ? at.y >= open : at.y <= 0;
    if (done) at.y = speed > 0 ? open : 0;
    EventCurtain->setLocalPosition(at);
    return done;
}

void PartyCurtain::EventTitleLightDisp(bool flag) {
    for (const engine::Handle<Image>& light : EventTitleLights)
        if (light) light->setEnabled(flag);
}

engine::Routine<> PartyCurtain::open(std::function<void()> eachFrame) {
    // Capturing eachFrame by reference holds because the parameter was taken by value and lives in
    // this coroutine until the wait is over.
    co_await show_.each([this, &eachFrame] {
        if (eachFrame) eachFrame();
        return EventCurtainPositionChange(curtainSpeed);
    });
}

engine::Routine<> PartyCurtain::close() {
    co_await show_.each([this] { return EventCurtainPositionChange(-curtainSpeed); });
}

void PartyCurtain::showTitle() {
    countTime1 = 0;
    countTime2 = countFrom;
    Parts::setShown(EventTitle, true);
    EventTitleLightDisp(true);
}

engine::Routine<> PartyCurtain::countDown() {
    co_await show_.each([this] { return countDownFrame(); });
    if (Animator* title = animatorOf(EventTitle)) title->setBool("title", true);
}

bool PartyCurtain::countDownFrame() {
    countTime1 += Time::delta;
    if (countTime1 >= 1) {
        // Subtracting 1 instead of clearing keeps the remainder, so 1.02 goes on as 0.02 and the
        // seconds do not drift. At most one digit falls per frame.
        countTime1 -= 1;
        // The board has no digit below 0: the count rests there until the step moves on.
        if (countTime2 > 0) --countTime2;
    }
    if (EventTitleClock)
        if (auto* clock = EventTitleClock->get<Image>()) clock->fillAmount = countTime1;
    if (EventTitleText && countTime2 >= 0 && countTime2 < int(EventTitleSprite.size()))
        if (auto* digit = EventTitleText->get<Image>()) digit->sprite = EventTitleSprite[std::size_t(countTime2)];
    // Tested after the digit is set, so the 0 is already on the board when the countdown ends.
    return countTime2 <= 0;
}

void PartyCurtain::showRound(int round) {
    Parts::setShown(EventPhase, true);
    Parts::setShown(EventPhasePTStar, true);
    // Only the upper bound is tested, so the round must not be negative. A round without a sprite
    // leaves the earlier number standing.
    if (EventPhaseCount && round < int(EventPhaseSprite.size()))
        if (auto* count = EventPhaseCount->get<Image>()) count->sprite = EventPhaseSprite[std::size_t(round)];
}

void PartyCurtain::turnStar() {
    if (!EventPhasePTStar || !EventPhaseRing) return;
    // The star circles the ring's middle, a full turn a second.
    const Vec3 centre = EventPhaseRing->localPosition();
    const Vec3 at = EventPhasePTStar->localPosition() - centre;
    const float turn = glm::radians(360.f * Time::delta);
    // A plain rotation about the centre, which keeps the star's distance: at 60 frames a second it
    // turns 6 degrees a frame, and an offset of (100, 0) reaches (0, 100) after a quarter turn.
    // Star and ring need the same parent, since local positions are compared.
    const Vec3 turned{at.x * std::cos(turn) - at.y * std::sin(turn), at.x * std::sin(turn) + at.y * std::cos(turn),
                      at.z};
    EventPhasePTStar->setLocalPosition(centre + turned);
}

void PartyCurtain::stampRound() {
    Parts::setShown(EventPhasePTStar, false);
    if (Animator* phase = animatorOf(EventPhase)) phase->setBool("phase", true);
}

void PartyCurtain::dismissRound() {
    if (Animator* phase = animatorOf(EventPhase)) phase->setBool("phaseend", true);
}

engine::Routine<> PartyCurtain::roundGone() {
    co_await show_.each([this] { return animationDone(EventPhase); });
    Parts::setShown(EventPhase, false);
}

void PartyCurtain::showEnd() {
    Parts::setShown(EventEnd, true);
    // Clears only the alpha and keeps the colour, so that fadeInEnd can raise it from 0.
    if (EventEndText) EventEndText->color = EventEndText->color.withAlpha(0);
}

engine::Routine<> PartyCurtain::fadeInEnd() {
    co_await show_.each([this] {
        Image* image = EventEndText.get();
        // A fixed step per frame, not scaled by time: about 50 frames to full. Without a picture
        // the alpha counts as 1 and the wait ends.
        const float alpha = image ? std::min(image->color.a + 0.02f, 1.f) : 1;
        if (image) image->color = image->color.withAlpha(alpha);
        return alpha >= 1;
    });
}

}  // namespace Rux2App::MachiCon
