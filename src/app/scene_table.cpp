#include "app/scene_table.h"

#include "frame/startup/title_layout.h"
#include "scenes/home/achieve/achieve_layout.h"
#include "scenes/home/date/marriage_date_layout.h"
#include "scenes/home/home/home_layout.h"
#include "scenes/home/marriage/marriage_layout.h"
#include "scenes/home/propose/propose_layout.h"
#include "scenes/town/gestgate/gest_gate_layout.h"
#include "scenes/town/town/town_layout.h"
#include "scenes/town/tutorial/tutorial_layout.h"

namespace Rux2App {
namespace {

/// For the scenes that need nothing but their scene to build into.
template <void (*layout)(engine::Scene&)>
void plain(engine::Scene& scene, const Lib::ServerSettings&) {
    layout(scene);
}

const SceneEntry scenes[] = {
    {"Title", Title::titleLayout},
    {"Home", plain<Home::homeLayout>},
    {"Achieves", plain<Achieve::achievesLayout>},
    {"Achieve2", plain<Achieve::achieve2Layout>},
    {"Achieve_Clear", plain<Achieve::achieveClearLayout>},
    {"Town", plain<Town::townLayout>},
    {"Propose", plain<Propose::buildPropose>},
    {"Marriage", plain<Marriage::buildMarriage>},
    {"MarriageDate", plain<MarriageDate::buildMarriageDate>},
    {"GestGate", plain<Town::gestGateLayout>},
    {"TownEvent_tutorial1", plain<TownEvent::tutorial1Layout>},
    {"TownEvent_tutorial2", plain<TownEvent::tutorial2Layout>},
    {"TownEvent_tutorial3", plain<TownEvent::tutorial3Layout>},
};

}  // namespace

std::span<const SceneEntry> sceneTable() {
    return scenes;
}

void defineScenes(engine::Scenes& table, const Lib::ServerSettings& settings) {
    for (const SceneEntry& entry : sceneTable())
        table.define(entry.label, [build = entry.build, settings](engine::Scene& scene) { build(scene, settings); });
}

void startApp(engine::Engine& engine, const Lib::ServerSettings& settings) {
    defineScenes(engine.scenes(), settings);
    engine.scenes().load("Title");
}

}  // namespace Rux2App
