/*
 * Moves the characters and pets of the town and keeps those that overlap from standing inside each
 * other. A load routine has to finish and set `mready` before `update` does anything. From then
 * on, requests, the wander and follow routines and the trigger callbacks only write shared fields
 * (`state`, `targetpos`, `mdiff`), and `update` turns them into movement once a frame. A walk
 * takes precedence over a push, because `mdiff` is applied only in frames when `state` is not 1.
 */
#include "scenes/town/town/walkers.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "frame/model/random_streams.h"
#include "frame/view/chara/motion_label.h"

namespace Rux2App::Town {
namespace {

using View::BaseBehaviour;

// Both values of `moffset` (0.95 and 1.7) lie below this reach. A pet that arrives beside its
// owner at about the same height is therefore within reach and does not set off again.
constexpr float kPetFollowReach = 2;

/// The push that overlapping makes: away from the other, turned a little to one side so that two who meet head on
/// still slide past each other.
Vec3 pushAway(Vec3 diff, float strength) {
    // The sign of `a` is the sign of `diff.x`, and `theta` is the angle from the z axis in
    // degrees. A tenth of that angle is added to a half turn: for a diff of (1, 0, 0), `theta` is
    // 90, the turn is 189 degrees and the direction is about (-0.99, 0, 0.16).
    const Vec3 forward(0, 0, 1);
    const float a = glm::cross(forward, diff).y;
    const float len = length(diff);
    // The length check avoids a division by zero when both stand on one spot, and the clamp keeps
    // rounding from taking `acos` out of its domain.
    const float theta = len > 0 ? std::acos(std::clamp(glm::dot(forward, diff) / len, -1.f, 1.f)) * 180 / kPi : 0;
    const float turn = ((a < 0 ? -1.f : 1.f) * theta / 10 + 180) * kPi / 180;
    Vec3 v(diff.x * std::cos(turn) + diff.z * std::sin(turn), 0, -diff.x * std::sin(turn) + diff.z * std::cos(turn));
    return v * Time::delta * strength;
}

/// Faces the view toward x: a positive scale faces left.
void face(Node* view, float fromX, float toX) {
    // With equal x there is no direction to turn to, so the view keeps the way it faced.
    if (!view || toX == fromX) return;
    Vec3 scale = view->localScale();
    const bool left = scale.x > 0;
    if ((left && toX > fromX) || (!left && toX < fromX)) {
        scale.x = -scale.x;
        view->setLocalScale(scale);
    }
}

/// The views set their layers' order as each frame shows; in the town everything stands in one band and sorts by
/// how far back it is, so that characters, pets and scenery overlap as they stand.
void flattenOrder(Node* view) {
    if (!view) return;
    view->visit([](const Node& node) {
        if (auto* renderer = node.get<SpriteRenderer>()) renderer->sortingOrder = 0;
        return true;
    });
}

}  // namespace

// A request made before the view is ready is dropped, not queued. The check on the current label
// matters because `update` asks for the same motion every frame, which would otherwise restart it
// each time.
void playOnce(BaseBehaviour* view, const char* label) {
    if (!view || !view->ready()) return;
    if (view->nowlabel() && *view->nowlabel() == label) return;
    view->gotoAndPlay(label);
}

// ---- CharaAct.

View::CharaBehaviour* CharaAct::chv1() const {
    return ch1 ? ch1->get<View::CharaBehaviour>() : nullptr;
}

View::CharaBehaviour* CharaAct::chv2() const {
    return ch2 ? ch2->get<View::CharaBehaviour>() : nullptr;
}

void CharaAct::init(Model::UserPtr user, bool mv) {
    mmoveFlag = mv;
    startRoutine(minit(std::move(user)));
}

// Without a user the routine ends before `mready` is set, so the group stays inert: `move`,
// `rockmotion` and `update` return at once.
Routine<> CharaAct::minit(Model::UserPtr user) {
    if (!user) co_return;
    if (auto* view = chv1()) co_await view->init(user->chara1);
    // A pair shifts its first character 0.65 to the left of the group's centre. A single one is
    // centred, and the unused second view and collider are switched off, which is why other
    // methods test `ch2->activeSelf()`.
    if (user->chara2 && chv2()) {
        co_await chv2()->init(user->chara2);
        for (auto& part : {ch1, col1})
            if (part) part->setLocalPosition({-0.65f, part->localPosition().y, part->localPosition().z});
        mtopos = 1.85f;
    } else {
        for (auto& part : {ch2, col2})
            if (part) part->setActive(false);
        for (auto& part : {ch1, col1})
            if (part) part->setLocalPosition({0, part->localPosition().y, part->localPosition().z});
        mtopos = 1.2f;
    }
    if (user->ukind == Model::UserKind::MYSELF) {
        playerFlag = true;
        speed = kPlayerSpeed;
        playOnce(chv1(), MotionLabel::IDLE);
    } else {
        speed = kSpeed;
        if (mmoveFlag) {
            // Tells `rockmotion` and `unrockmotion` that there is a wander routine to stop and
            // restart.
            mautoFlag = true;
            mwander = startRoutine(simpleai());
        } else {
            playOnce(chv1(), MotionLabel::IDLE);
        }
    }
    mready = true;
}

// Remembers the spot that wandering is measured from. Since `simpleai` adds its offsets to this
// spot and not to the current position, the group does not stray further with each walk.
void CharaAct::start() {
    basepx = node().position().x;
    basepz = node().position().z;
    node().setPosition(node().position() + Vec3(0.001f, 0, 0));
}

// The given height is ignored. Before the group is ready the request is dropped and its callback
// is never called; the callback of a replaced walk is not called either.
void CharaAct::move(float x, float, float z, std::function<void(bool)> callback) {
    if (!mready) return;
    state = 1;
    targetpos = {x, node().position().y, z};
    endpoint = std::move(callback);
}

void CharaAct::both(const char* label) {
    playOnce(chv1(), label);
    if (ch2 && ch2->activeSelf()) playOnce(chv2(), label);
}

// Dropping `endpoint` means that an interrupted walk never reports its arrival. Pushes still move
// the group while it holds the motion.
void CharaAct::rockmotion(const std::string& label) {
    if (!mready) return;
    state = 2;
    endpoint = nullptr;
    both(label.c_str());
    if (mautoFlag) mwander.stop();
}

void CharaAct::unrockmotion() {
    if (!mready) return;
    state = 0;
    both(MotionLabel::IDLE);
    if (mautoFlag) {
        // Stopping first keeps a second wander routine from running beside the first when this is
        // called without a preceding `rockmotion`.
        mwander.stop();
        mwander = startRoutine(simpleai());
    }
}

void CharaAct::roundStep(Vec3 diff, float dist) {
    if (!mready || !mmoveFlag) return;
    // The player's own group is never pushed. For others the strength grows as the gap shrinks:
    // 0.5 away gives 1.5. The value is replaced, not summed, so among several overlaps in a frame
    // the last one counts.
    mdiff = playerFlag ? Vec3(0, 0, 0) : pushAway(diff, 2 - dist);
}

Routine<> CharaAct::simpleai() {
    while (true) {
        // Draws a new target only when idle, so wandering cannot redirect a walk that `move` asked
        // for.
        if (state == 0) {
            if (RandomStreams::town().range(0, 9) < 4) {
                // The clamps keep targets inside the walkable strip. With a base x of 50 and a
                // draw of 4, the target is 52 and not 54.
                const float x = std::clamp(basepx + float(RandomStreams::town().range(-5, 4)), -52.f, 52.f);
                const float z = std::clamp(basepz + float(RandomStreams::town().range(-1, 0)), -4.f, 0.f);
                targetpos = {x, node().position().y, z};
                state = 1;
            } else {
                both(MotionLabel::IDLE);
            }
        }
        co_await seconds(float(RandomStreams::town().range(3, 8)));
    }
}

void CharaAct::update() {
    if (!mready) return;
    if (state == 1) {
        const Vec3 at = node().position();
        const Vec3 next = moveTowards(at, targetpos, speed * Time::delta);
        node().setPosition(next);
        // The exact comparison relies on `moveTowards` returning the target itself on the last
        // step.
        if (next == targetpos) {
            state = 0;
            both(MotionLabel::IDLE);
            // The callback is taken out and the field cleared before the call, so that a callback
            // which calls `move` again does not lose its new `endpoint`.
            if (auto done = std::move(endpoint)) {
                endpoint = nullptr;
                done(true);
            }
        } else {
            both(MotionLabel::WALK);
            face(ch1.get(), at.x, targetpos.x);
            if (ch2 && ch2->activeSelf()) face(ch2.get(), at.x, targetpos.x);
        }
    } else if (mdiff != Vec3(0, 0, 0)) {
        node().setPosition(node().position() + mdiff);
        // A push lasts one frame; the trigger has to ask again for as long as the overlap goes on.
        mdiff = {0, 0, 0};
    }
}

void CharaAct::animate() {
    flattenOrder(ch1.get());
    flattenOrder(ch2.get());
}

void CharaAct::onDestroy() {
    mready = false;
}

bool CharaAct::GetReady() const {
    const auto* view = chv1();
    return view && view->ready();
}

float CharaAct::caheight() const {
    const auto* view = chv1();
    return view ? view->height() : 1;
}

bool CharaAct::isCameraVisible() const {
    const auto* view = chv1();
    return view && view->isCameraVisible();
}

Vec3 CharaAct::charaPosition() const {
    return ch1 ? ch1->position() : node().position();
}

// The sign tells the direction, positive for left as in `face`.
float CharaAct::getArrow() const {
    return ch1 ? ch1->localScale().x : 1;
}

// ---- PetAct.

View::PetBehaviour* PetAct::ppv() const {
    return pet ? pet->get<View::PetBehaviour>() : nullptr;
}

// The user must not be null. The pet gets its owner's speed so that it can keep up, and a wider
// offset beside a pair.
void PetAct::init(Model::UserPtr user, Node& target) {
    targetf = target;
    mspeed = user->ukind == Model::UserKind::MYSELF ? CharaAct::kPlayerSpeed : CharaAct::kSpeed;
    moffset = user->chara2 ? 1.7f : 0.95f;
    startRoutine(minit(user->pet));
}

Routine<> PetAct::minit(Model::NuvPetPtr data) {
    if (auto* view = ppv()) co_await view->init(std::move(data));
    playOnce(ppv(), MotionLabel::IDLE);
    mfollow = startRoutine(petai());
    mready = true;
}

void PetAct::start() {
    node().setPosition(node().position() + Vec3(0.001f, 0, 0));
}

Routine<> PetAct::petai() {
    while (true) {
        if (Node* owner = targetf.get()) {
            const Vec3 at = node().position(), to = owner->position();
            if (length(to - at) > kPetFollowReach) {
                state = 1;
                // Aims for the side of the owner that the pet comes from. With the pet at x 5, the
                // owner at 10 and an offset of 0.95, the target is 9.05.
                targetpos = {to.x > at.x ? to.x - moffset : to.x + moffset, at.y, to.z};
            }
        }
        co_await seconds(0.1f);
    }
}

void PetAct::rockmotion(const std::string& label) {
    state = 2;
    playOnce(ppv(), label.c_str());
    // `petai` sets `state` to 1 without looking at its current value, so left running it would
    // break the held motion.
    mfollow.stop();
}

void PetAct::unrockmotion() {
    state = 0;
    playOnce(ppv(), MotionLabel::IDLE);
    mfollow.stop();
    mfollow = startRoutine(petai());
}

void PetAct::roundStep(Vec3 diff, float dist) {
    if (!mready) return;
    const Vec3 push = pushAway(diff, 1.5f - dist);
    // Only the depth part of the push is kept, so a pet gives way along z and never sideways.
    mdiff = {0, 0, push.z};
}

void PetAct::update() {
    if (!mready) return;
    if (state == 1) {
        const Vec3 next = moveTowards(node().position(), targetpos, mspeed * Time::delta);
        node().setPosition(next);
        if (next == targetpos) {
            state = 0;
            playOnce(ppv(), MotionLabel::IDLE);
        } else {
            playOnce(ppv(), MotionLabel::WALK);
        }
    } else if (mdiff != Vec3(0, 0, 0)) {
        node().setPosition(node().position() + mdiff);
        mdiff = {0, 0, 0};
    }
    // The pet looks at its owner whether it walks, idles or holds a motion.
    if (Node* owner = targetf.get()) face(pet.get(), node().position().x, owner->position().x);
}

void PetAct::animate() {
    flattenOrder(pet.get());
}

// ---- Triggers.

namespace {

/// From the trigger's owner to the other collider, and how far its bounds lie from the owner.
std::pair<Vec3, float> apart(const Node& owner, const Collider& other) {
    const Vec3 here = owner.position();
    // The two measures differ on purpose of use: the direction goes to the other node's position,
    // the distance only to the edge of its bounds.
    return {other.node().position() - here, length(other.closestPointOnBounds(here) - here)};
}

}  // namespace

void CharaCollider::onTriggerStay(Collider& trigger, Collider& other) {
    if (other.node().tag() != "Chara") return;
    Node* group = trigger.node().parent();
    auto* act = group ? group->get<CharaAct>() : nullptr;
    // The two characters of one group may overlap each other; skipping the group's own children
    // keeps it from pushing itself. Only the trigger's own group is moved here.
    if (!act || other.node().isChildOf(*group)) return;
    const auto [diff, dist] = apart(*group, other);
    act->roundStep(diff, dist);
}

void PetCollider::onTriggerStay(Collider& trigger, Collider& other) {
    if (other.node().tag() != "Chara" && other.node().tag() != "Pet") return;
    Node* pet = trigger.node().parent();
    auto* act = pet ? pet->get<PetAct>() : nullptr;
    if (!act || other.node().isChildOf(*pet)) return;
    const auto [diff, dist] = apart(*pet, other);
    act->roundStep(diff, dist);
}

}  // namespace Rux2App::Town
