#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "engine/ports/painter.h"

/// The stories of the six named events: what stands on each stage, where the bubbles float, and the animation of
/// the template that the stage copies. Pictures come from the event's package by the names given here.
namespace Rux2App::TownEvent {

/// An object of the stage with its picture; `path` may name a child of another actor ("Gourdelle/chara").
struct StageActor {
    std::string path;
    std::string picture;
    engine::Vec2 size;
};

/// Where a bubble floats on the stage.
struct StageBubble {
    std::string name;
    engine::Vec2 at;
    engine::Vec2 size;
    /// The side of the speaker, which its tail points to: -1 left, 1 right, 0 below the middle.
    float tail = 0;
};

/// A marker that carries its own words, for the events whose bubbles read them from the template.
struct MarkerText {
    std::string path;
    std::string text;
    engine::Align align = engine::Align::Centre;
};

/// Looks a picture of the event's package up by name; null when it is missing.
using PictureOf = std::function<engine::SpritePtr(const std::string&)>;

struct Story {
    std::vector<StageActor> actors;
    std::vector<StageBubble> bubbles;
    std::vector<MarkerText> markerTexts;
    /// Where the player's characters stand.
    engine::Vec3 charaAt{-620, -330, 0};
    /// Objects of the template that carry a picture or a colour the stage copies (not their pose alone).
    std::vector<std::string> pictureSources, colourSources;
    std::function<engine::AnimationClip(const PictureOf&)> clip;
};

/// The story of a named event; an empty one for any other name.
const Story& storyOf(const std::string& event);

}  // namespace Rux2App::TownEvent
