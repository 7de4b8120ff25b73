/*
 * Finds nodes by path and acts on what it finds, and passes sounds and commands on to the services
 * in ManagerObject. setActive and setText go through part, which tries the exact path first and
 * then a search by the path's first name. A missing node, sound service or connector turns the
 * call into a no-op or an empty result, so callers need no checks of their own.
 */
#include "scenes/scene_parts.h"

#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"

namespace Rux2App::Parts {
namespace {

/// The first descendant named `name` under which `rest` leads somewhere, and where it leads.
engine::Node* byName(engine::Node& node, std::string_view name, std::string_view rest) {
    // Depth first: a child whose name fits but under which `rest` leads nowhere does not end the
    // search, which goes on inside that child and then among its siblings. The starting node's own
    // name is not tested.
    for (engine::Node& child : node.children()) {
        if (child.name() == name) {
            if (rest.empty()) return &child;
            if (engine::Node* found = child.find(rest)) return found;
        }
        if (engine::Node* found = byName(child, name, rest)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* part(engine::Node* root, std::string_view path) {
    if (!root) return nullptr;
    if (engine::Node* found = root->find(path)) return found;
    // "Window/Row/Icon" is cut at 6: "Window" is searched for at any depth, and "Row/Icon" must
    // then resolve below it.
    const std::size_t cut = path.find('/');
    if (cut == std::string_view::npos) return byName(*root, path, {});
    return byName(*root, path.substr(0, cut), path.substr(cut + 1));
}

void setActive(engine::Node* root, std::string_view path, bool active) {
    if (engine::Node* node = part(root, path)) node->setActive(active);
}

void setText(engine::Node* root, std::string_view path, std::string text) {
    engine::Node* node = part(root, path);
    if (!node) return;
    // A badge or a button holds a picture beside its words, which are its child "Text".
    engine::Text* shown = node->get<engine::Text>();
    // A node's own text wins; its child "Text" is looked up when it has none. That child may
    // itself lack a text component, which leaves the wider search below to find one.
    if (engine::Node* words = shown ? nullptr : node->findChild("Text")) shown = words->get<engine::Text>();
    if (!shown) shown = node->getInChildren<engine::Text>(true);
    if (shown) shown->setText(std::move(text));
}

void destroyChildren(engine::Node* node) {
    if (!node) return;
    for (engine::Node& child : node->children()) child.destroy();
}

engine::Node& sceneCamera(engine::Scene& scene, engine::Node& canvas, float depth, std::string name) {
    engine::Node& camera = scene.create(std::move(name));
    // `canvas` must carry a Canvas component, since the new camera is handed to it directly.
    camera.add<engine::Camera>().depth = depth;
    canvas.get<engine::Canvas>()->camera = *camera.get<engine::Camera>();
    return camera;
}

void playSe(int id) {
    if (Lib::ManagerObject::sound) Lib::ManagerObject::sound->playSe(id);
}

void playJingle(int id) {
    if (Lib::ManagerObject::sound) Lib::ManagerObject::sound->playJingle(id);
}

void playBgm(int id, bool loop) {
    if (Lib::ManagerObject::sound) Lib::ManagerObject::sound->playBgm(id, loop);
}

void stopBgm() {
    if (Lib::ManagerObject::sound) Lib::ManagerObject::sound->stopBgm();
}

void setShown(const engine::Handle<engine::Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

engine::RoutineHandle send(const engine::Component& owner, std::string label, engine::Values parameter, Answer answer) {
    if (!Lib::ManagerObject::connect) return {};
    auto call = Lib::Events::GameCall::create(std::move(label), std::move(parameter));
    // The answer is attached before the command goes out, so even an immediate reply finds it.
    if (answer) call->add(owner, std::move(answer));
    return Lib::ManagerObject::connect->send(call);
}

std::optional<engine::Vec2> fitGridCells(engine::Node* container, float ratio) {
    auto* grid = container ? container->get<engine::LayoutGroup>() : nullptr;
    auto* rect = container ? container->get<engine::RectTransform>() : nullptr;
    if (!grid || !rect || grid->kind != engine::LayoutGroup::Kind::Grid || grid->columns <= 0) return std::nullopt;
    const float n = float(grid->columns);
    // The spacing is counted n + 1 times, between the columns and at both outer edges. A width of
    // 640 with 3 columns and a spacing of 10 gives (640 - 40) / 3 = 200, and a ratio of 1.5 makes
    // the cells 300 high. The check for columns above zero keeps this division valid.
    const float width = (rect->sizeDelta.x - grid->spacing.x * (n + 1)) / n;
    grid->cellSize = {width, width * ratio};
    return grid->cellSize;
}

}  // namespace Rux2App::Parts
