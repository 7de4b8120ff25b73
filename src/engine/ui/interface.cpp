/*
 * Flattens the node trees into one list of elements, grouped into a stack for each canvas that
 * sorts on its own, and serves drawing, hit tests and text lookup from that list. build() must run
 * first: it finds the outermost canvases, walks each to lay out its nodes and record elements,
 * then sorts the stacks. Drawing runs forwards and hit testing backwards, so what is painted last
 * is hit first. Elements point at nodes and components, so the list must be rebuilt after the tree
 * changes.
 */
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
    // A component that is not live counts as absent, so callers need just one null test.
    return component && component->live() ? component : nullptr;
}

/// The node's own turn and scale about its pivot, in the plane.
Affine localPlane(const Node& node, Vec2 pivotAt) {
    const Quat rotation = node.localRotation();
    const Vec3 scale = node.localScale();
    // The axes are turned in space and then lose their z, so a turn of 60 degrees about y halves
    // the width without any perspective.
    const Vec3 x = rotation * Vec3(scale.x, 0, 0), y = rotation * Vec3(0, scale.y, 0);
    return {{x.x, x.y}, {y.x, y.y}, pivotAt};
}

bool hasCanvasAbove(const Node& node) {
    const Node* parent = node.parent();
    // Starts at the parent, so a canvas on the node itself does not count.
    return parent && parent->getInParent<Canvas>();
}

}  // namespace

float InterfaceFrame::Stack::depth() const {
    return camera ? camera->depth : Camera::defaultDepth;
}

bool containsPixel(const Affine& toScreen, const Rect& rect, Vec2 pixel) {
    // A node scaled to nothing has no inverse transform and cannot be hit.
    if (toScreen.determinant() == 0) return false;
    // Brings the pixel into the rectangle's own units, which makes the test exact for turned
    // rectangles too.
    return rect.contains(toScreen.inverse()(pixel));
}

void InterfaceFrame::build(Engine& engine) {
    elements_.clear();
    stacks_.clear();
    pending_.clear();
    screenSize_ = {float(engine.screen().width), float(engine.screen().height)};
    screen_ = {{0, 0}, screenSize_};
    Scenes& scenes = engine.scenes();
    // The persistent scene comes last, so that its covers and dialogs win ties. Only its canvases lie over every
    // camera: a scene's own interface keeps its scene's place among the cameras, or an overlay scene added above it
    // would be drawn, and tapped, beneath it.
    for (int i = 0; i < scenes.count(); ++i) {
        const std::size_t first = pending_.size();
        sceneCamera_ = nullptr;
        for (Node& root : scenes.at(i).roots()) findCanvases(root);
        for (std::size_t p = first; p < pending_.size(); ++p) {
            pending_[p].scene = &scenes.at(i);
            // Filled in after the whole scene has been searched, since its camera may come later
            // in the tree than the canvas. A canvas that names its own camera keeps it.
            if (!pending_[p].camera) pending_[p].camera = sceneCamera_;
        }
    }
    // These entries keep a null scene, and a null camera unless the canvas names one.
    for (Node& root : scenes.persistent().roots()) findCanvases(root);
    // The size is read again on each pass to reach canvases added by the walk, and the entry is
    // copied because adding may move the vector's storage.
    for (std::size_t i = 0; i < pending_.size(); ++i) walkStack(Pending(pending_[i]));  // walking adds more
    std::sort(stacks_.begin(), stacks_.end(), [](const Stack& a, const Stack& b) {
        if (a.overlay() != b.overlay()) return b.overlay();
        if (a.depth() != b.depth()) return a.depth() < b.depth();
        if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
        // Ties fall back to walk order, which std::sort alone would not preserve. Stacks hold
        // index ranges, so sorting them leaves the elements in place.
        return a.begin < b.begin;
    });
}

bool InterfaceFrame::drawsWithoutCamera(const Scene& scene) const {
    return std::any_of(stacks_.begin(), stacks_.end(),
                       [&scene](const Stack& stack) { return !stack.camera && stack.scene == &scene; });
}

void InterfaceFrame::findCanvases(Node& node) {
    // Testing the node's own flag is enough, because the search never goes below an inactive node.
    if (!node.activeSelf()) return;
    if (const Camera* camera = enabledOn<Camera>(node);
        camera && (!sceneCamera_ || camera->depth >= sceneCamera_->depth))
        sceneCamera_ = camera;
    if (Canvas* canvas = enabledOn<Canvas>(node)) {
        const Camera* camera = canvas->camera.get();
        // A canvas whose named camera is not live is left out together with everything beneath it.
        if (camera && !camera->live()) return;
        const float scale = canvas->scale();
        // Puts the canvas origin at the screen's centre and flips y: at scale 2 on an 800 by 600
        // screen, the point (10, 20) lands on pixel (420, 260).
        const Affine toScreen{{scale, 0}, {0, -scale}, screenSize_ * 0.5f};
        pending_.push_back({&node, camera, nullptr, toScreen, Rect::centred({0, 0}, canvas->size()), 1, true, screen_});
        // Canvases nested deeper are left to walk(), which knows their parent's placement.
        return;
    }
    for (Node& child : node.children()) findCanvases(child);
}

void InterfaceFrame::walkStack(Pending start) {
    Canvas* canvas = start.node->get<Canvas>();
    Stack stack{canvas, start.camera, start.scene, canvas->sortOrder, elements_.size(), 0};
    const std::size_t index = stacks_.size();
    stacks_.push_back(stack);
    currentCamera_ = start.camera;
    currentScene_ = start.scene;
    walk(*start.node, start.parentToScreen, start.parentRect, {start.alpha, start.catches, start.clip}, true);
    // The stack's elements form one unbroken range, because nested canvases with their own sorting
    // are queued rather than walked inside it.
    stacks_[index].end = elements_.size();
}

void InterfaceFrame::walk(Node& node, const Affine& parentToScreen, const Rect& parentRect, State state,
                          bool stackRoot) {
    if (!node.activeSelf()) return;
    if (!stackRoot) {
        if (Canvas* canvas = enabledOn<Canvas>(node); canvas && canvas->overrideSorting) {
            // Queued as a stack of its own, but with the transform, alpha, catching and clip it
            // inherits here, so its ancestors still place and fade it.
            pending_.push_back(
                {&node, currentCamera_, currentScene_, parentToScreen, parentRect, state.alpha, state.catches, {}});
            pending_.back().clip = state.clip;
            return;
        }
    }
    RectTransform* own = node.get<RectTransform>();
    Affine toScreen = parentToScreen;
    Rect rect = parentRect;
    // An outermost canvas already has its final rectangle and transform from findCanvases(). A
    // nested one that starts its own stack is still placed inside its parent.
    if (!(stackRoot && !hasCanvasAbove(node))) {
        // Fitting comes before placing, so that a size it sets counts in this same pass.
        if (auto* fitter = enabledOn<AspectRatioFitter>(node)) fitter->fit(parentRect.size());
        if (auto* group = enabledOn<LayoutGroup>(node)) group->fit(parentRect.size());
        const geometry::Placement placement =
            own ? own->place(parentRect) : geometry::Placement{Vec2(node.localPosition()), {}};
        toScreen = parentToScreen * localPlane(node, placement.pivotAt);
        rect = placement.rect;
    }
    if (own) own->setLaidOut(rect, toScreen);
    if (auto* group = enabledOn<CanvasGroup>(node)) {
        // The state is a copy, so this reaches the node and its descendants but not its siblings.
        // Two nested groups at 0.5 leave 0.25, and catching, once off, stays off further down.
        state.alpha *= group->alpha;
        state.catches = state.catches && group->blocksRaycasts;
    }
    // Runs once the node's own rectangle is known and before its children are walked, so they are
    // placed from what it sets.
    if (auto* group = enabledOn<LayoutGroup>(node)) group->arrange(rect);
    if (auto* scroll = enabledOn<ScrollView>(node)) scroll->layOut(rect);

    Mask* mask = enabledOn<Mask>(node);
    if (Graphic* graphic = enabledOn<Graphic>(node)) {
        // A hidden mask graphic stays in the list at zero alpha, so it can still catch the
        // pointer.
        const float alpha = mask && !mask->showGraphic ? 0 : state.alpha;
        elements_.push_back({Element::Kind::Graphic, &node, graphic, enabledOn<GraphicEffect>(node), toScreen, rect,
                             alpha, state.catches && graphic->raycastTarget, state.clip});
    }
    if (mask) {
        elements_.push_back(
            {Element::Kind::PushClip, &node, nullptr, nullptr, toScreen, rect, state.alpha, false, state.clip});
        // Narrowed after the mask's own graphic is recorded, so that graphic is not clipped by
        // itself. This clip is an upright bounding box for culling and hit tests: a 100 by 100
        // mask turned 45 degrees gives one about 141 wide, while the draw writer receives the
        // exact turned rectangle.
        state.clip = state.clip.intersection(toScreen.bounds(rect));
    }
    // Children follow their parent's graphic in the list, so they are drawn over it and hit before
    // it.
    for (Node& child : node.children()) walk(child, toScreen, rect, state, false);
    if (mask)
        elements_.push_back(
            {Element::Kind::PopClip, &node, nullptr, nullptr, toScreen, rect, state.alpha, false, state.clip});
}

void InterfaceFrame::draw(DrawWriter& out, const Camera* camera, const Scene* scene) {
    const std::size_t first = out.count();
    for (const Stack& stack : stacks_) {
        // With a camera the scene is ignored; without one the scene must match too, and null for
        // both picks the stacks of the persistent scene that have no camera.
        if (stack.camera != camera || (!camera && stack.scene != scene)) continue;
        for (std::size_t i = stack.begin; i < stack.end; ++i) {
            const Element& element = elements_[i];
            switch (element.kind) {
                case Element::Kind::Graphic:
                    // The break leaves the switch alone, so the loop goes on. Clip elements are
                    // never culled, which keeps pushes and pops in pairs.
                    if (!element.clip.overlaps(element.toScreen.bounds(element.rect))) break;
                    if (element.effect) drawCopies(out, element);
                    element.graphic->draw(out, element.toScreen, element.rect, element.alpha);
                    break;
                case Element::Kind::PushClip: out.pushClip(element.toScreen, element.rect); break;
                case Element::Kind::PopClip: out.popClip(); break;
            }
        }
    }
    if (camera && camera->material.tint != Color::white())
        for (std::size_t i = first; i < out.count(); ++i) out.item(i).tint = out.item(i).tint * camera->material.tint;
}

void InterfaceFrame::drawCopies(DrawWriter& out, const Element& element) {
    copies_.clear();
    element.effect->addCopies(copies_);
    for (const GraphicCopy& copy : copies_) {
        const std::size_t first = out.count();
        // The offset applies before the node's transform, so it turns and scales with the graphic:
        // at scale 2, an offset of 3 moves the copy 6 pixels.
        const Affine moved = element.toScreen * Affine{{1, 0}, {0, 1}, copy.offset};
        // Draws the graphic in its own colours first, then repaints the items it has just added,
        // so any kind of graphic can be copied.
        element.graphic->draw(out, moved, element.rect, element.alpha);
        for (std::size_t i = first; i < out.count(); ++i) {
            DrawItem& item = out.item(i);
            // A copy at alpha 0.5 of an item at 0.4 comes out at 0.2, or stays at 0.5 when it
            // ignores the graphic's alpha.
            const float alpha = copy.useGraphicAlpha ? copy.color.a * item.tint.a : copy.color.a;
            item.tint = copy.color.withAlpha(alpha);
            for (TextRun& run : item.text.runs) run.color = copy.color.withAlpha(run.color.a);
        }
    }
}

std::vector<Node*> InterfaceFrame::hitTest(Vec2 pixel) const {
    std::vector<Node*> hits;
    for (auto stack = stacks_.rbegin(); stack != stacks_.rend(); ++stack) {
        // Compares before decreasing, so the unsigned index stops correctly at a range that begins
        // at 0 or is empty.
        for (std::size_t i = stack->end; i-- > stack->begin;) {
            const Element& element = elements_[i];
            if (element.kind != Element::Kind::Graphic || !element.catches) continue;
            // The inherited bounding clip is tested first, then the exact rectangle.
            if (element.clip.contains(pixel) && containsPixel(element.toScreen, element.rect, pixel))
                hits.push_back(element.node);
        }
    }
    return hits;
}

std::vector<std::pair<Node*, std::string>> InterfaceFrame::visibleTexts() {
    std::vector<std::pair<Node*, std::string>> texts;
    for (const Stack& stack : stacks_) {
        for (std::size_t i = stack.begin; i < stack.end; ++i) {
            const Element& element = elements_[i];
            auto* text = element.kind == Element::Kind::Graphic ? dynamic_cast<Text*>(element.graphic) : nullptr;
            // Text faded out completely by its own colour or by the groups above it does not count
            // as visible.
            if (!text || text->text().empty() || element.alpha * text->color.a <= 0) continue;
            if (!element.clip.overlaps(element.toScreen.bounds(element.rect))) continue;
            std::string shown;
            // Joins the runs laid out for the box's width, so the result is what the block holds
            // rather than the raw text.
            for (const TextRun& run : text->block(element.rect.size().x).runs) shown += run.text;
            texts.emplace_back(element.node, std::move(shown));
        }
    }
    return texts;
}

}  // namespace engine
