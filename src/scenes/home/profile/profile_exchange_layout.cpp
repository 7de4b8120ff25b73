#include "scenes/home/profile/profile_exchange_layout.h"

#include "engine/anim/animator.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "frame/view/theme/kit.h"
#include "scenes/home/marriage/show.h"
#include "scenes/home/profile/profile_cards.h"
#include "scenes/home/profile/profile_exchange.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Profile {

using namespace engine;
using namespace theme;
using Marriage::picture;

namespace {

constexpr float kWalkEnd = 2.4f, kLength = 6.2f;

/// The two walk in from either side, meet in the middle and cheer; a heart rises between them and the banner tells
/// what was done. The clip calls the event hook at each turn of the story.
AnimationClip meeting() {
    AnimationClip clip;
    clip.length = kLength;
    clip.key("Left", Channel::Position, {{0, {-1150, -170, 0, 0}}, {kWalkEnd, {-330, -170, 0, 0}}});
    clip.key("Right", Channel::Position, {{0, {1150, -170, 0, 0}}, {kWalkEnd, {330, -170, 0, 0}}});
    clip.key("Heart", Channel::Scale,
             {{0, {0, 0, 1, 0}}, {2.9f, {0, 0, 1, 0}}, {3.3f, {1.2f, 1.2f, 1, 0}}, {3.5f, {1, 1, 1, 0}}});
    clip.key("Heart", Channel::Position, {{2.9f, {0, -60, 0, 0}}, {4.6f, {0, 40, 0, 0}}});
    clip.active("Banner", {{0, false}, {3.0f, true}});
    clip.key("Banner", Channel::Scale,
             {{3.0f, {0.6f, 0.6f, 1, 0}}, {3.25f, {1.08f, 1.08f, 1, 0}}, {3.4f, {1, 1, 1, 0}}});
    clip.event(0.1f, "PrintEvent", "walk");
    clip.event(kWalkEnd, "PrintEvent", "stop");
    clip.event(2.9f, "PrintEvent", "glad");
    clip.event(4.6f, "PrintEvent", "idle");
    clip.event(5.8f, "PrintEvent", "end");
    return clip;
}

/// A pair's place: the first character in front, the second a little behind it.
void pair(Node& stage, const char* name, bool mirrored, Handle<Node>& first, Handle<Node>& second) {
    Node& side = group(stage, name, {mirrored ? -1150.f : 1150.f, -170});
    if (mirrored) side.setLocalScale({-1, 1, 1});
    second = Cards::charaView(side, "Second", {-170, 20}, 176).node();
    first = Cards::charaView(side, "First", {0, 0}, 176).node();
}

}  // namespace

void buildProfileExchange(Scene& scene) {
    Node& root = scene.create("Profile_exchange");
    auto& events = root.add<Lib::Events::GameEventHandler>();
    Node& canvas = theme::canvas(scene, "Canvas", 30);
    Node& cameraNode = Parts::sceneCamera(scene, canvas, 2, "CameraObj");
    dimmer(canvas, "Veil", 0.2f);
    picture(canvas, "Backdrop", "grassland", {0, 0}, {2392, 1024});

    Node& stage = group(canvas, "Stage");
    fill(stage);
    Handle<Node> ch11, ch12, ch21, ch22;
    pair(stage, "Left", true, ch11, ch12);
    pair(stage, "Right", false, ch21, ch22);
    picture(stage, "Heart", "heart", {0, -60}, {200, 183}).setLocalScale({0, 0, 1});
    Node& banner = ribbon(stage, "Banner",
                          {.at = {0, 300}, .text = "Profile saved!", .icon = "📚", .tone = Tone::Pink, .width = 900});
    banner.setActive(false);

    // The controllers find the characters once they are built, so they come last.
    auto& exchange = root.add<ProfExcBehaviour>();
    exchange.mcamera = *cameraNode.get<Camera>();
    exchange.handler = events;
    exchange.ch1_1 = ch11;
    exchange.ch1_2 = ch12;
    exchange.ch2_1 = ch21;
    exchange.ch2_2 = ch22;
    exchange.endText = banner.find("Text")->get<Text>();
    auto& controller = root.add<Profile2::EventController>();
    controller.handler = events;
    controller.ch1_1 = ch11;
    controller.ch1_2 = ch12;
    controller.ch2_1 = ch21;
    controller.ch2_2 = ch22;

    Marriage::play(stage, meeting());
    stage.get<Animator>()->onEvent("PrintEvent",
                                   [&controller](const std::string& text) { controller.PrintEvent(text); });
}

}  // namespace Rux2App::Profile
