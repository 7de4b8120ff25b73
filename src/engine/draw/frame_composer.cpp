#include "engine/draw/frame_composer.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/circle_wipe.h"
#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void FrameComposer::scan(Scene& scene, Node& node) {
    if (!node.activeSelf()) return;
    if (auto* renderer = node.get<Renderer>(); renderer && renderer->live()) renderers_.push_back({renderer, &scene});
    if (auto* camera = node.get<Camera>(); camera && camera->live()) cameras_.push_back(camera);
    for (Node& child : node.children()) scan(scene, child);
}

void FrameComposer::draw(DrawList& list) {
    cameras_.clear();
    renderers_.clear();
    Scenes& scenes = engine_.scenes();
    for (int i = 0; i < scenes.count(); ++i)
        for (Node& root : scenes.at(i).roots()) scan(scenes.at(i), root);
    for (Node& root : scenes.persistent().roots()) scan(scenes.persistent(), root);
    // Insertion keeps cameras of one depth in the order of their scenes.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    interface_.build(engine_);
    seen_.assign(renderers_.size(), 0);

    {
        DrawWriter out(list);
        for (const Camera* camera : cameras_) {
            drawCamera(out, *camera);
            interface_.draw(out, camera);
            if (camera->material.wipe) drawCircleWipe(out, *camera->material.wipe, camera->projection().screen);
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
        seen_[i] = 1;
        const Vec3 at = renderer->node().position();
        const float depth = camera.transparencySortAxis
                                ? glm::dot(at - camera.node().position(), *camera.transparencySortAxis)
                                : view.depth(at);
        sorted_.push_back({renderer->sortingLayerOrder(), renderer->sortingOrder, depth, i, renderer});
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    for (const Sorted& one : sorted_) one.renderer->draw(out, view, camera.material.tint);
}

}  // namespace engine
