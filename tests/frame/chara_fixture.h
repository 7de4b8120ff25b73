#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "frame/interfaces/connector.h"
#include "frame/model/records.h"
#include "frame/view/chara/chara_views.h"
#include "tests/support/harness.h"

namespace Rux2App::testing {

using namespace engine;

/// The colour that our fixture pictures leave transparent.
inline constexpr Color32 kFixtureKey{255, 0, 255, 255};

/// Small part pictures in the key tones, painted here so that the views can be tried without the content: a round
/// creature whose base marks its head piece (red), face (yellow) and clothes (blue).
namespace art {
/// Base pose `frame`; ids below 12 carry their face themselves, as a grown-up's separate face would sit.
TexturePtr base(int id, int frame);
TexturePtr face(int frame);
TexturePtr head(int id, int frame);
TexturePtr clothes(int id, int frame);
TexturePtr accessory(int frame);
/// A pet's body (with its face marker) and face, in the pet's key-pixel form.
TexturePtr petBody(int frame);
TexturePtr petFace(int frame);
/// The egg picture a scene gives its views.
SpritePtr egg();
/// An avatar part, a plain block of one colour placed by kind.
SpritePtr avatarPart(int id, int layer);
/// Lines of an accessory anchor text that put the accessory up and to the right of the head piece's marker.
std::string anchorText();
}  // namespace art

/// Fills the colour and character sheets with fixture rows: ids 0 to 15, ordinary and pure for sex 0, except that
/// id 13's clothes hang behind and id 14 is female.
void loadFixtureSheets();

/// The connector as the views meet it: it answers asset calls after a frame, from pictures put into it or from the
/// asset packages in a folder, and keeps what it handed out, as the real one's object cache does.
class AssetConnector final : public Component, public Net::IConnector {
public:
    /// Package key, then asset name.
    std::map<std::string, std::map<std::string, TexturePtr>> textures;
    std::map<std::string, std::map<std::string, TextAssetPtr>> texts;
    std::optional<Model::AvatarResourceData> avatar;
    /// A folder of asset packages; empty for none.
    std::string packages;
    /// Each call as "label:parameters".
    std::vector<std::string> sent;
    int waitFrames = 1;

    RoutineHandle send(CallPtr call) override;
    /// Puts every fixture picture that the fixture characters use under its package and key.
    void addFixtureArt();

private:
    Routine<> serve(CallPtr call);
    PackagePtr package(const std::string& key);
    std::map<std::string, PackagePtr> opened_;
};

/// A scene with a camera looking at the street and a canvas over it, the fixture sheets and a connector.
class CharaViewTest : public ::testing::Test {
protected:
    CharaViewTest();
    ~CharaViewTest() override;

    /// Steps until every view under the scene is ready.
    bool settle(int maxFrames = 600);
    /// Every colour of the painted picture that a part picture's key tones, markers or fixture key would show.
    std::vector<std::string> leakedKeyColours();

    /// A character from parts and palettes; `grow` 0 lets the id decide.
    static NuvCharaPtr chara(int id, std::vector<int> parts = {}, std::vector<int> colors = {1, 1, 1},
                             int accessory = 0, int grow = 0);

    std::vector<std::string> warnings;
    Log::Tap tap{[this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) warnings.emplace_back(line);
    }};
    nuvlet::testing::Harness harness{{.width = 1280, .height = 720}};
    Scene* scene = nullptr;
    Node* street = nullptr;
    Node* canvas = nullptr;
    Camera* camera = nullptr;
    Handle<AssetConnector> connector;
};

/// Whether `warnings` holds a line starting with `start`.
bool holds(const std::vector<std::string>& warnings, std::string_view start);

}  // namespace Rux2App::testing
