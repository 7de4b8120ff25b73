#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

/// The toolbox every scene shares: reaching the named parts of its panels (the contract between a controller and its
/// layout), showing and hiding them, its camera, its sounds and its commands to the connector.
namespace Rux2App::Parts {

/// What a command answers: success, and one result value.
using Answer = std::function<void(bool, const engine::Value&)>;

/// The part at `path` below `root`; else the path is taken from the first descendant bearing its first name, so that a
/// layout may wrap parts in frames of its own. Null when there is none.
engine::Node* part(engine::Node* root, std::string_view path);
/// Shows or hides a part; a missing part is left alone.
void setActive(engine::Node* root, std::string_view path, bool active);
/// Sets the text of a part, or of the first text inside it; a missing part is left alone.
void setText(engine::Node* root, std::string_view path, std::string text);
/// Destroys every child of `node`.
void destroyChildren(engine::Node* node);
/// Gives the scene a camera of its own at `depth`, which its canvas draws with, so that an overlay added above it at a
/// higher depth draws over all of it.
engine::Node& sceneCamera(engine::Scene& scene, engine::Node& canvas, float depth, std::string name = "Camera");
/// Sizes the cells of a grid with a fixed number of columns to share the container's width, spacing included, each
/// `ratio` times as high as wide; the cell size, or none for any other container, which is left as it is.
std::optional<engine::Vec2> fitGridCells(engine::Node* container, float ratio);
/// Plays an interface sound, a jingle or a tune through the sound service, when there is one; or stops the tune.
void playSe(int id);
void playJingle(int id);
void playBgm(int id, bool loop);
void stopBgm();
/// Shows or hides a node that may be gone already.
void setShown(const engine::Handle<engine::Node>& node, bool shown);

/// Sends a command to the connector. The answer, when one is wanted, reaches `owner` only while it lives, so that an
/// answer for a closed scene goes nowhere. The connector's handle on the command, to wait on. Without a connector
/// nothing is sent and the handle is empty, which reads as stopped: a routine waits on it for good.
engine::RoutineHandle send(const engine::Component& owner, std::string label, engine::Values parameter = {},
                           Answer answer = {});

}  // namespace Rux2App::Parts
