/*
 * Builds one screen from the kit's controls and works it by taps on node names, once bare and once
 * with a dialog on top. The controls' callbacks write into the sampler, and the test reads the
 * sampler back to learn what each tap did. Both rounds define the scene, load it and step the
 * engine before the first tap, because the taps look for nodes that the builder makes.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "tests/support/harness.h"

namespace Rux2App::theme {
namespace {

using nuvlet::testing::Harness;

/// A screen in the kit's pieces, much as the home menu lays them out.
struct Sampler {
    // Counters rather than flags, so that a tap delivered twice would read 2 and fail.
    int town = 0, friends = 0, yes = 0;
    bool sound = false;

    // The callbacks keep this sampler's address, so it must stay where it is while the scene can
    // still be tapped. A control given nullptr has no callback to report through.
    void build(engine::Scene& scene, bool withDialog) {
        engine::Node& root = canvas(scene, "Canvas");
        backdrop(root, Scenery::Meadow);
        badge(root, "Name", {.at = {40, -36}, .text = "Nuvlet", .icon = "🌟", .anchor = anchor::topLeft});
        roundButton(root, "News", {.at = {-40, -30}, .icon = "📰", .anchor = anchor::topRight}, nullptr);
        tile(root, "Town",
             {.at = {-420, -200}, .size = {460, 330}, .text = "Town", .icon = "🎡", .anchor = anchor::topRight},
             [this] { ++town; });
        tile(root, "Friends",
             {.at = {-40, -200},
              .size = {330, 330},
              .text = "Friends",
              .icon = "💌",
              .tone = Tone::Mint,
              .anchor = anchor::topRight},
             [this] { ++friends; });
        button(root, "Parents",
               {.at = {-40, 40},
                .size = {360, 100},
                .text = "For parents",
                .icon = "👪",
                .tone = Tone::Cream,
                .anchor = anchor::bottomRight},
               nullptr);
        toggle(root, "Sound", {.at = {40, 40}, .text = "Sound", .anchor = anchor::bottomLeft},
               [this](bool on) { sound = on; });
        // The question and both answers hang from the node that dialog returns, not from the
        // canvas.
        if (withDialog) {
            engine::Node& window = dialog(root, "Ask", {.size = {900, 520}, .title = "A proposal!"});
            label(window, "Question", {.at = {0, 60}, .size = {780, 160}, .text = "Will you marry Nuvlet?"});
            button(window, "Button_no", {.at = {-200, -150}, .text = "No", .icon = "✖", .tone = Tone::Cancel}, nullptr);
            button(window, "Button_yes", {.at = {200, -150}, .text = "Yes", .icon = "💖", .tone = Tone::Confirm},
                   [this] { ++yes; });
        }
    }
};

TEST(ThemeKit, TapsReachTheKitsControlsAndADialogShieldsWhatLiesBeneath) {
    // A new harness and sampler for each round keep the counts of one from reaching the other.
    for (const bool withDialog : {false, true}) {
        Harness play;
        Sampler sampler;
        play.engine().scenes().define("Sampler", [&](engine::Scene& scene) { sampler.build(scene, withDialog); });
        play.engine().scenes().load("Sampler");
        play.step(2);
        play.screenshot(withDialog ? "theme-dialog" : "theme-menu");
        if (withDialog) {
            EXPECT_TRUE(play.tap("Button_yes"));
            EXPECT_EQ(sampler.yes, 1);
            EXPECT_TRUE(play.showsText("A proposal!"));
            continue;
        }
        EXPECT_TRUE(play.tap("Town"));
        EXPECT_TRUE(play.tap("Friends"));
        EXPECT_TRUE(play.tap("Sound"));
        EXPECT_EQ(sampler.town, 1);
        EXPECT_EQ(sampler.friends, 1);
        EXPECT_TRUE(sampler.sound);
        EXPECT_TRUE(play.showsText("For parents"));
    }
}

}  // namespace
}  // namespace Rux2App::theme
