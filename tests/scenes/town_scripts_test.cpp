// The town's small scripts that no scene of the town carries yet, each on a stage of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "frame/view/theme/kit.h"
#include "scenes/town/town/town_scripts.h"
#include "tests/support/harness.h"

namespace Rux2App::Town {
namespace {

using nuvlet::testing::Harness;

/// A stage with the town's bus, a camera and a canvas holding one square picture in the middle.
struct Stage {
    explicit Stage(Harness::Options options = {}) : play(options) {
        // The layout runs at load and not here, so it sees whatever `build` holds by then. It
        // captures `this`, so a stage has to stay where it was constructed.
        play.engine().scenes().define("Stage", [this](engine::Scene& scene) {
            Node& root = scene.create("Stage");
            // The bus, the camera and the square exist before `build` is called, which lets a
            // test's own script refer to them.
            bus = root.add<TownEventHandler>();
            Node& camera = scene.create("Main Camera");
            camera.add<engine::Camera>().orthographicSize = 5;
            Node& canvas = theme::canvas(scene, "Canvas");
            Node& square = theme::group(canvas, "Square", {0, 0}, {200, 200});
            square.add<engine::Image>().color = engine::Color::hex(0xffd45e);
            picture = square;
            if (build) build(scene, square);
        });
    }
    // Set `build` before calling this; a later change has no effect on the scene already loaded.
    void open() {
        play.engine().scenes().load("Stage");
        play.step(2);
    }

    Harness play;
    std::function<void(engine::Scene&, Node&)> build;
    Handle<TownEventHandler> bus;
    Handle<Node> picture;
};

TEST(TownScripts, ClickconTellsTheBusWhichObjectWasClicked) {
    std::vector<std::string> lines;
    // The tap is in place before the stage exists, and `lines` is declared before the tap that
    // writes to it, so it is also destroyed after it.
    engine::Log::Tap tap{[&lines](engine::Log::Level, std::string_view line) { lines.emplace_back(line); }};
    Stage stage;
    stage.build = [&stage](engine::Scene&, Node& square) { square.add<Clickcon>().handler = stage.bus; };
    stage.open();
    std::vector<Node*> clicked;
    auto listening = TownEventHandler::OnCharaClickEvent.add(*stage.bus, [&](Node* node) { clicked.push_back(node); });
    ASSERT_TRUE(stage.play.tap("Square"));
    EXPECT_EQ(clicked, std::vector<Node*>{stage.picture.get()});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Clickcon:OnPointerClick"), lines.end());
    // The event belongs to the class and not to this stage, and the listener refers to the local
    // `clicked`, so it is taken off before the test ends.
    TownEventHandler::OnCharaClickEvent.remove(listening);
}

TEST(TownScripts, MaskmoveBringsTheRectangleBackToItsSizeInTwoSeconds) {
    Stage stage;
    stage.open();
    Node& square = *stage.picture;
    square.setLocalScale(engine::Vec3(6.5f));
    square.add<Maskscript>().Maskmove();
    // One of the two seconds: only a value between start and end is asked for, which leaves the
    // easing curve free.
    stage.play.step(60);
    const float halfway = square.localScale().x;
    EXPECT_LT(halfway, 6.5f);
    EXPECT_GT(halfway, 1);
    // One frame beyond the 120 that make two seconds, so that the final scale has been set.
    stage.play.step(61);
    EXPECT_FLOAT_EQ(square.localScale().x, 1);
    EXPECT_FLOAT_EQ(square.localScale().y, 1);
}

TEST(TownScripts, UIcameraSpansTheDesignsWidthOnAnyScreen) {
    struct Case {
        int width, height;
        float size;
    };
    // Half the visible width is size times aspect, and it must stay at 5 * 1.7787 = 8.893 units.
    // At 4:3 that gives a size of about 6.67, at 2560x1080 about 3.75.
    for (const Case& screen :
         {Case{1024, 768, 5 * 1.7786666f / (1024.f / 768)}, Case{2560, 1080, 5 * 1.7786666f / (2560.f / 1080)}}) {
        Stage stage({.width = screen.width, .height = screen.height});
        stage.build = [](engine::Scene& scene, Node&) { scene.create("Widener").add<UIcamera>(); };
        stage.open();
        EXPECT_FLOAT_EQ(stage.play.find("Main Camera")->get<engine::Camera>()->orthographicSize, screen.size)
            << screen.width << "x" << screen.height;
    }
}

TEST(TownScripts, CircleOutlineDrawsItsCopiesRoundTheGraphicBeneathIt) {
    Stage stage;
    // Filled in only when the layout runs, hence the capture by reference and no use of it before
    // `open`.
    CircleOutline* outline = nullptr;
    stage.build = [&outline](engine::Scene&, Node& square) {
        outline = &square.add<CircleOutline>();
        outline->m_EffectColor = engine::Color::hex(0x5b3a52).withAlpha(0.5f);
        outline->m_EffectDistance = 8;
        outline->m_nEffectNumber = 4;
    };
    stage.open();
    std::vector<engine::GraphicCopy> copies;
    outline->addCopies(copies);
    ASSERT_EQ(copies.size(), 4u);
    // Four copies stand 90 degrees apart at distance 8, beginning on the right. The comparison
    // allows a small error because turned coordinates seldom come out as an exact 0.
    const engine::Vec2 expected[] = {{8, 0}, {0, 8}, {-8, 0}, {0, -8}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(copies[i].offset.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(copies[i].offset.y, expected[i].y, 1e-4f) << i;
    }
    // Painted: the four plum copies first, then the yellow square itself.
    const engine::DrawList& list = stage.play.host().paint();
    ASSERT_EQ(list.items.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(list.items[i].tint.a, 0.5f) << i;
    EXPECT_EQ(list.items[4].tint, engine::Color::hex(0xffd45e));

    // The count is read anew at the next paint: zero leaves the square alone, with no copies and
    // no reload of the scene.
    outline->m_nEffectNumber = 0;
    copies.clear();
    outline->addCopies(copies);
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(stage.play.host().paint().items.size(), 1u);
}

}  // namespace
}  // namespace Rux2App::Town
