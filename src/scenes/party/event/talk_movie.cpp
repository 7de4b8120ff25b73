/*
 * Builds the talk movie in two halves that meet by node name: build makes the hidden screen with
 * its figures and speech bubbles, and animation makes the 14.4-second clip that moves them. The
 * clip reaches nodes by paths such as "Screen/View/Quil", so renaming or moving a node in build
 * means changing its path in animation too. Both halves read the same table of lines, one for the
 * bubbles and the other for their times. The figures start without pictures and get them from the
 * clip's sprite keys, while dress sets the stage picture.
 */
#include "scenes/party/event/talk_movie.h"

#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"
#include "scenes/party/machicon/party_layout.h"

namespace Rux2App::MachiCon::movie {
namespace {

using engine::AnimationClip;
using engine::Channel;
using engine::Node;
using namespace theme;

constexpr Vec2 screenSize{1500, 840};
constexpr float figureSide = 440;
/// Where the figures stand on the stage, their feet on its boards.
constexpr float ground = -150;
// The guest waits out of sight: centred at -1150 and 440 wide, the figure reaches to -930, while
// the view's left edge is at -738.
constexpr float hostX = 390, guestX = -330, guestFrom = -1150;
// Leaves room after the last line, which goes at 13.7, for the screen to shrink away from 13.9 on.
constexpr float length = 14.4f;

/// One line of the movie: who says it, and from when to when it shows.
struct Line {
    // Names the bubble's node and is also the last part of its path in the clip, so it must be
    // unique.
    const char* name;
    bool host;
    // In seconds of the clip. The spans must not overlap, or two bubbles would show at once; the
    // first ends at 3.1 and the second starts at 3.5.
    float from, to;
    const char* text;
};

const std::vector<Line>& lines() {
    static const std::vector<Line> all = {
        {"LineZel1", true, 0.5f, 3.1f, "みんな～ おまちかね！\nきょうの スペシャルゲストを よぶで！"},
        {"LineQuil1", false, 3.5f, 6.0f, "まいど～！ クイロやで！\nきょうは よろしゅうな！"},
        {"LineZel2", true, 6.3f, 8.7f, "なんでやねん！\nあいさつ みじかすぎやろ！"},
        {"LineQuil2", false, 8.9f, 11.1f, "ええねん ええねん！\nすてきな あいてに あえるかな～？"},
        {"LineZel3", true, 11.3f, 13.7f, "ほな いくで～！\nぬぶキュン♥パーティー スタートや！"},
    };
    return all;
}

glm::vec4 v(float x, float y, float z = 0) {
    return {x, y, z, 0};
}

}  // namespace

Screen build(Node& parent) {
    Node& movie = group(parent, "EventTalk1");
    fill(movie);
    dimmer(movie, "Dimmer", 0.45f);
    Node& screen = layout::plateWith(movie, "Screen", {0, 0}, screenSize, palette::ink, 48);
    // 12 units smaller on each side than the screen, which leaves the plate visible as a frame.
    // The mask cuts off the wider stage and the waiting guest.
    Node& view = group(screen, "View", {0, 0}, screenSize - Vec2{24, 24});
    view.add<engine::Mask>().showGraphic = true;
    view.add<engine::Image>().color = palette::lilac;
    // The stage picture is twice as wide as it is high; the screen shows its middle.
    engine::Image& stage = layout::picture(view, "Stage", nullptr, {0, 0}, {1900, 810});
    stage.preserveAspect = false;
    layout::picture(view, "Zel", nullptr, {hostX, ground}, {figureSide, figureSide});
    layout::picture(view, "Quil", nullptr, {guestFrom, ground}, {figureSide, figureSide});
    for (const Line& line : lines()) {
        // Moves each bubble 90 units from its speaker towards the middle, to 300 for the host and
        // -240 for the guest, so that its 660 units of width stay inside the view.
        const float x = line.host ? hostX - 90 : guestX + 90;
        Node& bubble = layout::plateWith(view, line.name, {x, 230}, {660, 160}, palette::cream, 60);
        label(bubble, "Text", {.size = {620, 130}, .text = line.text, .textSize = 34});
        bubble.setActive(false);
    }
    // A child of the screen, not of the view, so the mask does not cut it where it sits across the
    // top edge.
    ribbon(screen, "Title",
           {.at = {0, screenSize.y * 0.5f}, .text = "スペシャルゲスト とうじょう！", .icon = "🎤", .tone = Tone::Sun});
    movie.setActive(false);
    // Holds references, so the result is valid only as long as the nodes under parent live.
    return {movie, stage};
}

void dress(engine::Image& stage, const engine::Package* package) {
    stage.sprite = package ? package->sprite("stage") : nullptr;
}

engine::AnimatorControllerPtr animation(const engine::Package* package) {
    // Without a package every pose is null, but the keys and events remain, so the movie still
    // reaches its "end".
    const auto pose = [package](const char* name) { return package ? package->sprite(name) : nullptr; };
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Talk1";
    clip->length = length;
    // Pops in slightly too large, 1.04 at 0.3 seconds, and settles to full size by 0.45.
    clip->key("Screen", Channel::Scale,
              {{0, v(0.6f, 0.6f, 1)},
               {0.3f, v(1.04f, 1.04f, 1)},
               {0.45f, v(1, 1, 1)},
               {13.9f, v(1, 1, 1)},
               {length, v(0, 0, 1)}});

    // The guest walks in on the beat, hops for joy, takes the host's scolding, and hops again at the end.
    const std::string quil = "Screen/View/Quil", zel = "Screen/View/Zel";
    // Two equal keys in a row hold a position: the guest waits until 1.0, then covers 820 units by
    // 3.0. The push back by 40 starts at 6.3, when the host's lunge is at its furthest.
    clip->key(quil, Channel::Position,
              {{0, v(guestFrom, ground)},
               {1.0f, v(guestFrom, ground)},
               {3.0f, v(guestX, ground)},
               {3.25f, v(guestX, ground + 90)},
               {3.5f, v(guestX, ground)},
               {6.3f, v(guestX, ground)},
               {6.45f, v(guestX - 40, ground + 20)},
               {6.7f, v(guestX, ground)},
               {11.2f, v(guestX, ground)},
               {11.45f, v(guestX, ground + 80)},
               {11.7f, v(guestX, ground)}});
    // The poses change with the beats below: 3.1 is the jump, 6.3 the hit and 11.2 the win.
    clip->sprites(quil, {{0, pose("quil")},
                         {3.1f, pose("quil_hp")},
                         {6.3f, pose("quil_sa")},
                         {8.9f, pose("quil_wo")},
                         {11.2f, pose("quil_hp")}});
    clip->key(zel, Channel::Position,
              {{0, v(hostX, ground)},
               {6.0f, v(hostX, ground)},
               {6.3f, v(hostX - 150, ground + 30)},
               {6.6f, v(hostX, ground)},
               {11.2f, v(hostX, ground)},
               {11.45f, v(hostX, ground + 80)},
               {11.7f, v(hostX, ground)}});
    clip->sprites(zel, {{0, pose("zel_gd")},
                        {3.1f, pose("zel_hp")},
                        {6.0f, pose("zel_ku")},
                        {8.9f, pose("zel_sa")},
                        {11.2f, pose("zel_hp")}});
    // For LineQuil1 this gives hidden at 0, shown at 3.5 and hidden again at 6.0.
    for (const Line& line : lines())
        clip->active("Screen/View/" + std::string(line.name), {{0, false}, {line.from, true}, {line.to, false}});

    // Five footsteps, all within the walk from 1.0 to 3.0. Talk1Controller compares these texts
    // exactly, so a change here needs the same change there.
    for (const float at : {1.2f, 1.6f, 2.0f, 2.4f, 2.8f}) clip->event(at, "PrintEvent", "step");
    clip->event(3.1f, "PrintEvent", "jump");
    clip->event(6.3f, "PrintEvent", "hit");
    clip->event(11.2f, "PrintEvent", "win");
    // At 14.3, just inside the clip, while the screen is closing; the party is waiting for this
    // beat to go on.
    clip->event(length - 0.1f, "PrintEvent", "end");

    auto controller = std::make_shared<engine::AnimatorController>();
    // The layer names "Play" as its state, so the state pushed below must bear the same name.
    engine::AnimatorController::Layer layer{"Base", "Play", {}, {}};
    layer.states.push_back({"Play", clip});
    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace Rux2App::MachiCon::movie
