#include "scenes/home/propose/propose_layout.h"

#include "engine/anim/animator.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "scenes/home/marriage/show.h"
#include "scenes/home/propose/propose.h"

namespace Rux2App::Propose {

using namespace engine;
using namespace theme;
using Marriage::picture;

namespace {

/// Figures fill four part pictures of 44 pixels: crisp at every size the screen is drawn at.
constexpr float kFigure = 176;
/// How much larger the figures' group is drawn.
constexpr float kStage = 1.6f;

/// Which end of a speech balloon its tail hangs from: 140 units left or right of its middle.
enum class Tail { Left, Right };

/// A speech balloon whose tail points down towards its speaker, with its line in "text".
Propose::Balloon balloon(Node& stage, const char* name, Vec2 at, Tail tail) {
    Node& holder = picture(stage, name, tail == Tail::Left ? "speech_tail_left" : "speech_tail_right", at, {560, 250});
    Text& text = label(holder, "text", {.at = {0, 18}, .size = {480, 150}, .text = "", .textSize = 34});
    holder.setActive(false);
    return {holder, text};
}

}  // namespace

void buildPropose(Scene& scene) {
    Node& root = scene.create("Propose");
    Propose& propose = root.add<Propose>();
    propose.GEHandler = root.add<Lib::Events::GameEventHandler>();

    Node& cameraNode = scene.create("CameraObj");
    auto& camera = cameraNode.add<Camera>();
    camera.depth = 2;
    propose.CameraObj = cameraNode;

    Node& canvas = theme::canvas(scene, "Canvas", 10);
    canvas.get<Canvas>()->camera = camera;
    Node& eventRoot = group(canvas, "EventRoot", {0, 0}, {1300, 1024});
    propose.EventRoot = eventRoot;

    Node& sky = group(eventRoot, "EventSky");
    picture(sky, "Backdrop", "sky", {0, 0}, {2392, 1024});
    propose.stage.clouds = {picture(sky, "cloud", "cloud", {-500, 330}, {300, 138}),
                            picture(sky, "cloud2", "cloud", {350, 250}, {240, 110})};
    sky.setActive(false);
    propose.EventSky = sky;

    // The views the stage copies from: live, but drawn nowhere themselves.
    Node& actors = group(canvas, "Actors", {5000, 0});
    auto& hidden = actors.add<CanvasGroup>();
    hidden.alpha = 0;
    hidden.blocksRaycasts = false;
    const Lib::View::ViewLook look{.image = true, .size = kFigure, .shadow = false};
    propose.CharaNuvego[0] = Lib::View::makeCharaView(actors, "CharaR", look);
    propose.CharaNuvego[1] = Lib::View::makeCharaView(actors, "CharaL", look);

    Node& stage = group(eventRoot, "EventWait");
    // The two stand large in the front of the meadow; the places they walk to are in the group's own units.
    Node& figures = stage.addChild("nuvego");
    figures.setLocalScale({kStage, kStage, 1});
    figures.setLocalPosition({0, -190, 0});
    propose.stage.charaR = Marriage::figureSlot(figures, "charaR", {300, -50}, kFigure);
    propose.stage.charaL = Marriage::figureSlot(figures, "charaL", {-300, -50}, kFigure);
    // Each balloon's tail points down at the head of the one who speaks: the one who asks speaks where it stopped,
    // the one asked answers a refusal from where it stands and an acceptance once it has come up close.
    auto& balloons = propose.stage.balloons;
    for (const char* name : Propose::fukidashiRightTable) balloons[name] = balloon(stage, name, {300, -10}, Tail::Left);
    for (const char* name : Propose::fukidashiLeftTable) balloons[name] = balloon(stage, name, {-340, -10}, Tail::Left);
    for (const char* name : Propose::fukidashiLeft2Table)
        balloons[name] = balloon(stage, name, {-300, -10}, Tail::Right);
    Node& heart = picture(stage, "heartloder", "heart", {0, 120}, {300, 274});
    Node& heartBroken = picture(stage, "heartloder_b", "heart_broken", {0, 120}, {300, 274});
    heart.setActive(false);
    heartBroken.setActive(false);
    propose.stage.heart = heart;
    propose.stage.heartBroken = heartBroken;
    propose.stage.back =
        roundButton(stage, "Button_blue_modoru", {.at = {80, -80}, .icon = "🔙", .anchor = anchor::topLeft},
                    [&propose] { propose.ButtonModoruClick(); })
            .node();
    stage.setActive(false);
    propose.EventWait = stage;

    // A refusal: a little rain cloud drifts over the one who asked.
    Node& miss = group(eventRoot, "EventMiss", {160, -40});
    picture(miss, "rain", "raincloud", {0, 0}, {260, 200});
    AnimationClip clip;
    clip.length = 1.5f;
    clip.key("rain", Channel::Position,
             {{0, {0, 60, 0, 0}}, {0.4f, {0, 0, 0, 0}}, {0.8f, {0, 8, 0, 0}}, {1.2f, {0, 0, 0, 0}}});
    clip.key("rain", Channel::Color, {{0, {1, 1, 1, 0}}, {0.4f, {1, 1, 1, 1}}, {1.5f, {1, 1, 1, 1}}});
    Marriage::play(miss, std::move(clip));
    miss.setActive(false);
    propose.EventMiss = miss;
}

}  // namespace Rux2App::Propose
