/*
 * Builds four test scenes in code, each on the test services object and on the two-camera stage
 * that `screen` sets up. Each layout adds its controller component to the canvas and fills the
 * controller's handles with the views it makes. The preview and avatar scenes also register their
 * canvas as the receiver, which is how the controller's `receive` is reached. The other two do
 * without it: one works from `start`, the other is handed the registry itself.
 */
#include "scenes/games/test_scenes/test_layout.h"

#include "engine/assets/shipped.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/widgets/reward_layout.h"
#include "scenes/games/test_scenes/small_tests.h"
#include "scenes/games/test_scenes/test_main.h"
#include "scenes/town/event/test_event_main.h"

namespace Rux2App::Test {
namespace {

using namespace theme;
using engine::Node;

// Returns the main canvas, the node the layouts put their controllers and views on. The nodes'
// names matter: `testBLayout` finds the front camera again as "Camera".
Node& screen(engine::Scene& scene, Scenery scenery, std::string title) {
    // The scenery has a camera of its own beneath the scene's, so that pictures placed in the world stand in front of
    // it rather than behind it.
    Node& skyCamera = scene.create("SceneryCamera");
    auto& sky = skyCamera.add<engine::Camera>();
    sky.depth = -1;
    // An empty mask keeps world objects out of this camera, so it draws only the canvas bound to
    // it below and the sprites appear just once, through the front camera.
    sky.cullingMask = 0;
    Node& backdropCanvas = theme::canvas(scene, "Scenery", -1);
    backdropCanvas.get<engine::Canvas>()->camera = sky;
    backdrop(backdropCanvas, scenery);
    Node& camera = scene.create("Camera");
    camera.add<engine::Camera>().depth = 0;
    Node& canvas = theme::canvas(scene, "Canvas");
    canvas.get<engine::Canvas>()->camera = *camera.get<engine::Camera>();
    ribbon(canvas, "Title",
           {.at = {0, -60}, .text = std::move(title), .icon = "🧪", .tone = Tone::Lilac, .anchor = anchor::top});
    return canvas;
}

/// A caption under a preview.
void caption(Node& parent, std::string name, Vec2 at, std::string text) {
    label(parent, std::move(name), {.at = at, .size = {300, 44}, .text = std::move(text), .textSize = 28});
}

/// What the scene does, along the bottom of the screen.
void note(Node& canvas, std::string text, float width, engine::Color color = palette::ink) {
    label(canvas, "Note",
          {.at = {0, 80},
           .size = {width, 60},
           .text = std::move(text),
           .textSize = 32,
           .color = color,
           .anchor = anchor::bottom});
}

}  // namespace

void testMainLayout(engine::Scene& scene, const Title::TestServices& services) {
    Lib::TestRegister& registry = Title::buildTestServicesObject(scene, services);
    Node& canvas = screen(scene, Scenery::Indoor, "Preview");
    auto& test = canvas.add<TestMain>();
    // The receiver is the canvas node, so the controller has to sit on that same node to be given
    // the parameter.
    registry.receiver = canvas;
    using Lib::View::ViewLook;

    // The views, in a row on a shelf.
    Node& shelf = panel(canvas, "Shelf", {.at = {-380, 140}, .size = {1000, 560}});
    // The views are only made and placed here; `TestMain::mmstart` gives them something to show.
    test.charaimg = Lib::View::makeCharaView(shelf, "CharaImg", ViewLook{.image = true, .size = 176});
    test.charaimg->node().setLocalPosition({-350, 120, 0});
    caption(shelf, "CharaImgCaption", {-350, -20}, "character");
    test.chara = Lib::View::makeCharaView(shelf, "Chara", ViewLook{.image = true, .size = 176});
    test.chara->node().setLocalPosition({-120, 120, 0});
    caption(shelf, "CharaCaption", {-120, -20}, "to change");
    test.avatar = Lib::View::makeAvatarView(shelf, "Avatar", ViewLook{.image = true, .size = 176});
    test.avatar->node().setLocalPosition({120, 120, 0});
    caption(shelf, "AvatarCaption", {120, -20}, "avatar");
    test.avatarimg = Lib::View::makeAvatarView(shelf, "AvatarImg", ViewLook{.image = true, .size = 176});
    test.avatarimg->node().setLocalPosition({350, 120, 0});
    caption(shelf, "AvatarImgCaption", {350, -20}, "default");
    test.pet = Lib::View::makePetView(shelf, "Pet", ViewLook{.image = true, .size = 176});
    test.pet->node().setLocalPosition({-250, -150, 0});
    caption(shelf, "PetCaption", {-250, -240}, "pet 701");
    test.petimg = Lib::View::makePetView(shelf, "PetImg", ViewLook{.image = true, .size = 176});
    test.petimg->node().setLocalPosition({0, -150, 0});
    caption(shelf, "PetImgCaption", {0, -240}, "pet 700");
    // The thumbnails stand 110 apart from x 200, so the first three are at 200, 310 and 420, and
    // the caption at 310 is centred under them. Their images have no sprite until the avatar's
    // answer arrives in `mmstart`.
    for (std::size_t i = 0; i < test.thumbs.size(); ++i) {
        Node& thumb = group(shelf, "Thumb" + std::to_string(i), {200 + 110.f * float(i), -160}, {96, 96});
        auto& image = thumb.add<engine::Image>();
        image.preserveAspect = true;
        test.thumbs[i] = image;
    }
    caption(shelf, "ThumbCaption", {310, -240}, "thumbnails");

    // The points, the reward and the item.
    Node& prizes = panel(canvas, "Prizes", {.at = {-380, -330}, .size = {1000, 300}, .tone = Tone::Sun});
    // The counters are made for a whole screen; here they sit at half their size.
    test.nuvliview = Lib::View::pointWidget(prizes, "Nuvli", {.at = {-330, 60}});
    test.nuvliview->node().setLocalScale({0.5f, 0.5f, 1});
    test.rewardview = Lib::View::rewardWidget(prizes, "Reward", {.at = {-330, -60}});
    test.rewardview->node().setLocalScale({0.5f, 0.5f, 1});
    test.itemview = Lib::View::itemWidget(prizes, "Item", {.at = {350, 0}});
    test.itemview->node().setLocalScale({0.75f, 0.75f, 1});
    test.itemlog1 =
        label(prizes, "ItemLog", {.at = {55, 0}, .size = {290, 260}, .text = "", .textSize = 28, .bold = false});

    // The developer's fields and buttons.
    Node& tools = panel(canvas, "Tools", {.at = {530, -40}, .size = {720, 900}, .tone = Tone::Sky});
    // The placeholder shows the order `changechara` reads: sex, id, three more parts, three
    // palettes, accessory, version and `pver`. Keep the two in step, since fewer than eleven
    // numbers are refused.
    test.idin1 =
        field(tools, "Field_chara",
              {.at = {-110, 360}, .size = {440, 90}, .placeholder = "0,16,16,16,16,0,3,0,0,30,0", .textSize = 28});
    button(tools, "Button_chara", {.at = {240, 360}, .size = {210, 90}, .text = "Chara", .icon = "🐣", .textSize = 30},
           [&test] { test.changechara(); });
    test.idin3 =
        field(tools, "Field_pet", {.at = {-110, 255}, .size = {440, 90}, .placeholder = "701", .textSize = 28});
    button(tools, "Button_pet",
           {.at = {240, 255}, .size = {210, 90}, .text = "Pet", .icon = "🐾", .tone = Tone::Mint, .textSize = 30},
           [&test] { test.changepet(); });
    // The first four characters of the code, "nv18" in the placeholder, choose the folder the item
    // is fetched from, so a code cannot be shortened at the front.
    test.idin2 = field(tools, "Field_item",
                       {.at = {-110, 150}, .size = {440, 90}, .placeholder = "nv18_as16053_1", .textSize = 28});
    button(tools, "Button_item",
           {.at = {240, 150}, .size = {210, 90}, .text = "Item", .icon = "🎁", .tone = Tone::Sun, .textSize = 30},
           [&test] { test.changeitem(); });

    // The actions take the controller as an argument instead of capturing it, so the table stays
    // plain data and a new button is one more row.
    const struct {
        const char* name;
        const char* text;
        const char* icon;
        std::function<void(TestMain&)> act;
    } actions[] = {
        {"Button_idle", "Idle", "🙂", [](TestMain& t) { t.changeLabel("idle"); }},
        {"Button_walk", "Walk", "🚶", [](TestMain& t) { t.changeLabel("walk"); }},
        {"Button_glad", "Glad", "😄", [](TestMain& t) { t.changeLabel("glad1"); }},
        {"Button_stop", "Stop", "⏸", [](TestMain& t) { t.playpause(0); }},
        {"Button_play", "Play", "▶", [](TestMain& t) { t.playpause(1); }},
        {"Button_petwalk", "Pet walk", "🐾", [](TestMain& t) { t.changePetLabel("walk"); }},
        {"Button_avatar", "Avatar", "👗", [](TestMain& t) { t.changeavatar(); }},
        {"Button_se", "Sound", "🔔", [](TestMain& t) { t.playse(13); }},
        {"Button_jingle", "Jingle", "🎺", [](TestMain& t) { t.playjingle(17); }},
        {"Button_load", "Package", "📦", [](TestMain& t) { t.loadtest(); }},
    };
    // Two columns, filled row by row. The integer division gives the row: i = 7 is column 1, row
    // 3, at x 170 and y 50 - 270 = -220. Rows are 90 apart and buttons 88 tall, so a taller button
    // would overlap the next row. The tenth button ends at y -354, still inside the panel, whose
    // lower edge is at -450.
    for (int i = 0; i < int(std::size(actions)); ++i) {
        const auto& action = actions[i];
        // `act` is copied into the handler because the table is a local that is gone once the
        // layout returns. `test` may be held by reference, as it is a component on the canvas the
        // button belongs to.
        button(tools, action.name,
               {.at = {-170 + 340.f * float(i % 2), 50 - 90.f * float(i / 2)},
                .size = {320, 88},
                .text = action.text,
                .icon = action.icon,
                .tone = i % 2 ? Tone::Lilac : Tone::Peach,
                .textSize = 32},
               [&test, act = action.act] { act(test); });
    }

    // Made last, so that it is drawn over the panels. `TestMain::awake` switches it on and
    // `mmstart` switches it off once the player exists.
    Node& wait = group(canvas, "WaitPanel");
    fill(wait);
    backdrop(wait, Scenery::Meadow);
    label(wait, "Preparing", {.size = {900, 80}, .text = "Preparing the preview…", .textSize = 48});
    wait.add<engine::Image>().color = engine::Color::clear();
    test.waitPanel = wait;
}

void avatarTestLayout(engine::Scene& scene, const Title::TestServices& services) {
    Lib::TestRegister& registry = Title::buildTestServicesObject(scene, services);
    Node& canvas = screen(scene, Scenery::Meadow, "Avatar test");
    auto& test = canvas.add<AvatarTestMain>();
    // Without this the avatar would stay undressed, since `AvatarTestMain` dresses it in `receive`
    // and not in `start`.
    registry.receiver = canvas;
    test.avatar = Lib::View::makeAvatarView(canvas, "Avatar", {.image = true, .size = 264});
    test.avatar->node().setLocalPosition({0, -40, 0});
    note(canvas, "Writes \"True\" to the log as it starts", 1000);
}

void testBLayout(engine::Scene& scene, const Title::TestServices& services) {
    // The returned registry is not needed: `TestBMain` takes no parameter and does its work in
    // `start`.
    Title::buildTestServicesObject(scene, services);
    Node& canvas = screen(scene, Scenery::Night, "Sprite bounds");
    auto& test = canvas.add<TestBMain>();
    note(canvas, "Writes the bounds of the two pictures to the log", 1100, palette::cream);
    // The name has to match the one given in `screen`; the result is used without a check. The
    // scenery's camera is left as it is, so the zoom affects only what the front camera draws.
    Node& camera = *scene.find("Camera");
    camera.get<engine::Camera>()->orthographicSize = 6;
    // The pictures are nodes of the scene, not of the canvas, so their positions are world units:
    // 3 to either side of the middle. The name is turned into a string before it is compared,
    // because comparing two `const char*` would compare addresses.
    for (const auto& [name, sprite, x] : {std::tuple{"c1", "town/heart", -3.f}, std::tuple{"c2", "town/like", 3.f}}) {
        Node& node = scene.create(name);
        node.setLocalPosition({x, 0, 0});
        node.setLocalScale({3, 3, 1});
        auto& renderer = node.add<engine::SpriteRenderer>(engine::shippedSprite(sprite));
        (std::string(name) == "c1" ? test.c1 : test.c2) = renderer;
    }
}

void townEventTestLayout(engine::Scene& scene, const Title::TestServices& services) {
    Lib::TestRegister& registry = Title::buildTestServicesObject(scene, services);
    Node& canvas = screen(scene, Scenery::Meadow, "Event character");
    auto& test = canvas.add<testeventmain>();
    // This controller gets the registry directly, and `registry.receiver` is left unset.
    test.services = registry;
    Lib::View::CharaBehaviour& chara = Lib::View::makeCharaView(canvas, "chara1", {.image = true, .size = 264});
    chara.node().setLocalPosition({0, -40, 0});
    // The controller holds the character's node here, not the behaviour, unlike the handles of
    // `TestMain`.
    test.chara1 = chara.node();
    note(canvas, "Character 16, drawn as the scene starts", 1000);
}

}  // namespace Rux2App::Test
