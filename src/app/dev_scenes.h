#pragma once

#include <span>
#include <string>

#include "app/scene_table.h"

namespace Rux2App {

/// The scenes that only developers open, with `--scene NAME`: the test scenes and the prototype party. No label of
/// the app leads to them.
std::span<const SceneEntry> developerScenes();

/// Whether `--scene` may name it.
bool isDeveloperScene(const std::string& name);

/// The names, one a line, for a developer who asked for one that does not exist.
std::string developerSceneList();

}  // namespace Rux2App
