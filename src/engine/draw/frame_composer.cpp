/*
 * Gathers a frame's renderers and cameras from the scenes and the persistent objects, then writes
 * the passes into one draw list from lowest depth to highest. The walk fills `renderers_`, and
 * `seen_` runs parallel to it: drawing a camera marks the entries whose bounds meet the screen,
 * and the marks reach the renderers once the passes are done. The lists hold raw pointers, so they
 * are rebuilt at the start of each frame.
 */
#include "engine/draw/frame_composer.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/circle_wipe.h"
#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

float FrameComposer::Pass::depth() const {
    return camera ? camera->depth : Camera::defaultDepth;
}

void FrameComposer::scan(Scene& scene, Node& node) {
    // An inactive node hides its whole subtree, since the walk stops here.
    if (!node.activeSelf()) return;
    if (auto* renderer = node.get<Renderer>(); renderer && renderer->live()) renderers_.push_back({renderer, &scene});
    if (auto* camera = node.get<Camera>(); camera && camera->live()) passes_.push_back({camera, &scene});
    for (Node& child : node.children()) scan(scene, child);
}

void FrameComposer::draw(DrawList& list) {
    passes_.clear();
    renderers_.clear();
    interface_.build(engine_);
    Scenes& scenes = engine_.scenes();
    for (int i = 0; i < scenes.count(); ++i) {
        Scene& scene = scenes.at(i);
        for (Node& root : scene.roots()) scan(scene, root);
        if (interface_.drawsWithoutCamera(scene)) passes_.push_back({nullptr, &scene});
    }
    for (Node& root : scenes.persistent().roots()) scan(scenes.persistent(), root);
    // Insertion keeps the passes of one depth in the order of their scenes.
    for (std::size_t i = 1; i < passes_.size(); ++i)
        for (std::size_t j = i; j > 0 && passes_[j].depth() < passes_[j - 1].depth(); --j)
            std::swap(passes_[j], passes_[j - 1]);
    seen_.assign(renderers_.size(), 0);

    {
        // The block ends the writer's life, which trims items left from a longer frame, before any
        // visibility listener runs.
        DrawWriter out(list);
        for (const Pass& pass : passes_) {
            if (!pass.camera) {
                interface_.draw(out, nullptr, pass.scene);
                continue;
            }
            drawCamera(out, *pass.camera);
            interface_.draw(out, pass.camera);
            if (pass.camera->material.wipe)
                drawCircleWipe(out, *pass.camera->material.wipe, pass.camera->projection().screen);
        }
        interface_.draw(out, nullptr);
    }
    // Told after the picture is written, so that a listener that changes the scene cannot upset the lists.
    for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i].renderer->setSeen(seen_[i] != 0);
}

void FrameComposer::drawCamera(DrawWriter& out, const Camera& camera) {
    const Projection view = camera.projection();
    const Rect screen{{0, 0}, view.screen};
    if (camera.clearColor) out.solid({}, screen, *camera.clearColor);
    const Scene* scene = &camera.node().scene();
    sorted_.clear();
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* renderer = renderers_[i].renderer;
        if (renderers_[i].scene != scene || !camera.sees(renderer->node().layer())) continue;
        const Rect bounds = renderer->screenBounds(view);
        if (!bounds.overlaps(screen)) continue;
        // Set but not cleared while the passes run, so one camera that sees the renderer is
        // enough.
        seen_[i] = 1;
        const Vec3 at = renderer->node().position();
        const float depth = camera.transparencySortAxis
                                ? glm::dot(at - camera.node().position(), *camera.transparencySortAxis)
                                : view.depth(at);
        sorted_.push_back({renderer->sortingLayerOrder(), renderer->sortingOrder, depth, i, renderer});
    }
    // Greater depth goes first, so with equal layer and order a renderer at depth 8 is painted
    // before one at 3, which then covers it. The scan position settles ties, because `std::sort`
    // does not keep equal elements in order.
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    for (const Sorted& one : sorted_) one.renderer->draw(out, view, camera.material.tint);
}

}  // namespace engine
