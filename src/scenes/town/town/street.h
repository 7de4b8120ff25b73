#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/math.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/namespaces.h"

/// The street's geometry, and the scenery trees that the street file and the town's settings describe.
namespace Rux2App::Town {

/// The town camera: an oblique view from in front of the street, 8 units high.
inline constexpr float kCameraSize = 4, kCameraOblique = 0.5f, kCameraY = 5, kCameraZ = -10;

/// The world point whose picture shows at `base` units from the middle of the screen, at depth z.
engine::Vec3 streetPoint(float x, float z, float base);

/// Keeps a far piece of scenery on screen as the camera moves: it follows by `share` of the camera's moves.
class Follow : public engine::Component {
public:
    engine::Handle<engine::Node> camera;
    float share = 0;
    float homeX = 0;

protected:
    void animate() override;
};

/// Gives the street its own pictures a few a frame, so that entering the town never stalls a frame on decoding them
/// all at once.
class StreetPictures : public engine::Component {
public:
    /// Pictures decoded in one frame, at most.
    static constexpr int kPerFrame = 1;

    /// The renderer gets the shipped town picture of that name in a later frame.
    void add(engine::SpriteRenderer& renderer, std::string name);
    /// Every picture is in place.
    bool done() const { return next_ >= names_.size(); }
    /// Called once, when the last picture is in place.
    std::function<void()> onDone;

protected:
    void update() override;

private:
    /// The names in the order first asked for, and the renderers waiting for each.
    std::vector<std::string> names_;
    std::map<std::string, std::vector<engine::Handle<engine::SpriteRenderer>>> waiting_;
    std::size_t next_ = 0;
};

/// A picture by name: from the package when it has one, else from the pictures that ship with the town.
engine::SpritePtr townSprite(const std::string& name, const engine::Package* package);

/// Builds a scenery tree under the parent: named pieces with a picture, a place ("x", "z", "base"), a collider
/// ("tag", "box"), falling particles ("particles") and children. Returns its root. With `later`, the shipped
/// pictures come through it.
engine::Node& buildSceneryTree(engine::Node& parent, const nlohmann::json& tree, const engine::Package* package,
                               engine::Node* camera, StreetPictures* later = nullptr);

/// Builds the street from the file that ships with the town: every piece under `parent`, which gets the
/// `StreetPictures` that brings their pictures.
StreetPictures& buildStreet(engine::Node& parent, engine::Node& camera);

/// One settings asset of the town's packages, read from its JSON.
struct TownSettings {
    int build = 0;
    std::string title;
    int bgm = 0;
    nlohmann::json pack;
    std::vector<bool> updatelist;
    /// The names of the street pieces' pictures in season, decoded only as each goes up: the street's own pictures
    /// are still held until then, and the two sets at once are large.
    std::vector<std::string> spList;
    std::optional<engine::Color> mat_grass, mat_field;
    std::vector<engine::SpritePtr> imagelist;
    bool ceffectflag = false;
    std::string ceffectname;
    nlohmann::json ceffectPrefab;

    /// The asset "townsettings" + key of the package; none when it is missing or unreadable.
    static std::optional<TownSettings> load(const engine::Package& package, const std::string& key);
};

}  // namespace Rux2App::Town
