/*
 * Maps each scene label to the function that builds the scene, and registers these functions with
 * the engine. `startApp` ties it together: it defines the sorting layers, then this table and the
 * developers' table, and loads a scene last, because a label has to be defined before it can be
 * loaded.
 */
#include "app/scene_table.h"

#include "app/dev_scenes.h"
#include "engine/draw/sorting_layers.h"

#include "frame/startup/title_layout.h"
#include "scenes/games/minigame1/minigame1_layout.h"
#include "scenes/games/minigame2/minigame2_layout.h"
#include "scenes/games/pointshop/point_shop_layout.h"
#include "scenes/games/setting/setting_layout.h"
#include "scenes/home/achieve/achieve_layout.h"
#include "scenes/home/date/marriage_date_layout.h"
#include "scenes/home/discover/discover_layout.h"
#include "scenes/home/friends/friends_layout.h"
#include "scenes/home/home/home_layout.h"
#include "scenes/home/itembox/item_box_layout.h"
#include "scenes/home/marriage/marriage_layout.h"
#include "scenes/home/papamama/papa_mama_layout.h"
#include "scenes/home/profile/profile_exchange_layout.h"
#include "scenes/home/profile/profile_layout.h"
#include "scenes/home/propose/propose_layout.h"
#include "scenes/party/event/machicon_ev99_layout.h"
#include "scenes/party/machicon/machicon_layout.h"
#include "scenes/town/event/town_event_layout.h"
#include "scenes/town/gestgate/gest_gate_layout.h"
#include "scenes/town/profile/town_profile_layout.h"
#include "scenes/town/town/town_layout.h"
#include "scenes/town/tutorial/tutorial_layout.h"
#include "toy/scene/toy_link_layout.h"

namespace Rux2App {
namespace {

/// For the scenes that need nothing but their scene to build into.
template <void (*layout)(engine::Scene&)>
void plain(engine::Scene& scene, const Lib::ServerSettings&) {
    // The layout is a template argument, so each use makes an ordinary function with the two
    // parameters that `SceneEntry::build` expects.
    layout(scene);
}

// A layout that takes the server settings itself, as the title's does, is listed directly; one
// that takes just the scene goes through `plain`. The label "Title" must stay, since `startApp`
// loads it by that name.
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
    {"Minigame1", plain<MiniGame1::minigame1Layout>},
    {"Minigame2", plain<MiniGame2::minigame2Layout>},
    {"PointShop", plain<PointShop::pointShopLayout>},
    {"Friends", plain<Friends::buildFriendsScene>},
    {"ItemBox", plain<ItemBox::buildItemBoxScene>},
    {"Discover", plain<Discover::buildDiscoverScene>},
    {"PapaMama", plain<PapaMama::buildPapaMamaScene>},
    {"Setting", plain<Setting::buildSettingScene>},
    {"ToyLink", plain<ToyLink::toyLinkLayout>},
    {"MachiCon", plain<MachiCon::machiconLayout>},
    {"MachiConEv99", plain<MachiCon::machiconEv99Layout>},
    {"Profile", plain<Profile::buildProfile>},
    {"Profile_town", plain<Profile::Town::buildTownProfile>},
    {"Profile_exchange", plain<Profile::buildProfileExchange>},
    {"GestGate", plain<Town::gestGateLayout>},
    {"TownEvent_tutorial1", plain<TownEvent::tutorial1Layout>},
    {"TownEvent_tutorial2", plain<TownEvent::tutorial2Layout>},
    {"TownEvent_tutorial3", plain<TownEvent::tutorial3Layout>},
    {"TownEvent_easter", plain<TownEvent::easterLayout>},
    {"TownEvent_ev99", plain<TownEvent::ev99Layout>},
    {"TownEvent_fantasy", plain<TownEvent::fantasyLayout>},
    {"TownEvent_halloween", plain<TownEvent::halloweenLayout>},
    {"TownEvent_plumo1", plain<TownEvent::plumo1Layout>},
    {"TownEvent_plumo2", plain<TownEvent::plumo2Layout>},
};

}  // namespace

std::span<const SceneEntry> sceneTable() {
    // The span views a static array, so it stays valid while the app runs and the caller owns
    // nothing.
    return scenes;
}

// Each builder keeps its own copy of the settings, so it does not depend on the caller's object
// staying alive. A change made to that object afterwards does not reach the scenes.
void defineScenes(engine::Scenes& table, const Lib::ServerSettings& settings) {
    for (const SceneEntry& entry : sceneTable())
        table.define(entry.label, [build = entry.build, settings](engine::Scene& scene) { build(scene, settings); });
}

void startApp(engine::Engine& engine, const Lib::ServerSettings& settings, const std::string& scene) {
    // The party's couples and their effects draw in a band of their own, above the rest of the world.
    engine::SortingLayers::define({"Default", "MachiCon_end"});
    defineScenes(engine.scenes(), settings);
    // Developer scenes are defined at every launch, whatever `scene` says, and by the same pattern
    // of copied function and settings.
    for (const SceneEntry& entry : developerScenes())
        engine.scenes().define(entry.label,
                               [build = entry.build, settings](engine::Scene& made) { build(made, settings); });
    // "TownEarly" opens that scene, while "" opens "Title". So does "Home": it is in the main
    // table, but a start can be redirected to developer scenes alone.
    engine.scenes().load(isDeveloperScene(scene) ? scene : "Title");
}

}  // namespace Rux2App
