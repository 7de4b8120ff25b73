#include <gtest/gtest.h>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "scenes/town/town/town_layout.h"
#include "scenes/town/town/town_main.h"
#include "tests/support/harness.h"

namespace Rux2App::Town {
namespace {

using nuvlet::testing::Harness;

TEST(TownStreet, EveryReplaceablePieceAndEveryGateStandsOnTheStreet) {
    Harness play;
    play.engine().scenes().define("Town", townLayout);
    engine::Scene* scene = play.engine().scenes().load("Town");
    ASSERT_TRUE(scene);
    play.step(2);
    for (const char* name : spolist()) EXPECT_TRUE(scene->find(std::string("Town/Street/") + name)) << name;
    for (const char* gate : {"nuvmachikon", "gamecenter", "coraboshop"})
        EXPECT_TRUE(scene->find(std::string("Town/Street/") + gate + "/House")) << gate;
    auto* pictures = scene->find("Town/Street")->get<StreetPictures>();
    ASSERT_TRUE(play.waitFor([&] { return pictures->done(); }, 120, "the street's pictures"));
    for (const char* name : spolist())
        if (auto* renderer = scene->find(std::string("Town/Street/") + name)->get<engine::SpriteRenderer>())
            EXPECT_TRUE(renderer->sprite) << name;
    scene->find("Canvas/readycover")->setActive(false);
    play.step(2);
    play.screenshot("Town-street");
}

}  // namespace
}  // namespace Rux2App::Town
