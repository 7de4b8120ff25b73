/*
 * Builds scenes by label and takes them out again, keeping their root objects under a hidden
 * holder node where lookups start. A load runs the label's builder inside a BuildScope, so
 * component hooks wait until the outermost scope closes. Unloading only marks the objects and
 * hands the scene to the World, which keeps it alive until its sweep. Lookups across scenes try
 * the persistent one first.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

Scene::Scene(World& world, std::string name)
    : world_(world), name_(std::move(name)), root_(new Node(*this, nullptr, "")) {}

Scene::~Scene() = default;

Engine& Scene::engine() const {
    return world_.engine();
}

Node& Scene::create(std::string name) {
    return root_->addChild(std::move(name));
}

Node& Scene::create(std::string name, const std::function<void(Node&)>& build) {
    return root_->addChild(std::move(name), build);
}

Node* Scene::find(std::string_view path) const {
    while (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    // Only the first root of that name is followed: "/Menu/Play" looks for "Play" under the first
    // "Menu" and gives null if it is not there, even when a second "Menu" has it.
    Node* root = root_->findChild(path.substr(0, slash));
    return root && slash != std::string_view::npos ? root->find(path.substr(slash + 1)) : root;
}

BuildScope::BuildScope(World& world) : world_(world) {
    ++world_.building_;
}

BuildScope::~BuildScope() {
    // Scopes nest by counting, so only the outermost one, bringing the count back to 0, releases
    // the held components.
    if (--world_.building_ == 0) world_.endBuild();
}

Scenes::Scenes(World& world) : world_(world), persistent_(std::make_unique<Scene>(world, "Persistent")) {}

Scenes::~Scenes() = default;

void Scenes::define(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool Scenes::defined(std::string_view name) const {
    return builders_.contains(name);
}

Scene* Scenes::load(std::string_view name, Mode mode) {
    // Looked up before anything is unloaded, so an unknown label leaves the current scenes as they
    // are.
    const auto found = builders_.find(name);
    if (found == builders_.end()) {
        Log::error("no scene is called \"{}\"", name);
        return nullptr;
    }
    const Builder builder = found->second;  // the builder may redefine its own label
    if (mode == Mode::Single)
        while (!loaded_.empty()) unload(*loaded_.back());
    loaded_.push_back(std::make_unique<Scene>(world_, std::string(name)));
    Scene& scene = *loaded_.back();
    {
        // Outlives the try block, so a builder that throws still closes its build; the scene stays
        // loaded with whatever was made by then.
        BuildScope scope(world_);
        try {
            builder(scene);
        } catch (...) {
            Log::fault(fmt::format("building the scene \"{}\"", name));
        }
    }
    if (mode == Mode::Single || !active_) active_ = &scene;
    return &scene;
}

void Scenes::unload(Scene& scene) {
    const auto found = std::ranges::find_if(loaded_, [&](const auto& one) { return one.get() == &scene; });
    if (found == loaded_.end()) {
        Log::warning("the scene \"{}\" is not loaded", scene.name());
        return;
    }
    // Moving the pointer out first keeps the scene alive past the erase, as its objects refer to
    // it until the sweep.
    auto unloading = std::move(*found);
    loaded_.erase(found);
    unloading->loaded_ = false;
    for (Node& root : unloading->roots()) root.destroy();
    world_.retire(std::move(unloading));
    if (active_ == &scene || !active_) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

Scene* Scenes::find(std::string_view name) const {
    const auto found = std::ranges::find_if(loaded_, [&](const auto& one) { return one->name() == name; });
    return found == loaded_.end() ? nullptr : found->get();
}

void Scenes::keep(Node& root) {
    if (root.parent()) {
        Log::warning("only a root object can be kept across scenes, not \"{}\"", root.path());
        return;
    }
    // The holder is passed explicitly because a null parent would mean the roots of the object's
    // own scene.
    if (&root.scene() != persistent_.get()) root.setParent(persistent_->root_.get(), false);
}

Node* Scenes::findObject(std::string_view path) const {
    if (Node* found = persistent_->find(path)) return found;
    for (const auto& scene : loaded_)
        if (Node* found = scene->find(path)) return found;
    return nullptr;
}

std::vector<Node*> Scenes::findAllWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    const auto search = [&](const Scene& scene) {
        for (const Node& root : scene.roots())
            root.visit(
                [&](const Node& node) {
                    if (node.tag() == tag && !node.destroying()) found.push_back(const_cast<Node*>(&node));
                    return true;
                },
                false);
    };
    search(*persistent_);
    for (const auto& scene : loaded_) search(*scene);
    return found;
}

Node* Scenes::findWithTag(std::string_view tag) const {
    const auto found = findAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
