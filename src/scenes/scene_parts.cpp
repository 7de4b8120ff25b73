#include "scenes/scene_parts.h"

#include "engine/ui/text.h"
#include "frame/manager_object.h"

namespace Rux2App::Parts {
namespace {

engine::Node* byName(engine::Node& node, std::string_view name) {
    for (engine::Node& child : node.children()) {
        if (child.name() == name) return &child;
        if (engine::Node* found = byName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Node* part(engine::Node* root, std::string_view path) {
    if (!root) return nullptr;
    if (engine::Node* found = root->find(path)) return found;
    return path.find('/') == std::string_view::npos ? byName(*root, path) : nullptr;
}

void setActive(engine::Node* root, std::string_view path, bool active) {
    if (engine::Node* node = part(root, path)) node->setActive(active);
}

void setText(engine::Node* root, std::string_view path, std::string text) {
    if (engine::Node* node = part(root, path))
        if (auto* shown = node->getInChildren<engine::Text>(true)) shown->setText(std::move(text));
}

void destroyChildren(engine::Node* node) {
    if (!node) return;
    for (engine::Node& child : node->children()) child.destroy();
}

void playSe(int id) {
    if (Lib::ManagerObject::sound) Lib::ManagerObject::sound->playSe(id);
}

}  // namespace Rux2App::Parts
