/*
 * Checks small scripts that sit on scene objects and act on the camera, on scale, on visibility or
 * on lifetime. The fixture loads a Street scene whose tagged main camera has an orthographic size
 * of 5, and the tests place figures before it and compare that camera or the figure afterwards.
 * Visibility is settled by host.paint(), so a moved figure needs a step and then a paint before
 * its script is checked.
 */
#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "frame/view/scripts/scene_scripts.h"
#include "frame_fixture.h"

namespace Rux2App::testing {
namespace {

class SceneScriptsTest : public FrameTest {
protected:
    SceneScriptsTest() {
        scenes().define("Street", [this](Scene& scene) {
            Node& holder = scene.create("Main Camera");
            holder.setTag("MainCamera");
            holder.setLocalPosition({0, 0, -10});
            camera = holder.add<Camera>();
            camera->orthographicSize = 5;
        });
        scenes().load("Street");
        host.step();
    }
    Scene& street() { return *scenes().find("Street"); }

    Handle<Camera> camera;
};

TEST_F(SceneScriptsTest, ACollidersScriptIsOnOnlyWhileItsRendererIsSeen) {
    Node& figure = street().create("Figure", [](Node& node) {
        node.add<SpriteRenderer>(Sprite::of(std::make_shared<Texture>(4, 4)));
        node.add<ColliderBehaviour>();
    });
    auto* script = figure.get<ColliderBehaviour>();
    host.paint();
    EXPECT_TRUE(script->enabled());
    figure.setLocalPosition({500, 0, 0});
    host.step();
    host.paint();
    EXPECT_FALSE(script->enabled());
    // Coming back works only because news of being seen still reaches a script that is disabled.
    figure.setLocalPosition({0, 0, 0});
    host.step();
    host.paint();
    EXPECT_TRUE(script->enabled()) << "it comes back when seen again";
}

TEST_F(SceneScriptsTest, AnObjectMarkedToStayOutlivesTheScene) {
    street().create("Keepsake").add<DontDestroyed>();
    scenes().load("Home");
    host.step(2);
    EXPECT_EQ(scenes().find("Street"), nullptr);
    EXPECT_NE(scenes().findObject("Keepsake"), nullptr);
}

TEST_F(SceneScriptsTest, TheMainCameraFitsASquareDesignToAWideScreen) {
    Node& other = street().create("Fitter", [](Node& node) {
        node.add<Camera>();
        auto& fit = node.add<MainCamera>();
        fit.width = 1024;
        fit.height = 1024;
    });
    // The size is scaled by design aspect over screen aspect: 5 × 1 / 1.777 gives about 2.81. It
    // is applied to the scene's tagged camera, while the sort axis is set on the camera of the
    // script's own node.
    EXPECT_NEAR(camera->orthographicSize, 5 * (1024.f / 1024) / (1820.f / 1024), 1e-4);
    EXPECT_EQ(other.get<Camera>()->transparencySortAxis, Vec3(0, 1, 0));

    // The screen's own size by default, which leaves the camera as it was.
    const float before = camera->orthographicSize;
    street().create("Default").add<MainCamera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize, before);
}

TEST_F(SceneScriptsTest, SizingByPixelSetsTheCameraAndTheFiguresScale) {
    Node& figure = street().create("Figure");
    auto& resize = figure.add<ResizeByPixel>();
    resize.pixelSize = 4;
    resize.defaultSize = 0;
    // A defaultSize of 0 is raised to 0.0001, and the scale is that divided by pixelSize: 0.0001 /
    // 4 = 0.000025. The test calls OnValidate() itself after changing the fields.
    resize.OnValidate();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 240);
    EXPECT_FLOAT_EQ(resize.defaultSize, 0.0001f);
    EXPECT_FLOAT_EQ(figure.localScale().x, 0.0001f / 4);
    EXPECT_FLOAT_EQ(figure.localScale().z, 0.0001f / 4);

    resize.pixelSize = 0;
    // The scale is put back to 1 so that an untouched scale can be told from the tiny one set
    // before. With pixelSize 0 the division is skipped, while the camera size still becomes 0.
    figure.setLocalScale({1, 1, 1});
    resize.OnValidate();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0);
    EXPECT_FLOAT_EQ(figure.localScale().x, 1) << "no pixel size leaves the scale alone";
}

}  // namespace
}  // namespace Rux2App::testing
