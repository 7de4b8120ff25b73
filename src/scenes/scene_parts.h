#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

/// Reaching the named parts of a scene's panels, which are the contract between a controller and its layout.
namespace Rux2App::Parts {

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
engine::Node& sceneCamera(engine::Scene& scene, engine::Node& canvas, float depth);
/// Sizes the cells of a grid with a fixed number of columns to share the container's width, spacing included, each
/// `ratio` times as high as wide; the cell size, or none for any other container, which is left as it is.
std::optional<engine::Vec2> fitGridCells(engine::Node* container, float ratio);
/// Plays an interface sound through the sound service, when there is one.
void playSe(int id);

}  // namespace Rux2App::Parts
