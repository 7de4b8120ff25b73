#include "scenes/home/marriage/sets.h"

#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "scenes/home/marriage/show.h"

namespace Rux2App::Marriage::sets {

using namespace engine;

namespace {

/// The backdrops are painted wide enough for a 21:9 screen.
constexpr Vec2 kBackdrop{1708, 732};

ClipKey at(float time, float x, float y, float z = 0) {
    return {time, {x, y, z, 0}};
}

/// A prop that drifts from `from` to `to` over the clip, as clouds and birds do.
void drift(AnimationClip& clip, const std::string& path, Vec2 from, Vec2 to) {
    clip.key(path, Channel::Position, {at(0, from.x, from.y), at(clip.length, to.x, to.y)});
}

/// A prop that rocks about its pivot, `degrees` each way, once every `period` seconds.
void rock(AnimationClip& clip, const std::string& path, float degrees, float period) {
    std::vector<ClipKey> keys;
    for (float t = 0; t <= clip.length; t += period / 2)
        keys.push_back(at(t, int(t / (period / 2)) % 2 ? -degrees : degrees, 0));
    clip.key(path, Channel::Rotation, std::move(keys));
}

/// A prop that bobs up and down by `height` once every `period` seconds.
void bob(AnimationClip& clip, const std::string& path, Vec2 where, float height, float period) {
    std::vector<ClipKey> keys;
    for (float t = 0; t <= clip.length; t += period / 2)
        keys.push_back(at(t, where.x, where.y + (int(t / (period / 2)) % 2 ? height : 0)));
    clip.key(path, Channel::Position, std::move(keys));
}

/// Several copies of a small picture rising, falling or floating across from `from` by `by`, each starting later.
/// `prefix` tells apart two showers of one picture.
void shower(Node& part, AnimationClip& clip, const std::string& art, int count, Vec2 size, float start, float every,
            float life, Vec2 from, Vec2 spread, Vec2 by, const std::string& prefix = "") {
    for (int i = 0; i < count; ++i) {
        const std::string name = prefix + art + std::to_string(i);
        // A fixed scattering: the same show on every screen.
        const float fx = float((i * 37) % 11) / 10.f - 0.5f, fy = float((i * 53) % 7) / 6.f - 0.5f;
        const Vec2 begin = from + Vec2(fx * spread.x, fy * spread.y);
        picture(part, name, art, begin, size).setActive(false);
        const float t0 = start + float(i) * every;
        clip.active(name, {{0, false}, {t0, true}, {t0 + life, false}});
        clip.key(name, Channel::Position, {at(t0, begin.x, begin.y), at(t0 + life, begin.x + by.x, begin.y + by.y)});
        rock(clip, name, 12, 1.2f + float(i % 3) * 0.3f);
    }
}

AnimationClip clipOf(float length) {
    AnimationClip clip;
    clip.length = length;
    return clip;
}

Node& backdrop(Node& part, const std::string& art) {
    return picture(part, "Backdrop", art, {0, 0}, kBackdrop);
}

/// The ceremony's stage: the places that the show gives the families (and moves for the hops and the kiss) are in
/// its units, which are this large in the set's and start here.
constexpr float kFinaleStage = 1.6f;
constexpr Vec2 kFinaleStageAt{-16, -50};

/// A figure at the ceremony, `side` units large in the set, standing with its feet at `feet` (in the set's units)
/// while its place is where the show first puts it. The figure keeps that distance from its place when the place
/// moves, so that the families can stand apart on the steps while the show hops them as one group.
Handle<Node> attend(Node& stage, std::string name, Vec2 place, Vec2 feet, float side, bool pet = false) {
    Node& slot = figureSlot(stage, std::move(name), place, side / kFinaleStage, pet);
    const Vec2 middle = (feet + Vec2(0, side / 2) - kFinaleStageAt) / kFinaleStage - place;
    if (Node* figure = slot.findChild(pet ? "PetImg" : "CharaImg")) figure->setLocalPosition({middle.x, middle.y, 0});
    return slot;
}

/// The couple walking or sitting in a set seen from further off, drawn larger than the layout's standard figure so
/// that a child still reads their faces: `woman` and `man` are where their feet stood at the standard size, and the
/// larger figures keep their feet there, a little further apart.
Couple couple(Node& stage, Vec2 woman, Vec2 man) {
    constexpr float kStroll = 200;
    const float raise = (kStroll - kFigure) / 2, spread = (kStroll - kFigure) / 2;
    Couple couple;
    couple.woman = figureSlot(stage, "womanChara", {woman.x - spread, woman.y + raise}, kStroll);
    couple.man = figureSlot(stage, "manChara", {man.x + spread, man.y + raise}, kStroll);
    return couple;
}

/// A set where the couple walks on a strip of its own, which the show slides along.
Set walk(Node& part, Vec2 woman, Vec2 man) {
    Node& strip = part.addChild("Chara");
    Set built{part, couple(strip, woman, man)};
    built.couple.strip = strip;
    return built;
}

}  // namespace

Grassland grassland(Node& show) {
    Node& part = set(show, "EventStart");
    Grassland grassland;
    grassland.part = part;
    AnimationClip clip = clipOf(21);
    backdrop(part, "grassland");
    picture(part, "cloud", "cloud", {-520, 250}, {260, 120});
    picture(part, "cloud2", "cloud", {300, 290}, {200, 92});
    drift(clip, "cloud", {-520, 250}, {-300, 250});
    drift(clip, "cloud2", {300, 290}, {480, 290});
    picture(part, "butterfly", "butterfly", {-420, -60}, {70, 60});
    clip.key("butterfly", Channel::Position,
             {at(0, -420, -60), at(5, -250, 40), at(10, -330, 120), at(15, -180, 60), at(21, -260, 150)});
    rock(clip, "butterfly", 15, 0.6f);
    // The couple walks in from beyond the edges, drawn large, and meets in the middle of the meadow.
    Node& stage = part.addChild("bg1");
    stage.setLocalScale({1.4f, 1.4f, 1});
    stage.setLocalPosition({0, -168, 0});
    grassland.couple.woman = figureSlot(stage, "womanChara", {-650, 50});
    grassland.couple.man = figureSlot(stage, "manChara", {650, 50});
    // Where the hearts rise from: just above the couple's heads, where they meet.
    Node& kiss = stage.addChild("kiss");
    kiss.setLocalPosition({0, 130, 0});
    Node& heart = picture(kiss, "heartPG", "heart", {3, -15}, {700, 640});
    heart.setActive(false);
    grassland.heart = heart;
    shower(part, clip, "sparkle", 6, {48, 48}, 10.5f, 1.6f, 2.4f, {0, 170}, {420, 80}, {0, 140});
    play(part, std::move(clip));
    return grassland;
}

Set town(Node& show) {
    Node& part = set(show, "EventTown");
    AnimationClip clip = clipOf(8);
    backdrop(part, "town");
    picture(part, "cloud", "cloud", {-300, 280}, {220, 100});
    drift(clip, "cloud", {-300, 280}, {-180, 280});
    picture(part, "bird", "bird", {500, 220}, {70, 46});
    drift(clip, "bird", {560, 200}, {-560, 260});
    rock(clip, "bird", 10, 0.4f);
    shower(part, clip, "balloon", 3, {70, 110}, 0.5f, 2.2f, 5.5f, {420, -200}, {300, 60}, {-60, 620});
    Set built = walk(part, {-20, -185}, {100, -185});
    play(part, std::move(clip));
    return built;
}

Set park(Node& show) {
    Node& part = set(show, "EventPark");
    AnimationClip clip = clipOf(8);
    backdrop(part, "park");
    picture(part, "wheel", "wheel", {-330, 90}, {440, 440});
    clip.key("wheel", Channel::Rotation, {at(0, 0, 0), at(8, -40, 0)});
    picture(part, "wheelstand", "wheelstand", {-330, -40}, {300, 300});
    shower(part, clip, "balloon", 4, {70, 110}, 0.2f, 1.8f, 5.5f, {300, -220}, {400, 60}, {40, 620});
    shower(part, clip, "confetti", 8, {36, 36}, 0, 0.9f, 3.5f, {0, 380}, {1200, 40}, {-40, -520});
    Set built = walk(part, {60, -190}, {180, -190});
    play(part, std::move(clip));
    return built;
}

Set beach(Node& show) {
    Node& part = set(show, "EventBeach");
    AnimationClip clip = clipOf(8);
    backdrop(part, "beach");
    picture(part, "boat", "boat", {-380, 10}, {170, 150});
    bob(clip, "boat", {-380, 10}, 10, 2);
    rock(clip, "boat", 4, 2);
    picture(part, "gull", "bird", {-600, 220}, {60, 40});
    drift(clip, "gull", {-600, 220}, {500, 180});
    picture(part, "wave", "wave", {0, -110}, {1708, 90});
    bob(clip, "wave", {0, -110}, 14, 2.6f);
    Set built = walk(part, {80, -210}, {200, -210});
    picture(part, "foam", "foam", {0, -330}, {1708, 90});
    bob(clip, "foam", {0, -330}, 18, 2.6f);
    play(part, std::move(clip));
    return built;
}

Set garden(Node& show) {
    Node& part = set(show, "EventGarden");
    AnimationClip clip = clipOf(7);
    backdrop(part, "garden");
    picture(part, "butterfly", "butterfly", {380, 40}, {64, 56});
    clip.key("butterfly", Channel::Position, {at(0, 380, 40), at(3.5f, 260, 140), at(7, 420, 90)});
    rock(clip, "butterfly", 15, 0.6f);
    Node& stage = part.addChild("bg1");
    const Set built{part, couple(stage, {-62, -90}, {62, -90})};
    shower(part, clip, "petal", 10, {34, 30}, 0, 0.6f, 4, {0, 400}, {1300, 40}, {-120, -640});
    play(part, std::move(clip));
    return built;
}

Finale finale(Node& show) {
    Node& part = set(show, "EventFinale");
    Finale finale;
    finale.part = part;
    AnimationClip clip = clipOf(17);
    backdrop(part, "chapel");
    picture(part, "bellL", "bell", {-200, 92}, {64, 72});
    picture(part, "bellR", "bell", {200, 92}, {64, 72});
    rock(clip, "bellL", 18, 1.2f);
    rock(clip, "bellR", 18, 1.2f);
    shower(part, clip, "petal", 14, {34, 30}, 0, 1.1f, 5, {0, 400}, {1500, 40}, {-160, -780});
    // Each family stands on the steps on its own side: the sibling beside the door, the pet a step lower and further
    // out, and the couple in front on the runner, large enough to read on a small window.
    Node& stage = part.addChild("bg");
    stage.setLocalScale({kFinaleStage, kFinaleStage, 1});
    stage.setLocalPosition({kFinaleStageAt.x, kFinaleStageAt.y, 0});
    finale.manSibling = attend(stage, "manChara2", {60, 30}, {215, -136}, 132);
    finale.womanSibling = attend(stage, "womanChara2", {-40, 30}, {-215, -136}, 132);
    finale.manPet = attend(stage, "manPet", {65, -15}, {380, -170}, 176, true);
    finale.womanPet = attend(stage, "womanPet", {-45, -15}, {-380, -170}, 176, true);
    finale.couple.man = attend(stage, "manChara", {70, -120}, {96, -352}, 220);
    finale.couple.woman = attend(stage, "womanChara", {-50, -120}, {-96, -352}, 220);
    // The families hop for joy three times; the marker carries the hop.
    finale.marker = part.addChild("omedetouPosition");
    clip.key("omedetouPosition", Channel::Position,
             {at(0, 0, 0), at(2, 0, 0), at(2.25f, 0, 36), at(2.5f, 0, 0), at(4, 0, 0), at(4.25f, 0, 36), at(4.5f, 0, 0),
              at(6, 0, 0), at(6.25f, 0, 36), at(6.5f, 0, 0), at(14.5f, 0, 0), at(14.75f, 0, 48), at(15, 0, 0)});
    // A little heart over each family at every hop.
    for (const float side : {-1.f, 1.f})
        shower(part, clip, "heart", 3, {44, 40}, 2.1f, 2, 1.4f, {side * 290, -20}, {120, 20}, {0, 150},
               side < 0 ? "cheerL" : "cheerR");
    picture(part, "banner", "banner", {0, 296}, {720, 124}).setActive(false);
    clip.active("banner", {{0, false}, {1, true}});
    clip.key("banner", Channel::Scale, {at(1, 0.2f, 0.2f, 1), at(1.4f, 1.08f, 1.08f, 1), at(1.6f, 1, 1, 1)});
    shower(part, clip, "confetti", 14, {36, 36}, 0.5f, 0.7f, 4, {0, 400}, {1300, 40}, {60, -700});
    // The kiss: one big heart pops up over the couple, and a stream of small ones rises from it.
    picture(part, "kissHeart", "heart", {0, -130}, {100, 92}).setActive(false);
    clip.active("kissHeart", {{0, false}, {13.5f, true}});
    clip.key("kissHeart", Channel::Scale,
             {at(13.5f, 0.1f, 0.1f, 1), at(13.8f, 1.25f, 1.25f, 1), at(14, 1, 1, 1), at(15.5f, 1.12f, 1.12f, 1),
              at(17, 1, 1, 1)});
    shower(part, clip, "heart", 10, {56, 52}, 13.7f, 0.3f, 3, {0, -110}, {300, 40}, {0, 480});
    play(part, std::move(clip));
    return finale;
}

}  // namespace Rux2App::Marriage::sets
