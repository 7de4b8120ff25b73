/*
 * Checks which sprites a camera draws, in what order and at which pixels, how a screen point leads
 * back to a place in the world, and what trigger listeners hear in each frame. The fixture's
 * sprite() gives each node a texture of its own, so the drawing order can be read from texture
 * pointers. A call to engine.draw() shows changes to the nodes at once, while triggers are heard
 * only when the host steps.
 */
#include "engine/draw/camera.h"
#include "engine/draw/sorting_layers.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "fixture.h"

namespace engine::testing {
namespace {

SpritePtr square(int size = 4) {
    // A new texture on each call is what tells sprites apart in drawnTextures(). One texture pixel
    // is one world unit here, so the default sprite is 4 units wide.
    return Sprite::of(std::make_shared<Texture>(size, size));
}

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        Node& holder = scene->create("Main Camera");
        holder.setLocalPosition({0, 2, -10});
        camera = &holder.add<Camera>();
        // This is half the visible height: ten units fill the 720 pixels, 72 to a unit.
        camera->orthographicSize = 5;
    }

    SpriteRenderer& sprite(const std::string& name, Vec3 at) {
        Node& node = scene->create(name);
        node.setLocalPosition(at);
        return node.add<SpriteRenderer>(square());
    }

    /// The renderers' textures in the order they were drawn.
    std::vector<const Texture*> drawnTextures() {
        std::vector<const Texture*> drawn;
        for (const DrawItem& item : engine.draw().items) drawn.push_back(item.texture.get());
        return drawn;
    }

    Camera* camera = nullptr;
};

TEST_F(CameraTest, SpritesSortByLayerThenOrderThenDepth) {
    SortingLayers::define({"Back", "Default", "Front"});
    SpriteRenderer& far = sprite("far", {0, 2, 5});
    SpriteRenderer& near = sprite("near", {0, 2, 1});
    SpriteRenderer& ordered = sprite("ordered", {0, 2, 9});
    ordered.sortingOrder = 1;
    SpriteRenderer& front = sprite("front", {0, 2, 9});
    front.setSortingLayer("Front");
    SpriteRenderer& back = sprite("back", {0, 2, 0});
    back.setSortingLayer("Back");
    back.sortingOrder = 50;
    // Each rule outranks the next: "back" comes first despite its order of 50, "ordered" comes
    // after "near" although it lies deeper, and "far" precedes "near" by depth alone.
    EXPECT_EQ(drawnTextures(), (std::vector<const Texture*>{back.sprite->texture.get(), far.sprite->texture.get(),
                                                            near.sprite->texture.get(), ordered.sprite->texture.get(),
                                                            front.sprite->texture.get()}));
    // The layers are shared by the whole program, so they are put back for the tests that follow.
    SortingLayers::define({});
}

TEST_F(CameraTest, ACustomSortAxisDrawsTheHigherFirst) {
    SpriteRenderer& low = sprite("low", {0, 1, 1});
    SpriteRenderer& high = sprite("high", {0, 3, 5});
    EXPECT_EQ(drawnTextures(), (std::vector<const Texture*>{high.sprite->texture.get(), low.sprite->texture.get()}));
    camera->transparencySortAxis = Vec3(0, 1, 0);
    EXPECT_EQ(drawnTextures(), (std::vector<const Texture*>{high.sprite->texture.get(), low.sprite->texture.get()}));
    // Until now depth and the custom axis gave the same order. Here "high" is still the deeper one
    // at z 5 but lies at y 0, below "low" at y 1, so only the axis can put it last.
    high.node().setLocalPosition({0, 0, 5});
    EXPECT_EQ(drawnTextures(), (std::vector<const Texture*>{low.sprite->texture.get(), high.sprite->texture.get()}))
        << "now lower, it is nearer, whatever its z";
}

TEST_F(CameraTest, NegativeScaleMirrorsAndZeroHides) {
    SpriteRenderer& figure = sprite("figure", {1, 2, 0});
    figure.node().setLocalScale({-2, 1, 7});  // z scale means nothing to a flat picture
    const DrawList& list = engine.draw();
    ASSERT_EQ(list.items.size(), 1u);
    const float pixels = 720.f / 10;  // per unit
    EXPECT_FLOAT_EQ(list.items[0].transform.x.x, -8 * pixels);
    EXPECT_FLOAT_EQ(list.items[0].transform.y.y, 4 * pixels);
    // The centre is at 640 + 72 = 712. Mirroring puts the picture's left edge on the right, half
    // of 8 units further, at 712 + 288 = 1000.
    EXPECT_FLOAT_EQ(list.items[0].transform.origin.x, 640 + 1 * pixels + 4 * pixels);

    int shown = 0, hidden = 0;
    // Added after the first draw, so the figure's first appearance is not counted.
    figure.becameVisible.add([&] { ++shown; });
    figure.becameInvisible.add([&] { ++hidden; });
    EXPECT_TRUE(figure.isVisible());
    figure.node().setLocalScale({0, 1, 1});
    EXPECT_TRUE(engine.draw().items.empty());
    EXPECT_FALSE(figure.isVisible());
    figure.node().setLocalScale({1, 1, 1});
    // Visibility is settled when drawing. Scale 1 was never drawn at the old place, so the figure
    // goes from hidden to hidden and nothing is told until it returns.
    figure.node().setLocalPosition({100, 2, 0});  // off to the side
    engine.draw();
    figure.node().setLocalPosition({0, 2, 0});
    engine.draw();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
    figure.becameInvisible.clear();  // the counters go before the renderer's last farewell
}

TEST_F(CameraTest, ObliqueRayFromATapFindsTheStreetsXAndZ) {
    camera->oblique = 0.5f;
    Node& street = scene->create("Street");
    street.setLayer(8);
    street.setTag("Street");
    street.setLocalPosition({0, -0.5f, 0});
    // One unit high around y -0.5, the box has its top at y 0, where the spots below lie. Its
    // depth of 10 covers z from -5 to 5.
    street.add<BoxCollider>().size = {100, 1, 10};
    Node& wall = scene->create("Wall");  // on another layer: the cast looks through it
    wall.setLayer(3);
    wall.setLocalPosition({3, 0, -4});
    wall.add<BoxCollider>().size = {10, 10, 1};

    for (const Vec3 spot : {Vec3(3, 0, 1), Vec3(-7.5f, 0, -4), Vec3(0, 0, 4.5f)}) {
        const Vec2 pixel = camera->worldToScreenPoint(spot);
        // Goes from world to pixel and back, so both camera methods must agree on the slant. The
        // mask has only the bit of layer 8, the street's.
        const auto hit = Physics::raycast(engine, camera->screenPointToRay(pixel), 20, 1u << 8);
        ASSERT_TRUE(hit) << spot.x << ", " << spot.z;
        EXPECT_EQ(hit->collider->node().tag(), "Street");
        EXPECT_NEAR(hit->point.x, spot.x, 1e-3f);
        EXPECT_NEAR(hit->point.z, spot.z, 1e-3f);
    }
    // Beyond the cast's length: nothing.
    const Vec2 far = camera->worldToScreenPoint({0, 0, 4.5f});
    // The spot is 14.5 units deeper than the camera at z -10: a cast of 20 reached it, one of 10
    // ends before it.
    EXPECT_FALSE(Physics::raycast(engine, camera->screenPointToRay(far), 10, 1u << 8));
}

TEST_F(CameraTest, TriggersHearWhatStaysInsideOncePerFrame) {
    struct Sensor : Component, TriggerListener {
        std::vector<std::string> heard;
        void onTriggerStay(Collider&, Collider& other) override { heard.push_back(other.node().name()); }
    };
    Node& group = scene->create("Group");
    auto& trigger = group.add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 1;
    Sensor& sensor = group.add<Sensor>();
    Node& other = scene->create("Other");
    other.setLocalPosition({1.5f, 0, 0});
    auto& body = other.add<BoxCollider>();
    // Spans x 0.9 to 2.1, which overlaps the sphere of radius 1 and makes 0.9 the closest point to
    // the origin. Moved to x 3 it starts at 2.4 and no longer touches.
    body.size = {1.2f, 1, 1};
    host.step(2);
    EXPECT_EQ(sensor.heard, (std::vector<std::string>{"Other", "Other"}));
    EXPECT_EQ(body.closestPointOnBounds({0, 0, 0}), Vec3(0.9f, 0, 0));
    other.setLocalPosition({3, 0, 0});
    host.step();
    EXPECT_EQ(sensor.heard.size(), 2u);
}

TEST_F(CameraTest, EveryTriggerHearsEachToucherOnceAFrameAndNoneSwitchedOffMeanwhile) {
    // Three groups in a row, each a trigger with a body: the middle one touches both ends, the ends only the middle.
    struct Sensor : Component, TriggerListener {
        std::vector<std::string> heard;
        // Lets a test change the scene from inside a delivery.
        std::function<void()> onHeard;
        void onTriggerStay(Collider&, Collider& other) override {
            heard.push_back(other.node().name());
            if (onHeard) onHeard();
        }
    };
    std::vector<Sensor*> sensors;
    std::vector<BoxCollider*> bodies;
    for (int i = 0; i < 3; ++i) {
        Node& group = scene->create("Group" + std::to_string(i));
        group.setLocalPosition({float(i) * 1.5f, 0, 0});
        auto& sense = group.add<BoxCollider>();
        sense.isTrigger = true;
        // Two wide and 1.5 apart, the triggers span -1 to 1, 0.5 to 2.5 and 2 to 4: neighbours
        // overlap and the ends do not. Each body reaches 0.25 from its centre and so touches its
        // own group's trigger only.
        sense.size = {2, 1, 1};
        sensors.push_back(&group.add<Sensor>());
        Node& body = group.addChild("Body" + std::to_string(i));
        bodies.push_back(&body.add<BoxCollider>());
        bodies.back()->size = {0.5f, 0.5f, 0.5f};
    }
    host.step();
    // Others are heard in the order they were created, and a trigger does not hear itself.
    EXPECT_EQ(sensors[0]->heard, (std::vector<std::string>{"Body0", "Group1"}));
    EXPECT_EQ(sensors[1]->heard, (std::vector<std::string>{"Group0", "Body1", "Group2"}));
    EXPECT_EQ(sensors[2]->heard, (std::vector<std::string>{"Group1", "Body2"}));

    // The first listener switches the last body off: nobody hears of it any more, in this frame or the next.
    for (Sensor* sensor : sensors) sensor->heard.clear();
    // Runs while the first sensor is being told, before the last one has its turn, so a contact
    // found earlier in the frame must still be dropped.
    sensors[0]->onHeard = [&] { bodies[2]->node().setActive(false); };
    // Touches only the last trigger and shows that it goes on hearing others after Body2 is
    // switched off.
    Node& last = bodies[2]->node().parent()->addChild("Near");
    last.setLocalPosition({0.2f, 0, 0});
    last.add<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    host.step(2);
    EXPECT_EQ(sensors[2]->heard, (std::vector<std::string>{"Group1", "Near", "Group1", "Near"}));
}

}  // namespace
}  // namespace engine::testing
