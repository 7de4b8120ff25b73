/*
 * Sets up the shared registry for test scenes without a login. Waking starts one routine, which
 * first puts this object's view, connector and sound components into ManagerObject's slots, then
 * fills in the app constants and the player, and after that initialises the services one after
 * another. Later steps lean on earlier ones: the sheets are fetched through the connector once its
 * init is over, and the receiver is told last. A filled view slot marks the registry as taken,
 * which is how a second copy knows to go.
 */
#include "frame/startup/test_register.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/manager_object.h"
#include "frame/model/family_tree.h"
#include "frame/model/player.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "frame/view/sound_manager.h"
#include "frame/view/view_manager.h"
#include "net/connect_manager_driver.h"
#include "toy/data/chara_management.h"
#include "toy/data/color_management.h"

namespace Rux2App::Lib {

using namespace engine;
using namespace Model;

namespace {

/// Takes the component of `node` that implements the interface into the registry's slot.
template <class Interface>
void take(const Node& node, ServiceSlot<Interface>& slot) {
    // The slot wants the component beside the interface. The cast is by reference, so it would
    // throw rather than give null, but the object was found on a node and is a component. If the
    // node has no such service, the slot keeps what it held.
    if (Interface* service = node.get<Interface>()) slot.set(*service, *dynamic_cast<Component*>(service));
}

// Nothing comes back for a null package, a sheet the package lacks, or text that does not parse.
// Catching the parse error here lets the caller read its five sheets without stopping at a bad one
// and then judge them together.
template <class Sheet>
std::optional<Sheet> sheet(const PackagePtr& package, const char* name) {
    const TextAssetPtr asset = package ? package->textAsset(name) : nullptr;
    if (!asset) return std::nullopt;
    try {
        return Sheet::fromJson(asset->text());
    } catch (const std::exception& error) {
        Log::warning("TestRegister:sheet {} unreadable: {}", name, error.what());
        return std::nullopt;
    }
}

// Fixture characters share version, growth stage and palettes; the caller varies just the id,
// name, parts and accessory.
CharaJson fixtureChara(int id, const char* name, std::vector<int> parts, int accessory) {
    CharaJson chara;
    chara.version = 30;
    chara.id = id;
    chara.grow = 4;
    chara.name = name;
    chara.parts = std::move(parts);
    chara.palettes = std::vector<int>{2, 2, 2};
    chara.accesory = accessory;
    return chara;
}

// Twins are two separate objects with the same id, so changing one leaves the other alone; without
// twins the second pointer is null.
AlbumData albumEntry(int id, bool twins) {
    return {.chara1 = std::make_shared<NuvChara>(id), .chara2 = twins ? std::make_shared<NuvChara>(id) : nullptr};
}

}  // namespace

void TestRegister::awake() {
    Log::info("TestRegister:created");
    // minit fills this slot, so a filled one means an earlier object holds the registry. The early
    // return matters: going on would start a routine that overwrites the slots with components of
    // a node about to be destroyed.
    if (ManagerObject::view) {
        Log::info("TestRegister:ManagerObject instance done");
        node().destroy();
        return;
    }
    Log::info("TestRegister:ManagerObject instance new");
    startRoutine(minit());
    engine().scenes().keep(node());
}

void TestRegister::makePlayer() {
    UserJson json;
    json.uid = 0;
    json.ucode = "";
    json.utype = int(UserType::RUX2);
    json.ukind = 0;
    json.uname = "ぷれいやぁ";
    json.uplace = 1;
    json.avatar = {.sex = 1, .body = 1101, .hair = 1301, .face = 1201, .tops = 1401, .bottoms = 1508};
    ToyUserJson& toy = json.toyuser;
    toy.nickname = "といねーむ";
    toy.enabledChara1 = toy.enabledChara2 = toy.enabledPet = true;
    toy.chara1 = fixtureChara(16, "きゃら１", {16, 16, 16, 16}, 10020);
    toy.chara2 = fixtureChara(18, "きゃら２", {18, 16, 18, 18}, 0);
    toy.pet =
        PetJson{.id = 701, .name = std::nullopt, .parts = std::vector<int>{701, 702}, .palettes = std::vector<int>{6}};

    // The id is the same 10001 that minit puts into app.userId; change the two together.
    auto player = std::make_shared<Player>(10001);
    player->init(json);
    std::vector<FamilyTreePtr> trees;
    for (const auto& [gene, sex, death, marriage, twins, cid1, cid2, cid3] :
         std::initializer_list<std::tuple<int, int, bool, bool, bool, int, int, int>>{
             {1, 1, false, true, false, 16, 0, 19},
             {2, 0, false, true, true, 33, 21, 22},
             {3, 0, true, false, false, 17, 0, 0},
             {1, 0, false, false, false, 22, 0, 0},
             {2, 0, false, false, true, 1, 1, 0}}) {
        // The values go to init in the order of the bindings. The second row, for example, is gene
        // 2, sex 0, living, married, with twins, and the ids 33, 21 and 22.
        auto tree = std::make_shared<FamilyTree>();
        tree->init(gene, sex, death, marriage, twins, cid1, cid2, cid3);
        trees.push_back(std::move(tree));
    }
    player->ftrees = std::move(trees);
    player->calbums = {albumEntry(19, false), albumEntry(16, true), albumEntry(8, false), albumEntry(4, true),
                       albumEntry(1, false)};
    player->profiles = std::vector<ProfileBookData>{{901, 16}, {902, 17}, {903, 18}, {904, 19}, {905, 20}};
    ManagerObject::player = std::move(player);
}

Routine<> TestRegister::minit() {
    // The slots are filled before the first co_await, so whatever runs while this routine is
    // suspended already finds the services there.
    take(node(), ManagerObject::view);
    take(node(), ManagerObject::connect);
    take(node(), ManagerObject::sound);

    AppData& app = ManagerObject::app;
    app.debugCode = 255;
    app.version = "xx.xx.xx";
    app.build = "local";
    app.enabledSound = true;
    app.seVolume = 3;
    app.bgmVolume = 3;
    app.keycode = "";
    app.userId = 10001;
    app.enabledSearchTarget = true;
    app.enabledViewSearchFriend = true;
    app.enabledStampArea = 1;
    app.checkedHelp = 0;
    // These two marks come from the platform's settings and so last between runs, unlike the
    // constants around them. An absent entry reads as empty.
    const SettingsStore& stored = engine().platform().settings;
    app.checkedNews = stored.getString("CheckedNews", "");
    app.checkedBbs = stored.getString("CheckedBbs", "");
    app.toys = {ToyData{}};
    makePlayer();

    auto* connector = node().get<Net::ConnectManagerDriver>();
    if (auto* view = node().get<View::ViewManager>()) view->init();
    // Awaited before the reference data, because LoadAssetBundle is called on this same connector.
    if (connector) co_await connector->init();
    co_await loadReferenceData();
    Log::info("cmd inited");
    if (auto* sound = node().get<Sounds::SoundManager>()) {
        sound->init();
        Log::info("sm inited");
        co_await sound->loadAssets();
    }
    Log::info("sm loaded");
    co_await View::AvatarBehaviour::preload();
    Log::info("avatar inited");
    // Set before the receiver is called, so that a receiver which asks ready() from within receive
    // gets true.
    mready = true;
    if (receiver)
        if (auto* target = receiver->get<Events::IReceiver>()) target->receive({});
}

Routine<> TestRegister::loadReferenceData() {
    auto* connector = node().get<Net::ConnectManagerDriver>();
    if (!connector) co_return;
    // A failed load needs no test here: sheet() turns a null package into nothing, and the check
    // below catches it.
    const PackagePtr chara = co_await connector->LoadAssetBundle("chara/settings");
    const PackagePtr accessories = co_await connector->LoadAssetBundle("accessory/settings");
    const auto charaInfo = sheet<Entity_CharaInfo>(chara, "CharaInfo");
    const auto palettes = sheet<Entity_ColorPallete>(chara, "ColorPallete");
    const auto versions = sheet<ToyVerInfo>(chara, "ToyVerInfo");
    const auto lineCharas = sheet<Entity_LineCharas>(chara, "LineCharas");
    const auto accTypes = sheet<Entity_AccType2List>(accessories, "AccType2List");
    // All five sheets or none: if one is missing, neither table is initialised. minit does not
    // learn of it and carries on with the sounds and avatars, so the log line is the sign to look
    // for.
    if (!charaInfo || !palettes || !versions || !lineCharas || !accTypes) {
        Log::error("TestRegister: the reference sheets are missing; is the content built?");
        co_return;
    }
    ColorManagement::init(*palettes);
    CharaManagement::init(*charaInfo, *accTypes, *versions, *lineCharas);
}

}  // namespace Rux2App::Lib
