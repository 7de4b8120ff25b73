#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

template <class T>
T* enabledOn(const Node& node) {
    T* component = node.get<T>();
    return component && component->live() ? component : nullptr;
}

/// The node's own turn and scale about its pivot, in the plane.
Affine localPlane(const Node& node, Vec2 pivotAt) {
    const Quat rotation = node.localRotation();
    const Vec3 scale = node.localScale();
    const Vec3 x = rotation * Vec3(scale.x, 0, 0), y = rotation * Vec3(0, scale.y, 0);
    return {{x.x, x.y}, {y.x, y.y}, pivotAt};
}

bool hasCanvasAbove(const Node& node) {
    const Node* parent = node.parent();
    return parent && parent->getInParent<Canvas>();
}

}  // namespace

bool containsPixel(const Affine& toScreen, const Rect& rect, Vec2 pixel) {
    if (toScreen.determinant() == 0) return false;
    return rect.contains(toScreen.inverse()(pixel));
}

void InterfaceFrame::build(Engine& engine) {
    elements_.clear();
    stacks_.clear();
    pending_.clear();
    screenSize_ = {float(engine.screen().width), float(engine.screen().height)};
    screen_ = {{0, 0}, screenSize_};
    Scenes& scenes = engine.scenes();
    // The persistent scene comes last, so that its covers and dialogs win ties.
    for (int i = 0; i < scenes.count(); ++i)
        for (Node& root : scenes.at(i).roots()) findCanvases(root);
    for (Node& root : scenes.persistent().roots()) findCanvases(root);
    for (std::size_t i = 0; i < pending_.size(); ++i) walkStack(Pending(pending_[i]));  // walking adds more
    std::sort(stacks_.begin(), stacks_.end(), [](const Stack& a, const Stack& b) {
        if ((a.camera == nullptr) != (b.camera == nullptr)) return b.camera == nullptr;
        if (a.camera && b.camera && a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
        return a.begin < b.begin;
    });
}

void InterfaceFrame::findCanvases(Node& node) {
    if (!node.activeSelf()) return;
    if (Canvas* canvas = enabledOn<Canvas>(node)) {
        const Camera* camera = canvas->camera.get();
        if (camera && !camera->live()) return;
        const float scale = canvas->scale();
        const Affine toScreen{{scale, 0}, {0, -scale}, screenSize_ * 0.5f};
        pending_.push_back({&node, camera, toScreen, Rect::centred({0, 0}, canvas->size()), 1, true, screen_});
        return;
    }
    for (Node& child : node.children()) findCanvases(child);
}

void InterfaceFrame::walkStack(Pending start) {
    Canvas* canvas = start.node->get<Canvas>();
    Stack stack{canvas, start.camera, canvas->sortOrder, elements_.size(), 0};
    const std::size_t index = stacks_.size();
    stacks_.push_back(stack);
    currentCamera_ = start.camera;
    walk(*start.node, start.parentToScreen, start.parentRect, {start.alpha, start.catches, start.clip}, true);
    stacks_[index].end = elements_.size();
}

void InterfaceFrame::walk(Node& node, const Affine& parentToScreen, const Rect& parentRect, State state,
                          bool stackRoot) {
    if (!node.activeSelf()) return;
    if (!stackRoot) {
        if (Canvas* canvas = enabledOn<Canvas>(node); canvas && canvas->overrideSorting) {
            pending_.push_back({&node, currentCamera_, parentToScreen, parentRect, state.alpha, state.catches, {}});
            pending_.back().clip = state.clip;
            return;
        }
    }
    RectTransform* own = node.get<RectTransform>();
    Affine toScreen = parentToScreen;
    Rect rect = parentRect;
    if (!(stackRoot && !hasCanvasAbove(node))) {
        if (auto* fitter = enabledOn<AspectRatioFitter>(node)) fitter->fit(parentRect.size());
        if (auto* group = enabledOn<LayoutGroup>(node)) group->fit(parentRect.size());
        const geometry::Placement placement =
            own ? own->place(parentRect) : geometry::Placement{Vec2(node.localPosition()), {}};
        toScreen = parentToScreen * localPlane(node, placement.pivotAt);
        rect = placement.rect;
    }
    if (own) own->setLaidOut(rect, toScreen);
    if (auto* group = enabledOn<CanvasGroup>(node)) {
        state.alpha *= group->alpha;
        state.catches = state.catches && group->blocksRaycasts;
    }
    if (auto* group = enabledOn<LayoutGroup>(node)) group->arrange(rect);
    if (auto* scroll = enabledOn<ScrollView>(node)) scroll->layOut(rect);

    Mask* mask = enabledOn<Mask>(node);
    if (Graphic* graphic = enabledOn<Graphic>(node)) {
        const float alpha = mask && !mask->showGraphic ? 0 : state.alpha;
        elements_.push_back({Element::Kind::Graphic, &node, graphic, toScreen, rect, alpha,
                             state.catches && graphic->raycastTarget, state.clip});
    }
    if (mask) {
        elements_.push_back({Element::Kind::PushClip, &node, nullptr, toScreen, rect, state.alpha, false, state.clip});
        state.clip = state.clip.intersection(toScreen.bounds(rect));
    }
    for (Node& child : node.children()) walk(child, toScreen, rect, state, false);
    if (mask)
        elements_.push_back({Element::Kind::PopClip, &node, nullptr, toScreen, rect, state.alpha, false, state.clip});
}

void InterfaceFrame::draw(DrawWriter& out, const Camera* camera) const {
    for (const Stack& stack : stacks_) {
        if (stack.camera != camera) continue;
        for (std::size_t i = stack.begin; i < stack.end; ++i) {
            const Element& element = elements_[i];
            switch (element.kind) {
                case Element::Kind::Graphic:
                    if (element.clip.overlaps(element.toScreen.bounds(element.rect)))
                        element.graphic->draw(out, element.toScreen, element.rect, element.alpha);
                    break;
                case Element::Kind::PushClip: out.pushClip(element.toScreen, element.rect); break;
                case Element::Kind::PopClip: out.popClip(); break;
            }
        }
    }
}

std::vector<Node*> InterfaceFrame::hitTest(Vec2 pixel) const {
    std::vector<Node*> hits;
    for (auto stack = stacks_.rbegin(); stack != stacks_.rend(); ++stack) {
        for (std::size_t i = stack->end; i-- > stack->begin;) {
            const Element& element = elements_[i];
            if (element.kind != Element::Kind::Graphic || !element.catches) continue;
            if (element.clip.contains(pixel) && containsPixel(element.toScreen, element.rect, pixel))
                hits.push_back(element.node);
        }
    }
    return hits;
}

std::vector<std::pair<Node*, std::string>> InterfaceFrame::visibleTexts() const {
    std::vector<std::pair<Node*, std::string>> texts;
    for (const Stack& stack : stacks_) {
        for (std::size_t i = stack.begin; i < stack.end; ++i) {
            const Element& element = elements_[i];
            const auto* text = element.kind == Element::Kind::Graphic ? dynamic_cast<Text*>(element.graphic) : nullptr;
            if (!text || text->text().empty() || element.alpha * text->color.a <= 0) continue;
            if (!element.clip.overlaps(element.toScreen.bounds(element.rect))) continue;
            std::string shown;
            for (const TextRun& run : const_cast<Text*>(text)->block(element.rect.size().x).runs) shown += run.text;
            texts.emplace_back(element.node, std::move(shown));
        }
    }
    return texts;
}

}  // namespace engine
