#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/register.h"

namespace Rux2App {

/// A scene label and the layout that builds its scene.
struct SceneEntry {
    const char* label;
    std::function<void(engine::Scene&, const Lib::ServerSettings&)> build;
};

/// Every scene the app has, by the label that the view service loads it by.
std::span<const SceneEntry> sceneTable();

/// Makes every scene of the table loadable in the engine.
void defineScenes(engine::Scenes& table, const Lib::ServerSettings& settings);

/// Defines the scenes and opens the start-up scene, as at every launch; or, when `scene` names a developer scene,
/// that scene in its place.
void startApp(engine::Engine& engine, const Lib::ServerSettings& settings, const std::string& scene = {});

}  // namespace Rux2App
