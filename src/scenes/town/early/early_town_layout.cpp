/*
 * Builds the stage on which the early scripts run, in three layers: a sky canvas with its own
 * camera, a row of figures in the world, and a canvas with the gate, the banner and two buttons.
 * The scripts are added as components and given handles to the nodes they move. The buttons then
 * call those components directly.
 */
#include "scenes/town/early/early_town_layout.h"

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/mascots.h"
#include "frame/view/theme/skin.h"
#include "scenes/party/machicon/party_art.h"
#include "scenes/town/early/early_town.h"

namespace Rux2App::EarlyTown {

using namespace theme;
using engine::Node;

void earlyTownLayout(engine::Scene& scene) {
    Node& back = scene.create("BackCamera");
    auto& backCamera = back.add<engine::Camera>();
    backCamera.depth = 0;
    // With no layers in its mask this camera draws nothing of the world; it serves the sky canvas,
    // and its depth of 0 puts it before the main camera's 1.
    backCamera.cullingMask = 0;
    Node& sky = theme::canvas(scene, "Sky", 0);
    sky.get<engine::Canvas>()->camera = backCamera;
    backdrop(sky, Scenery::Meadow);

    // The dragged camera shows a row of townsfolk in the world.
    Node& cameraNode = scene.create("Main Camera");
    auto& camera = cameraNode.add<engine::Camera>();
    camera.depth = 1;
    camera.orthographicSize = 6;
    // The script moves the node it sits on.
    cameraNode.add<MainCamera_town>().mainCamera = cameraNode;
    constexpr mascots::Mascot looks[] = {mascots::Mascot::Bunny, mascots::Mascot::Sprout, mascots::Mascot::Cub};
    for (int i = 0; i < 9; ++i) {
        Node& folk = scene.create("Folk" + std::to_string(i));
        // Nine figures centred on zero: i = 0 stands at -12.8, i = 4 at 0 and i = 8 at 12.8. The
        // looks repeat after three.
        folk.setPosition({float(i - 4) * 3.2f, -4, 5});
        folk.setLocalScale(engine::Vec3(1.f / 12));
        folk.add<engine::SpriteRenderer>().sprite = mascots::sprite(looks[i % 3]);
    }

    Node& canvas = theme::canvas(scene, "Canvas", 1);
    canvas.get<engine::Canvas>()->camera = camera;
    canvas.add<Town::Uicont>();

    Node& gate = group(canvas, "PartyGate", {0, 120}, {300, 260});
    gate.add<engine::Image>(MachiCon::art::heart()).raycastTarget = false;
    Node& mask = group(gate, "Mask", {0, 0}, {320, 280});
    auto& veil = mask.add<engine::Image>(skin::plate(palette::lilac, 40, 5));
    veil.type = engine::Image::Type::Sliced;
    // The veil and the heart beneath it take no pointer hits, so they cannot block a click.
    veil.raycastTarget = false;
    label(mask, "Sign", {.size = {280, 80}, .text = "Party", .textSize = 48});
    auto& push = gate.add<town_objpush>();
    push.Mask = mask;
    // Both versions of the script sit on the gate and share one mask, so a click on the gate
    // button sets off both sequences and both sets of log lines.
    auto& townPush = gate.add<Town::town_objpush>();
    townPush.Mask = mask;

    Node& bannerWindow = group(canvas, "Notification", {0, -60}, {640, 110}, anchor::top);
    auto& plateImage = bannerWindow.add<engine::Image>(skin::plate(palette::cream, 40, 5));
    plateImage.type = engine::Image::Type::Sliced;
    engine::Text& text =
        label(bannerWindow, "Text", {.size = {600, 80}, .text = "A party is starting!", .textSize = 40});
    auto& banner = canvas.add<Notification>();
    // The 640 by 110 given to this window above is what the banner's start measures as its full
    // size.
    banner.window = bannerWindow.get<engine::RectTransform>();
    banner.textobj = text.node();
    banner.img = plateImage;
    banner._on = skin::plate(palette::sun, 40, 5);
    banner._off = skin::plate(palette::cream, 40, 5);

    // The click handlers hold references to components of this same scene, so those components
    // must live as long as the buttons do.
    button(canvas, "Button_gate",
           {.at = {-220, -380}, .size = {380, 100}, .text = "Party gate", .icon = "💕", .tone = Tone::Pink},
           [&push, &townPush] {
               push.nuvmatikonpush();
               townPush.nuvmatikonpush();
           });
    button(canvas, "Button_banner",
           {.at = {220, -380}, .size = {380, 100}, .text = "Banner", .icon = "📣", .tone = Tone::Sky},
           [&banner] { banner.windowopen(); });
}

}  // namespace Rux2App::EarlyTown
