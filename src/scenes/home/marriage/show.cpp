/*
 * Holds the building blocks of a show set and the work done on it frame by frame. A set starts as
 * a hidden stretched group and gets its pictures, its figure slots and a one-state animator, whose
 * normalized time later tells that the set is over. The veil keeps its whiteness in `alpha`, and
 * the cover node merely displays it.
 */
#include "scenes/home/marriage/show.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/assets/shipped.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/ui_function.h"

namespace Rux2App::Marriage {

using namespace engine;

namespace {

/// 240 a second, in the frame's share.
constexpr float kVeilStep = Time::delta * 60 * 4;

}  // namespace

bool WhiteVeil::fadeOut() {
    // The clamp makes the exact comparison below reliable. With a delta of 1/60 the step is 4, so
    // the 64th call from clear takes 252 to 256, which is cut to 255 and reported as done.
    alpha = std::min(alpha + kVeilStep, 255.f);
    return alpha == 255;
}

bool WhiteVeil::fadeIn() {
    alpha = std::max(alpha - kVeilStep, 0.f);
    return alpha == 0;
}

void WhiteVeil::paint(Node* cover) const {
    if (!cover) return;
    cover->setActive(alpha > 0);
    if (auto* image = cover->get<Image>()) image->color = Color::white().withAlpha(alpha / 255);
}

Routine<> WhiteVeil::whiten(Handle<Node> cover) {
    while (!fadeOut()) {
        paint(cover.get());
        co_await nextFrame();
    }
    // The call that reaches the end leaves the loop before painting, so without this line the
    // cover would stay one step short of white.
    paint(cover.get());
}

Routine<> WhiteVeil::clear(Handle<Node> cover) {
    while (!fadeIn()) {
        paint(cover.get());
        co_await nextFrame();
    }
    paint(cover.get());
}

// `flag` is a reference read again every frame, so the caller's bool must outlive the routine. The
// strip is checked again after each wait as well, since it may go away in between.
Routine<> slideStrip(Handle<Node> strip, float perFrame, const bool& flag) {
    if (!strip) co_return;
    while (flag && strip) {
        const Vec3 at = strip->localPosition();
        strip->setLocalPosition({at.x + perFrame * Time::delta * 60, at.y, at.z});
        co_await nextFrame();
    }
}

void copyFigure(const Handle<Node>& part, const Handle<Node>& slot, const Handle<Lib::View::CharaBehaviour>& view) {
    if (part && part->activeSelf() && slot && view) UI::UIFunction::NuvletImageMove(*slot, view->node());
}

void copyCouple(const Handle<Node>& part, const Couple& couple, const Handle<Lib::View::CharaBehaviour>& man,
                const Handle<Lib::View::CharaBehaviour>& woman) {
    copyFigure(part, couple.man, man);
    copyFigure(part, couple.woman, woman);
}

bool partDone(const Node& part) {
    const auto* animator = part.get<Animator>();
    // A set without an animator never counts as done.
    return animator && animator->normalizedTime() >= 1;
}

Lib::Model::NuvCharaPtr takingPart(const Lib::Model::User& user, int& index) {
    // The correction is written back through `index`: 1 without a twin becomes 0, so the caller's
    // index matches the character returned.
    if (index != 0 && !user.chara2) index = 0;
    return index != 0 ? user.chara2 : user.chara1;
}

Node& picture(Node& parent, std::string name, const std::string& art, Vec2 at, Vec2 size) {
    Node& node = parent.addChild(std::move(name));
    node.add<RectTransform>().setAnchored({0.5f, 0.5f}, size);
    node.setLocalPosition({at.x, at.y, 0});
    auto& image = node.add<Image>(shippedSprite("show/" + art));
    image.raycastTarget = false;
    return node;
}

Node& set(Node& show, std::string name) {
    Node& part = show.addChild(std::move(name));
    part.add<RectTransform>().setStretched();
    part.setActive(false);
    return part;
}

void play(Node& part, AnimationClip clip) {
    auto controller = std::make_shared<AnimatorController>();
    clip.name = part.name();
    controller->layers.push_back(
        {.name = "Base", .states = {{.name = part.name(), .clip = std::make_shared<AnimationClip>(std::move(clip))}}});
    part.add<Animator>(controller);
}

Node& figureSlot(Node& parent, std::string name, Vec2 at, float size, bool pet) {
    Node& slot = parent.addChild(std::move(name));
    slot.setLocalPosition({at.x, at.y, 0});
    if (pet)
        Lib::View::makePetImage(slot, size, "", kFigure);
    else
        Lib::View::makeCharaImage(slot, size, "", kFigure);
    return slot;
}

}  // namespace Rux2App::Marriage
