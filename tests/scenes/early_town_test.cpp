// The first town's scripts, opened as `--scene TownEarly` opens them.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "scenes/town/early/early_town.h"
#include "tests/scenes/devtools_fixture.h"

namespace Rux2App::testing {
namespace {

// The base class opens the scene before `lines` and `tap` exist, so what is logged during that
// opening is not collected. The two steps in the constructor's body run after both are made, and
// their lines are.
class EarlyTown : public DevToolsTest {
protected:
    EarlyTown() : DevToolsTest("TownEarly") { play.step(2); }
    // Declared before `tap`, which writes into it: members are destroyed in reverse order, so the
    // tap goes while the vector is still there.
    std::vector<std::string> lines;
    engine::Log::Tap tap{[this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); }};
    bool logged(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

TEST_F(EarlyTown, HoldsTheTestPlayers) {
    using Town::Uicont;
    EXPECT_EQ(Uicont::username[0], "プレイヤー1");
    EXPECT_EQ(Uicont::username[9], "プレイヤー10");
    EXPECT_EQ(Uicont::address[9], "神奈川県");
    EXPECT_EQ(Uicont::objfilname_p[2], "c3_2");
    EXPECT_EQ(Uicont::osumesu, (std::array<int, 10>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Uicont::futago, (std::array<int, 10>{0, 0, 1, 0, 1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(Uicont::playerflag, (std::array<int, 30>{}));
}

TEST_F(EarlyTown, TheBannerOpensByDoublingItsWidth) {
    // The full path is needed because inside this test the plain name EarlyTown means the fixture
    // class, which hides the namespace.
    auto* banner = play.find("Canvas")->get<::Rux2App::EarlyTown::Notification>();
    auto* window = play.find("Notification")->get<engine::RectTransform>();
    ASSERT_TRUE(banner && window);
    play.step(60);
    EXPECT_FALSE(banner->open());
    // At 512 the window is still under 640, so it doubles once more, to 1024, and stops there.
    EXPECT_FLOAT_EQ(window->sizeDelta.x, 1024) << "the first doubling past the full width of 640";
    EXPECT_TRUE(play.showsText("A party is starting!"));
    play.screenshot("town_early");

    // Opened again, it starts from its narrowest and doubles once a frame.
    ASSERT_TRUE(play.tap("Button_banner"));
    std::vector<float> widths;
    // The width is noted before each step, and the banner still counts as opening on the frame
    // that shows 1024, so that is the last entry. A start at 8 gives 8, 16, 32 and so on to 1024,
    // eight entries, well within the twenty frames.
    for (int frame = 0; frame < 20 && banner->open(); ++frame) {
        widths.push_back(window->sizeDelta.x);
        play.step(1);
    }
    // An empty list would make front() and back() undefined, and a single entry would leave no
    // doubling to compare.
    ASSERT_GE(widths.size(), 2u);
    EXPECT_LE(widths.front(), 8);
    for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_FLOAT_EQ(widths[i], widths[i - 1] * 2);
    EXPECT_EQ(widths.back(), 1024);
}

TEST_F(EarlyTown, TheGateMaskShrinksInTwoSteps) {
    ASSERT_TRUE(play.tap("Button_gate"));
    play.step(1);
    EXPECT_TRUE(logged("nuvmatikonpush"));
    EXPECT_TRUE(logged("town_objpush:nuvmatikonpush"));
    play.step(60 * 5);
    EXPECT_TRUE(logged("openwindow"));
    EXPECT_TRUE(logged("change machicon"));
    EXPECT_FLOAT_EQ(play.find("Mask")->localScale().x, 0);
}

TEST_F(EarlyTown, TheCameraFollowsTheDragAndSpringsBack) {
    engine::Node& camera = *play.find("Main Camera");
    auto* drag = camera.get<::Rux2App::EarlyTown::MainCamera_town>();
    ASSERT_TRUE(drag);
    const float before = camera.localPosition().x;
    ASSERT_TRUE(play.drag("Canvas", {120, 0}, 30));
    EXPECT_LT(camera.localPosition().x, before) << "dragging right pulls the camera left";
    // The camera is placed by hand, and a single step shows only the direction of its return, not
    // its arrival.
    camera.setLocalPosition({-60, 0, 0});
    play.step(1);
    EXPECT_GT(camera.localPosition().x, -60) << "left of its band it creeps back right";
}

}  // namespace
}  // namespace Rux2App::testing
