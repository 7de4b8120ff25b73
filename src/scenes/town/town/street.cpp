/*
 * Builds the town's scenery from JSON: each piece becomes a node placed through streetPoint, with
 * its picture, collider, particles and children added by recursion. The street's own pictures are
 * queued while the tree is built and decoded over later frames, whereas a tree built from a
 * package loads its pictures at once. The settings loader shares the same small JSON readers,
 * which turn a missing or mistyped field into a default.
 */
#include "scenes/town/town/street.h"

#include "engine/anim/particle_system.h"
#include "engine/assets/shipped.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace Rux2App::Town {
namespace {

using json = nlohmann::json;

// Accepts exactly seven characters led by '#': "#80c040" is read as hexadecimal 0x80c040. A
// material without such a tint gives no colour, and the exception stoul throws when it finds no
// digits ends the same way.
std::optional<Color> colour(const json& material) {
    if (!material.is_object() || !material.contains("tint") || !material["tint"].is_string()) return std::nullopt;
    const std::string text = material["tint"];
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    try {
        return Color::hex(std::uint32_t(std::stoul(text.substr(1), nullptr, 16)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

float number(const json& tree, const char* key, float fallback = 0) {
    const auto found = tree.find(key);
    return found != tree.end() && found->is_number() ? found->get<float>() : fallback;
}

std::string text(const json& tree, const char* key) {
    const auto found = tree.find(key);
    return found != tree.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// The height makes up for the oblique view: y = base + 5 - 0.5 * (z + 10). At z = 0 it equals
// base, while z = 4 with base 1 gives 1 + 5 - 7 = -1, so each unit of depth lowers the point by
// half a unit.
Vec3 streetPoint(float x, float z, float base) {
    return {x, base + kCameraY - kCameraOblique * (z - kCameraZ), z};
}

void Follow::animate() {
    if (!camera) return;
    Vec3 at = node().position();
    // Reckoned from homeX each frame rather than added to the last position, so no error builds
    // up. With homeX 2, share 0.8 and the camera at x = 5, the piece stands at 6.
    at.x = homeX + camera->position().x * share;
    node().setPosition(at);
}

SpritePtr townSprite(const std::string& name, const Package* package) {
    if (name.empty()) return nullptr;
    if (package)
        if (SpritePtr found = package->sprite(name)) return found;
    return shippedSprite("town/" + name);
}

// Renderers that want the same picture share one entry, so it is looked up once for all of them.
// The map takes its copy of the name before the name is moved into the queue; the order of these
// two lines matters.
void StreetPictures::add(SpriteRenderer& renderer, std::string name) {
    auto& waiting = waiting_[name];
    if (waiting.empty()) names_.push_back(std::move(name));
    waiting.emplace_back(renderer);
}

void StreetPictures::update() {
    // Stops later frames from calling onDone again. A queue that was empty from the start is done
    // already, so onDone is not called for it.
    if (done()) return;
    for (int loaded = 0; loaded < kPerFrame && !done(); ++loaded) {
        const std::string& name = names_[next_++];
        const SpritePtr picture = townSprite(name, nullptr);
        // The handles are tested because a renderer may have been destroyed between being queued
        // and its picture's turn.
        for (const auto& renderer : waiting_[name])
            if (renderer) renderer->sprite = picture;
        waiting_.erase(name);
    }
    if (done() && onDone) onDone();
}

Node& buildSceneryTree(Node& parent, const json& tree, const Package* package, Node* camera, StreetPictures* later) {
    Node& node = parent.addChild(text(tree, "name"));
    const float x = number(tree, "x"), z = number(tree, "z");
    // A child gives its own place in the street's coordinates, not an offset from its parent.
    node.setPosition(streetPoint(x, z, number(tree, "base")));
    if (const std::string sprite = text(tree, "sprite"); !sprite.empty()) {
        // The queue loads shipped pictures only, so a tree that comes with a package has to look
        // its sprites up here.
        if (later && !package)
            later->add(node.add<SpriteRenderer>(), sprite);
        else
            node.add<SpriteRenderer>(townSprite(sprite, package));
    }
    if (const float share = number(tree, "follow"); share != 0 && camera) {
        auto& follow = node.add<Follow>();
        follow.camera = *camera;
        follow.share = share;
        follow.homeX = x;
    }
    if (const std::string tag = text(tree, "tag"); !tag.empty()) {
        // The parent carries the name that the camera recognises; the collider stands on the street's front.
        Node& hit = node.addChild(tag);
        hit.setTag(tag);
        hit.setLayer(8);
        auto& box = hit.add<BoxCollider>();
        const auto size = tree.value("box", json::array({1, 1}));
        const float w = size.size() == 2 && size[0].is_number() ? size[0].get<float>() : 1;
        const float h = size.size() == 2 && size[1].is_number() ? size[1].get<float>() : 1;
        box.size = {w, h, 0.5f};
        // Half the height lifts the box so that it stands on the node: a "box" of [3, 2] is 3 wide
        // and reaches from y = 0 to y = 2.
        box.center = {0, h / 2, 0};
    }
    if (const auto found = tree.find("particles"); found != tree.end() && found->is_object()) {
        const json& falling = *found;
        Node& fall = node.addChild("Falling");
        fall.setPosition(streetPoint(0, number(falling, "z"), number(falling, "base")));
        auto& effect = fall.add<ParticleSystem>();
        effect.sprite = townSprite(text(falling, "sprite"), package);
        auto& s = effect.settings;
        s.loop = true;
        s.rate = number(falling, "rate", 10);
        s.lifetimeMin = s.lifetimeMax = number(falling, "life", 10);
        // Particles fall at 60 to 100 percent of the given speed; the default 0.5 gives 0.3 to
        // 0.5.
        s.speedMin = number(falling, "speed", 0.5f) * 0.6f;
        s.speedMax = number(falling, "speed", 0.5f);
        s.sizeMin = s.sizeMax = number(falling, "size", 0.2f);
        s.radius = number(falling, "width", 20) / 2;
        s.direction = {0.2f, -1, 0};
        s.spreadDegrees = 25;
        // Rate times lifetime is the number alive at once: the defaults give 10 * 10 = 100, under
        // this limit, but a rate of 20 would want 200 and be held to 160.
        s.maxParticles = 160;
        if (camera) {
            auto& follow = fall.add<Follow>();
            follow.camera = *camera;
            // With homeX left at 0, a full share keeps the emitter at the camera's own x, so the
            // fall covers the view wherever the camera goes.
            follow.share = 1;
        }
    }
    if (const auto found = tree.find("children"); found != tree.end() && found->is_array())
        for (const json& child : *found)
            if (child.is_object()) buildSceneryTree(node, child, package, camera, later);
    return node;
}

StreetPictures& buildStreet(Node& parent, Node& camera) {
    auto& pictures = parent.add<StreetPictures>();
    const TextAssetPtr file = shippedText("town/street");
    if (!file) return pictures;
    // With exceptions turned off, malformed text yields a discarded value, which is no array
    // either, so the single check below covers both cases.
    const json street = json::parse(file->text(), nullptr, false);
    if (!street.is_array()) {
        Log::error("the town's street file is unreadable");
        return pictures;
    }
    for (const json& piece : street)
        if (piece.is_object()) buildSceneryTree(parent, piece, nullptr, &camera, &pictures);
    return pictures;
}

std::optional<TownSettings> TownSettings::load(const Package& package, const std::string& key) {
    const TextAssetPtr asset = package.textAsset("townsettings" + key);
    if (!asset) return std::nullopt;
    const json data = json::parse(asset->text(), nullptr, false);
    if (!data.is_object()) return std::nullopt;
    TownSettings settings;
    settings.build = int(number(data, "build"));
    settings.title = text(data, "title");
    settings.bgm = int(number(data, "bgm"));
    settings.pack = data.value("pack", json());
    settings.ceffectflag = data.value("ceffectflag", false);
    settings.ceffectname = text(data, "ceffectname");
    settings.ceffectPrefab = data.value("ceffectPrefab", json());
    settings.mat_grass = colour(data.value("mat_grass", json()));
    settings.mat_field = colour(data.value("mat_field", json()));
    const auto sprites = [&](const char* key) {
        std::vector<SpritePtr> list;
        // An entry that is not a string still takes its place as a null sprite, so the positions
        // in the list match those in the file. spList below does the same with an empty name.
        if (const auto found = data.find(key); found != data.end() && found->is_array())
            for (const json& name : *found) list.push_back(name.is_string() ? townSprite(name, &package) : nullptr);
        return list;
    };
    if (const auto found = data.find("spList"); found != data.end() && found->is_array())
        for (const json& name : *found) settings.spList.push_back(name.is_string() ? name.get<std::string>() : "");
    settings.imagelist = sprites("imagelist");
    return settings;
}

}  // namespace Rux2App::Town
