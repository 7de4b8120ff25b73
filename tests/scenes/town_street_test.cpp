/*
 * Loads the town scene by itself and checks the street its layout builds: which pieces exist, how
 * they stand relative to the walkers, and how an event replaces their pictures. Loading may give
 * null, so the tests assert the scene before reaching the controller and, through it, the street.
 * Street pictures arrive over several frames, so the tests that need a sprite or its bounds first
 * wait until `streetPictures` is done.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_writer.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "scenes/town/town/town_layout.h"
#include "scenes/town/town/town_main.h"
#include "scenes/town/town/town_user.h"
#include "tests/support/harness.h"

namespace Rux2App::Town {
namespace {

using nuvlet::testing::Harness;

/// The town scene alone, two frames after it has been built.
engine::Scene* loadTown(Harness& play) {
    play.engine().scenes().define("Town", townLayout);
    engine::Scene* scene = play.engine().scenes().load("Town");
    if (scene) play.step(2);
    return scene;
}

/// The town's controller, through which the pieces its layout built are reached.
TownMain& townOf(engine::Scene& scene) {
    // Nothing is checked on the way, so call this only with a scene that loaded and has its "Town"
    // node.
    return *scene.find("Town")->get<TownMain>();
}

TEST(TownStreet, EveryReplaceablePieceAndEveryGateStandsOnTheStreet) {
    Harness play;
    engine::Scene* scene = loadTown(play);
    ASSERT_TRUE(scene);
    TownMain& town = townOf(*scene);
    for (const char* name : spolist()) EXPECT_TRUE(town.street->findChild(name)) << name;
    for (const char* gate : {"nuvmachikon", "gamecenter", "coraboshop"}) {
        const engine::Node* house = town.street->findChild(gate);
        EXPECT_TRUE(house && house->findChild("House")) << gate;
    }
    ASSERT_TRUE(play.waitFor([&] { return town.streetPictures->done(); }, 120, "the street's pictures"));
    // Some replaceable pieces carry no sprite renderer; those only have to exist, as checked
    // above.
    for (const char* name : spolist())
        if (auto* renderer = town.street->findChild(name)->get<engine::SpriteRenderer>())
            EXPECT_TRUE(renderer->sprite) << name;
    // The cover is switched off so that the screenshot shows the street.
    town.readycover->setActive(false);
    play.step(2);
    play.screenshot("Town-street");
}

TEST(TownStreet, TheBackRowOfWalkersStandsOnThePavementInFrontOfAllThatStandsOnTheGround) {
    Harness play;
    engine::Scene* scene = loadTown(play);
    ASSERT_TRUE(scene);
    TownMain& town = townOf(*scene);
    engine::Node* street = town.street.get();
    ASSERT_TRUE(play.waitFor([&] { return town.streetPictures->done(); }, 120, "the street's pictures"));
    const engine::Projection view = town.cb->cam->projection();
    // Pixels run down the screen: whatever lies above the back row's feet has a smaller y.
    const float feet = view.toScreen({0, TownUser::kGround, 0}).y;
    // A quarter of a world unit above the feet, in pixels. With feet at y 500 and 100 pixels to
    // the unit, the limit would be 475.
    const float clear = feet - 0.25f * view.pixelsPerUnit();
    float pavementZ = 0;
    for (const char* name : {"field (0)", "field (1)"}) {
        engine::Node* field = street->findChild(name);
        ASSERT_TRUE(field) << name;
        // The smallest y is the upper edge: the pavement must reach above the feet, or the back
        // row would stand off it.
        EXPECT_LE(field->get<engine::SpriteRenderer>()->screenBounds(view).min.y, clear) << name;
        pavementZ = field->position().z;
    }
    int standing = 0;
    // Pieces with a Follow, the grass and the pavement itself are left out, as the rule concerns
    // only what stands on the ground.
    for (engine::Node& piece : street->children()) {
        const auto* renderer = piece.get<engine::SpriteRenderer>();
        if (!renderer || piece.get<Follow>() || piece.name().starts_with("grass") || piece.name().starts_with("field"))
            continue;
        ++standing;
        // A larger z lies farther back, so such a piece is drawn behind the pavement.
        EXPECT_GT(piece.position().z, pavementZ) << piece.name() << " stands before the pavement";
        // The largest y is a picture's lower edge, so the whole piece ends above the walkers'
        // feet.
        EXPECT_LE(renderer->screenBounds(view).max.y, clear) << piece.name() << " stands about the walkers' feet";
    }
    // Without this count the loop would also pass if the filter skipped every piece.
    EXPECT_GT(standing, 90);
}

TEST(TownStreet, AnEventsPicturesGoUpOneAFrameOnTheNamedPiecesOnly) {
    std::vector<std::string> lines;
    engine::Log::Tap tap{[&lines](engine::Log::Level, std::string_view line) { lines.emplace_back(line); }};
    Harness play;
    engine::Scene* scene = loadTown(play);
    ASSERT_TRUE(scene);
    TownMain* town = &townOf(*scene);
    const auto picture = [&](const char* name) {
        return town->street->findChild(name)->get<engine::SpriteRenderer>()->sprite;
    };
    // Both sprites share one white texture and are told apart by pointer alone.
    const engine::SpritePtr school = engine::Sprite::of(engine::whiteTexture());
    const engine::SpritePtr hills = engine::Sprite::of(engine::whiteTexture());
    const engine::SpritePtr before = picture("駅");
    // A blank name and a missing picture are passed over; so, with a warning, is a name the street lacks.
    town->startRoutine(
        town->mevset({"学校", "", "駅", "遠景_山", "no such piece"}, {school, hills, nullptr, hills, hills}));
    // Names and pictures pair up by position. The routine runs at once up to its first wait, so
    // the school has its picture before any step.
    EXPECT_EQ(picture("学校"), school);
    EXPECT_NE(picture("遠景_山"), hills);
    play.step();
    // The blank name and the missing picture in between cost no frame of their own: one step is
    // enough to reach the fourth pair.
    EXPECT_EQ(picture("遠景_山"), hills);
    EXPECT_EQ(picture("駅"), before);
    play.step();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "not found object name = no such piece"), lines.end());
}

}  // namespace
}  // namespace Rux2App::Town
