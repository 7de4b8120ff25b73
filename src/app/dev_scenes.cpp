/*
 * Holds the table of scenes that developers open by name, and answers from it which entries exist,
 * whether a name is among them and how to list them. Two adapters bring layouts of different
 * signatures to the one that `SceneEntry::build` takes.
 */
#include "app/dev_scenes.h"

#include <algorithm>

#include "scenes/games/test_scenes/test_layout.h"
#include "scenes/party/prototype/macicon_layout.h"
#include "scenes/town/early/early_town_layout.h"

namespace Rux2App {
namespace {

/// A test scene, with the console when the app runs with developer tools.
template <void (*layout)(engine::Scene&, const Title::TestServices&)>
void testScene(engine::Scene& scene, const Lib::ServerSettings& settings) {
    layout(scene, {.console = settings.developerTools});
}

/// A scene that stands alone: no services, no parameters.
template <void (*layout)(engine::Scene&)>
void standAlone(engine::Scene& scene, const Lib::ServerSettings&) {
    layout(scene);
}

// A row here is enough for a new scene: `startApp` defines it, `parseOptions` accepts its label
// and the error text lists it.
const SceneEntry scenes[] = {
    {"TestMain", testScene<Test::testMainLayout>},     {"AvatarTest", testScene<Test::avatarTestLayout>},
    {"TestB", testScene<Test::testBLayout>},           {"TownEventTest", testScene<Test::townEventTestLayout>},
    {"Macicon", standAlone<Prototype::maciconLayout>}, {"TownEarly", standAlone<EarlyTown::earlyTownLayout>},
};

}  // namespace

std::span<const SceneEntry> developerScenes() {
    return scenes;
}

bool isDeveloperScene(const std::string& name) {
    // The match is exact and case-sensitive, so "testmain" and "" are both refused.
    return std::any_of(std::begin(scenes), std::end(scenes),
                       [&](const SceneEntry& entry) { return name == entry.label; });
}

std::string developerSceneList() {
    std::string list;
    // Line breaks go between names, not after the last, since `main` ends the error text with its
    // own.
    for (const SceneEntry& entry : scenes) list += std::string(list.empty() ? "  " : "\n  ") + entry.label;
    return list;
}

}  // namespace Rux2App
