/*
 * Builds the event party's scene in code and fills in the handles through which the show drives
 * it. The canvases are stacked by number: stage 0, curtain 40, panels 60, host 70, movie 80,
 * dialogs 90. Order matters, as the shared layout functions create nodes that the event's helpers
 * then move or extend. The event's own pictures are not here yet at this point, so the last step
 * leaves a `dress` callback that the show calls once its package request is settled.
 */
#include "scenes/party/event/machicon_ev99_layout.h"

#include <array>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/draw/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/theme/kit.h"
#include "scenes/party/event/machicon_ev99.h"
#include "scenes/party/event/message_ev99.h"
#include "scenes/party/event/talk1_controller.h"
#include "scenes/party/event/talk_movie.h"
#include "scenes/party/machicon/covered_by.h"
#include "scenes/party/machicon/party_art.h"
#include "scenes/party/machicon/party_layout.h"

namespace Rux2App::MachiCon {
namespace {

using namespace theme;
using engine::Node;
using A = MessageEv99::AnimId;

/// The host's picture for each of his animators' states, and how lively he bobs in it.
struct Face {
    // Serves twice: as the value of the "status" parameter that calls up this face, and, except
    // for Default, as the state's name.
    A id;
    // Name of the sprite in the event's package.
    const char* picture;
    // Share of the size by which he stretches sideways and flattens at mid-beat.
    float bob;
    // Length of one bob in seconds, which is also the clip's length.
    float beat;
};
constexpr std::array<Face, 7> faces{{{A::Default, "zel", 0.03f, 1.2f},
                                     {A::Guide, "zel_gd", 0.04f, 0.9f},
                                     {A::Happy, "zel_hp", 0.06f, 0.5f},
                                     {A::Komaru, "zel_ku", 0.02f, 1.4f},
                                     {A::Naku, "zel_na", 0.02f, 1.8f},
                                     {A::Ororoku, "zel_sa", 0.08f, 0.25f},
                                     {A::Smile, "zel_wo", 0.05f, 0.7f}}};

glm::vec4 scale(float x, float y) {
    return {x, y, 1, 0};
}

/// A state for each face, with a way from every face to every other when "status" names it.
engine::AnimatorControllerPtr hostMotion(const std::function<engine::SpritePtr(const char*)>& picture) {
    // Called once per host figure, so the large and the small one each get a controller of their
    // own.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"status", engine::AnimatorController::ParameterType::Int, 0});
    // The starting state is named "Default", so the table of faces must keep an entry for that id.
    engine::AnimatorController::Layer layer{"Base", "Default", {}, {}};
    const auto name = [](A id) { return std::to_string(int(id)); };
    for (const Face& face : faces) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->length = face.beat;
        clip->loop = true;
        clip->sprites("", {{0, picture(face.picture)}});
        // First and last key are equal, so the loop closes without a jump. For Default, with bob
        // 0.03 and beat 1.2, the scale goes from 1 to 1.03 by 0.97 at 0.6 seconds and is back at
        // 1.2.
        clip->key("", engine::Channel::Scale,
                  {{0, scale(1, 1)}, {face.beat * 0.5f, scale(1 + face.bob, 1 - face.bob)}, {face.beat, scale(1, 1)}});
        layer.states.push_back({face.id == A::Default ? "Default" : name(face.id), clip});
    }
    // Seven faces give 7 × 6 = 42 transitions. A face has none to itself, so setting "status" to
    // the current value does not restart its clip.
    for (const Face& from : faces)
        for (const Face& to : faces)
            if (from.id != to.id)
                layer.transitions.push_back(
                    {from.id == A::Default ? "Default" : name(from.id),
                     to.id == A::Default ? "Default" : name(to.id),
                     {{"status", engine::AnimatorController::Condition::Test::Equals, int(to.id)}},
                     std::nullopt});
    controller->layers.push_back(std::move(layer));
    return controller;
}

MessageEv99& hostPanel(Node& canvas, MachiConEv99& show) {
    Node& jikkyou = group(canvas, "Jikkyou", {0, 170});
    MessageEv99& message = jikkyou.add<MessageEv99>();
    Node& frame = layout::plateWith(jikkyou, "EventJikkyou2", {-600, 258}, {170, 170}, palette::mint);
    // Wide enough for the host's longest line in two rows.
    Node& speech = layout::plateWith(jikkyou, "EventJikkyou1", {110, 258}, {1180, 150});
    // Leaves a margin inside the 1180 by 150 plate: 25 at either side, 8 above and below.
    const LabelLook text{.size = {1130, 134}, .text = "", .textSize = 31};
    // The shade is the same text in a lighter colour, moved by 2 and -3. It is created before the
    // line itself, so that it lies behind it.
    LabelLook shadeLook = text;
    shadeLook.at = {2, -3};
    shadeLook.color = palette::lighter(palette::mint, 0.3f);
    engine::Text& shade = label(speech, "EventJikkyouText2", shadeLook);
    engine::Text& line = label(speech, "EventJikkyouText", text);
    // Both texts must wrap alike, or the shade's rows would break at other places than the line's.
    shade.setWrap(true);
    line.setWrap(true);
    Node& face = group(jikkyou, "EventJikkyouPindi2", {-600, 262}, {180, 180});
    face.add<engine::Image>().raycastTarget = false;
    // Has no controller yet; `dress` sets it when the pictures are settled.
    face.add<engine::Animator>();
    message.EventJikkyou1 = speech;
    message.EventJikkyou2 = frame;
    message.EventJikkyouText = line;
    message.EventJikkyouText2 = shade;
    // The large figure comes from the curtain, which therefore has to be laid out before this
    // panel.
    message.EventJikkyouPindi1 = show.curtain.EventCurtainHostFigure;
    message.EventJikkyouPindi2 = face;
    // The show reaches its host through this handle, and `eventHost` counts on finding a
    // MessageEv99 behind it.
    show.MesDisp = message;
    return message;
}

/// The host standing large on the curtain, beside the countdown.
Node& curtainHost(MachiConEv99& show) {
    // Both handles are followed without a test: `layout::curtain` must have filled them by now.
    Node& stand = *show.curtain.EventCurtainHost;
    stand.setLocalScale({1, 1, 1});
    stand.setLocalPosition({560, -250, 0});
    Node& figure = *show.curtain.EventCurtainHostFigure;
    figure.get<engine::RectTransform>()->setAnchored({0.5f, 0.5f}, {420, 420});
    figure.add<engine::Animator>();
    return figure;
}

/// The event shows the user's name with the character's: both go over the partner, beside the question, and the window
/// sits a little lower, clear of the host's line.
void consultationNames(Node& window, const MachiConEv99& show) {
    window.setLocalPosition({0, -70, 0});
    const std::pair<const engine::Handle<Node>*, Vec2> places[] = {
        {&show.consultation.EventSoudanAvaterNameNew, {300, 228}},
        {&show.consultation.EventSoudanNuvegoNameNew, {300, 164}},
        {&show.consultation.EventSoudanKumo, {-205, 196}}};
    // A part that the consultation layout did not create is skipped.
    for (const auto& [part, at] : places)
        if (*part) (*part)->setLocalPosition({at.x, at.y, 0});
}

/// The guest's heart: the ordinary one on a golden halo, with sparkles.
void guestHeart(Node& effect, MachiConEv99& show) {
    // The halo is made first so that it lies under the heart; at 112 square it shows 8 at the
    // sides and 11 above and below.
    Node& heart = group(effect, "Heart99", {0, 0}, {96, 90});
    Node& halo = layout::plateWith(heart, "Halo", {0, 0}, {112, 112}, palette::sun, 1000);
    halo.get<engine::Image>()->color = engine::Color{1, 1, 1, 0.8f};
    layout::picture(heart, "Heart", art::heart(), {0, 0}, {96, 90});
    icon(heart, "Sparkle", {.at = {46, 44}, .glyph = "✨", .size = 40});
    // Hidden until it is needed: `heartOf` picks it for a couple that includes the guest.
    heart.setActive(false);
    show.NuvegoHeart99 = heart;
}

}  // namespace

void machiconEv99Layout(engine::Scene& scene) {
    Node& cameraNode = scene.create("Main Camera");
    auto& camera = cameraNode.add<engine::Camera>();
    camera.depth = 0;

    Node& stage = layout::root(scene, "Canvas", 0, camera);
    auto& show = stage.add<MachiConEv99>();
    show.MainCamera = cameraNode;
    stage.add<engine::Image>(art::hall()).raycastTarget = false;
    // Creates the floor's nodes, among them the `NuvegoEffect` that the next lines move and hang
    // the guest's heart on.
    layout::floor(stage, show);
    // The guest stands at the front of the confession line-up, at the screen's foot: the hearts fly at chest height.
    show.floor.NuvegoEffect->setLocalPosition({0, 60, 0});
    guestHeart(*show.floor.NuvegoEffect, show);

    Node& curtainCanvas = layout::root(scene, "Canvas_curtain", 40, camera);
    layout::curtain(curtainCanvas, show, nullptr, "ぬぶキュン♥パーティー");
    stage.add<CoveredBy>(*show.curtain.EventCurtain);
    Node& figure = curtainHost(show);

    // Above the host's corner, who has nothing to say while the movie plays.
    Node& movieCanvas = layout::root(scene, "Canvas_movie", 80, camera);
    const movie::Screen screen = movie::build(movieCanvas);
    Node& movie = screen.movie;
    auto& talk = movie.add<Talk1Controller>();
    // The stage node carries the show, which is the handler whose `endMovie` lets the sequence go
    // on.
    talk.evtarget = stage;
    auto& clip = movie.add<engine::Animator>();
    // The controller sits on the same node as this animator, so the captured reference goes with
    // it.
    clip.onEvent("PrintEvent", [&talk](const std::string& s) { talk.PrintEvent(s); });
    show.EventTalk1 = movie;

    Node& front = layout::root(scene, "Canvas_front", 70, camera);
    // Built before the consultation panel, whose layout takes the host's `EventSoudanText`.
    MessageEv99& message = hostPanel(front, show);
    Node& panels = layout::root(scene, "Canvas_panels", 60, camera);
    consultationNames(layout::consultation(panels, show, message.EventSoudanText), show);
    layout::confessionPanels(panels, show);
    Node& top = layout::root(scene, "Canvas_dialogs", 90, camera);
    layout::dialogs(top, show);
    show.floor.StampImage = art::stamps();

    // Holds handles instead of references because it runs later, when a node may be gone; each is
    // tested before use. The package pointer is lent for the call, since the caller's routine owns
    // it.
    show.dress = [large = engine::Handle<Node>(&figure), small = message.EventJikkyouPindi2,
                  talkMovie = engine::Handle<Node>(&movie),
                  backdrop = engine::Handle<engine::Image>(&screen.stage)](const engine::Package* package) {
        // Without the event's pictures the party's own host stands in, so that no face is left blank.
        const auto picture = [package](const char* name) {
            // Without a package the seven faces share one picture and differ just in how they bob.
            return package ? package->sprite(name) : art::hostFaces()[5];
        };
        for (const engine::Handle<Node>& host : {large, small})
            if (host) host->get<engine::Animator>()->setController(hostMotion(picture));
        // The movie's backdrop and animation are set in both cases, so their functions must accept
        // a null package.
        if (backdrop) movie::dress(*backdrop, package);
        if (!talkMovie) return;
        talkMovie->get<engine::Animator>()->setController(movie::animation(package));
    };
}

}  // namespace Rux2App::MachiCon
