/*
 * Builds the party scene's node tree in one pass and hands the pieces to the controller by storing
 * them in its fields. The stage canvas comes first because it carries `MachiCon`, which the later
 * builders fill in. The curtain follows, then the host's panel, which borrows the curtain's host
 * figure, and then the consultation window, which is given a text handle of the host's `Message`.
 * Changing that order would read handles before they are set.
 */
#include "scenes/party/machicon/machicon_layout.h"

#include "engine/anim/animator.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"
#include "scenes/party/machicon/covered_by.h"
#include "scenes/party/machicon/fade_with.h"
#include "scenes/party/machicon/machicon.h"
#include "scenes/party/machicon/message.h"
#include "scenes/party/machicon/party_art.h"
#include "scenes/party/machicon/party_layout.h"
#include "scenes/party/machicon/party_motion.h"

namespace Rux2App::MachiCon {

using namespace theme;
using engine::Node;

namespace {

using layout::plateWith;

// Builds the small face beside the speech and joins it with the large figure on the curtain, so
// that one `Message` drives both. The curtain's handle is read here, so `layout::curtain` has to
// run first.
Message& hostPanel(Node& canvas, MachiCon& show) {
    Node& jikkyou = group(canvas, "Jikkyou", {0, 170});
    Message& message = jikkyou.add<Message>();
    Node& frame = plateWith(jikkyou, "EventJikkyou2", {-352, 253}, {168, 168}, palette::sun);
    // Wide enough for the host's longest line on one row of its own.
    Node& speech = plateWith(jikkyou, "EventJikkyou1", {165, 253}, {830, 150});
    engine::Text& shade = label(speech, "EventJikkyouText2",
                                {.at = {2, -3},
                                 .size = {790, 130},
                                 .text = "",
                                 .textSize = 32,
                                 .color = palette::lighter(palette::pink, 0.4f)});
    engine::Text& line = label(speech, "EventJikkyouText", {.size = {790, 130}, .text = "", .textSize = 32});
    Node& face = group(jikkyou, "EventJikkyouPindi2", {-352, 253}, {150, 150});
    face.add<engine::Image>(art::hostFaces()[5]).raycastTarget = false;
    message.EventJikkyou1 = speech;
    message.EventJikkyou2 = frame;
    message.EventJikkyouText = line;
    message.EventJikkyouText2 = shade;
    message.EventJikkyouPindi1 = show.curtain.EventCurtainHostFigure;
    message.EventJikkyouPindi2 = face;
    message.EventJikkyouImage = art::hostFaces();
    show.MesDisp = message;
    show.FitNodes.push_back(jikkyou);
    return message;
}

}  // namespace

void machiconLayout(engine::Scene& scene) {
    Node& cameraNode = scene.create("Main Camera");
    auto& camera = cameraNode.add<engine::Camera>();
    camera.depth = 0;

    Node& stage = layout::root(scene, "Canvas", 0, camera);
    auto& show = stage.add<MachiCon>();
    show.MainCamera = cameraNode;
    stage.add<engine::Image>(art::hall()).raycastTarget = false;
    layout::floor(stage, show);

    Node& curtainCanvas = layout::root(scene, "Canvas_curtain", 40, camera);
    layout::curtain(curtainCanvas, show, art::hostFaces()[5], "Nuv ♥ Party");
    // The curtain handle is dereferenced here, so the curtain must already be laid out.
    stage.add<CoveredBy>(*show.curtain.EventCurtain);

    // This canvas gets 70 but is made before the panels' canvas at 60, because `consultation`
    // needs the `Message` that `hostPanel` returns.
    Node& front = layout::root(scene, "Canvas_front", 70, camera);
    Message& message = hostPanel(front, show);
    Node& panels = layout::root(scene, "Canvas_panels", 60, camera);
    show.FitNodes.push_back(layout::consultation(panels, show, message.EventSoudanText));
    layout::confessionPanels(panels, show);
    Node& top = layout::root(scene, "Canvas_dialogs", 90, camera);
    layout::dialogs(top, show);
    show.floor.StampImage = art::stamps();
}

}  // namespace Rux2App::MachiCon
