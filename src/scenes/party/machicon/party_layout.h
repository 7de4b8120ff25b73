#pragma once

#include <string>

#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/view/theme/palette.h"
#include "scenes/party/machicon/party_show.h"

/// The parts every party scene is built of, wired to its show: each party lays them out on its own canvases and
/// adds its own host and extras.
namespace Rux2App::MachiCon::layout {

/// A root canvas drawn by `camera`, stacked by `sortOrder`.
engine::Node& root(engine::Scene& scene, const char* name, int sortOrder, engine::Camera& camera);
/// A picture that keeps its aspect and lets taps through.
engine::Image& picture(engine::Node& parent, std::string name, engine::SpritePtr sprite, Vec2 at, Vec2 size);
/// A canvas of its own inside another, so that the show can stack it among its siblings.
void ownCanvas(engine::Node& node, int sortOrder);
/// A plate with rounded corners; a `radius` of half the height or more makes a disc of a square.
engine::Node& plateWith(engine::Node& parent, std::string name, Vec2 at, Vec2 size,
                        engine::Color fill = theme::palette::cream, float radius = 40);

/// The floor: four tables, the eight characters with their bubbles, and the effects above them.
void floor(engine::Node& stage, PartyShow& show);
/// The curtain with `host` standing on it, the countdown under the party's `name`, the round banner, the confession
/// title and the end card.
void curtain(engine::Node& canvas, PartyShow& show, engine::SpritePtr host, const std::string& name);
/// The consultation window; `question` is set to its question's text. Returns the window.
engine::Node& consultation(engine::Node& canvas, PartyShow& show, engine::Handle<engine::Text>& question);
/// The rival's burst, the answer hearts, the last result and the wedding banner.
void confessionPanels(engine::Node& canvas, PartyShow& show);
/// The marriage question and the twins' chooser.
void dialogs(engine::Node& canvas, PartyShow& show);

}  // namespace Rux2App::MachiCon::layout
