/*
 * Checks the node tree and the scenes built from it: lookup by path and tag, placement under
 * changing parents, sibling order, and the loading and unloading of scenes. Most tests build a
 * small tree in the fixture's scene and query it without stepping a frame. The scene tests do
 * step, because unloaded objects live on until the end of the frame.
 */
#include <glm/gtc/quaternion.hpp>

#include "fixture.h"

namespace engine::testing {
namespace {

// Compares by component with a tolerance, as rotations and their inverses leave small float
// errors.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(EngineTest, FindByPathReachesInactiveChildrenAndAnyName) {
    Node& root = scene->create("Canvas");
    Node& dialog = root.addChild("Event Kakunin (1)");
    dialog.setActive(false);
    Node& button = dialog.addChild("ボタン_はい");
    Node& bracketed = button.addChild("[Text] ♥");

    // Paths start below the node that is searched. An empty segment is skipped and an empty path
    // gives the node itself, but a name must match in full, and a grandchild is not found by its
    // name alone.
    const struct {
        const char* path;
        Node* found;
    } cases[] = {
        {"Event Kakunin (1)", &dialog},
        {"Event Kakunin (1)/ボタン_はい", &button},
        {"Event Kakunin (1)/ボタン_はい/[Text] ♥", &bracketed},
        {"Event Kakunin (1)//ボタン_はい", &button},
        {"", &root},
        {"Event Kakunin", nullptr},
        {"ボタン_はい", nullptr},
        {"Event Kakunin (1)/missing/[Text] ♥", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(root.find(c.path), c.found) << c.path;

    // A scene's paths begin with the root's own name, unlike those given to a node, and path()
    // returns the same form.
    EXPECT_EQ(scene->find("Canvas/Event Kakunin (1)/ボタン_はい"), &button);
    EXPECT_EQ(engine.scenes().findObject("Canvas/Event Kakunin (1)"), &dialog);
    EXPECT_EQ(bracketed.path(), "Canvas/Event Kakunin (1)/ボタン_はい/[Text] ♥");
}

TEST_F(EngineTest, FindByTagSeesOnlyActiveObjects) {
    // Created first and tagged alike, so a search that ignored the active flag would meet this one
    // too.
    Node& hidden = scene->create("Hidden");
    hidden.setTag("Player");
    hidden.setActive(false);
    Node& shown = scene->create("Shown").addChild("Deep");
    shown.setTag("Player");
    EXPECT_EQ(engine.scenes().findWithTag("Player"), &shown);
    EXPECT_EQ(engine.scenes().findAllWithTag("Player").size(), 1u);
    EXPECT_EQ(engine.scenes().findWithTag("Nobody"), nullptr);
}

TEST_F(EngineTest, ReparentingKeepsWorldPlacementOrLocalAsAsked) {
    Node& from = scene->create("From");
    from.setLocalPosition({10, 0, 0});
    Node& to = scene->create("To");
    to.setLocalPosition({0, 5, 0});
    to.setLocalEulerAngles({0, 0, 90});
    to.setLocalScale({2, 2, 1});
    Node& walker = from.addChild("Walker");
    walker.setLocalPosition({1, 0, 0});
    expectNear(walker.position(), {11, 0, 0});

    walker.setParent(&to);
    EXPECT_EQ(walker.parent(), &to);
    expectNear(walker.position(), {11, 0, 0});
    expectNear(walker.worldScale(), {1, 1, 1});
    expectNear(glm::eulerAngles(walker.rotation()), {0, 0, 0});
    // The parent's scale of 2 is cancelled by 0.5. The local position becomes (-2.5, -5.5, 0): the
    // offset (11, -5) from the parent, turned back by 90 degrees to (-5, -11), then halved.
    expectNear(walker.localScale(), {0.5f, 0.5f, 1});

    walker.setParent(&from, false);
    expectNear(walker.localPosition(), {-2.5f, -5.5f, 0});  // unchanged locally, so it moved in the world
    // Keeping the world placement is the default, so the walker stays at (10 - 2.5, -5.5, 0) =
    // (7.5, -5.5, 0).
    walker.setParent(nullptr);
    EXPECT_EQ(walker.parent(), nullptr);
    EXPECT_EQ(scene->rootCount(), 3);
    expectNear(walker.position(), from.transformPoint({-2.5f, -5.5f, 0}));

    to.setParent(&walker);
    walker.setParent(&to);  // below itself: refused
    EXPECT_EQ(walker.parent(), nullptr);
}

TEST_F(EngineTest, EulerAnglesReadBackAsTheyWereSet) {
    Node& node = scene->create("Turned");
    // One rotation has several Euler triples: (0, 180, 0) turns a node just as (180, 0, 180) does.
    // The getter must return the triple that was set, with 350 not turned into -10.
    for (const Vec3 degrees : {Vec3(0, 0, 90), Vec3(30, 45, 60), Vec3(0, 180, 0), Vec3(350, 10, 200)}) {
        node.setLocalEulerAngles(degrees);
        expectNear(node.localEulerAngles(), degrees);
    }
}

TEST_F(EngineTest, SiblingOrderCanBeChanged) {
    Node& parent = scene->create("Row");
    Node& a = parent.addChild("A");
    parent.addChild("B");
    Node& c = parent.addChild("C");
    // A B C becomes C A B here, and then C B A.
    c.setAsFirstSibling();
    a.setAsLastSibling();
    std::string order;
    for (Node& child : parent.children()) order += child.name();
    EXPECT_EQ(order, "CBA");
    EXPECT_EQ(a.siblingIndex(), 2);
}

TEST_F(EngineTest, ScenesLoadReplacingOrAddedAndPersistentObjectsStay) {
    Scenes& scenes = engine.scenes();
    scenes.define("Home", [](Scene& home) { home.create("HomeMain"); });
    scenes.define("Achieve", [](Scene& overlay) { overlay.create("Panel"); });
    Node& services = scene->create("Register");
    // Moves the node into the persistent scene, which is why it survives the replacing load below.
    // That scene is not included in count().
    scenes.keep(services);
    const Handle<Node> services_handle = services;
    EXPECT_EQ(&services.scene(), &scenes.persistent());

    Scene* home = scenes.load("Home");
    ASSERT_NE(home, nullptr);
    Scene* overlay = scenes.load("Achieve", Scenes::Mode::Additive);
    EXPECT_EQ(scenes.count(), 2);
    EXPECT_EQ(scenes.active(), home);
    EXPECT_EQ(scenes.find("Achieve"), overlay);
    EXPECT_NE(scenes.findObject("Panel"), nullptr);

    const Handle<Node> panel = *overlay->find("Panel");
    scenes.unload(*overlay);
    EXPECT_EQ(scenes.find("Achieve"), nullptr);
    EXPECT_TRUE(panel);  // until the end of the frame
    host.step();
    EXPECT_FALSE(panel);
    EXPECT_EQ(scenes.count(), 1);

    EXPECT_EQ(scenes.load("Nowhere"), nullptr);
    // Loading a scene that is already loaded replaces it: the count is 1 again after the step, not
    // 2.
    EXPECT_NE(scenes.load("Home"), nullptr);
    host.step();
    EXPECT_EQ(scenes.count(), 1);
    EXPECT_TRUE(services_handle);
    EXPECT_EQ(scenes.findObject("Register"), &services);
}

// An exception ends the builder but not the load: nodes created before the throw stay, and the
// fault text names the scene.
TEST_F(EngineTest, AFailingSceneBuilderIsReportedAndTheSceneStillLoads) {
    engine.scenes().define("Broken", [](Scene& broken) {
        broken.create("Half");
        throw std::runtime_error("no such sprite");
    });
    Scene* broken = engine.scenes().load("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_NE(broken->find("Half"), nullptr);
    EXPECT_EQ(faults, (std::vector<std::string>{"building the scene \"Broken\": no such sprite"}));
}

}  // namespace
}  // namespace engine::testing
