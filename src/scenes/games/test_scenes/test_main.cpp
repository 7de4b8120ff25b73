/*
 * Drives the preview scene with made-up data. `awake` covers the screen, and `receive` starts
 * `mmstart`, which installs a fixture player, uncovers the screen and fills the views one after
 * another. After that the buttons act on the same views: they read a text field, build a new
 * record and hand it to the view, or start a routine that fetches something. Results and refusals
 * go through `report` to the log and to the label in the prizes panel. Handles are checked before
 * use, so a layout may leave some of them out.
 */
#include "scenes/games/test_scenes/test_main.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "frame/game_call.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/avatar.h"
#include "frame/model/player.h"
#include "net/fetch.h"
#include "net/resource_manager.h"
#include "scenes/scene_parts.h"
#include "toy/data/byte_management.h"

namespace Rux2App::Test {

using namespace engine;
using namespace Lib;
using namespace Lib::Model;

namespace {

// Builds a character record in the form the server data takes. The growth is derived from the id,
// and a caller wanting another has to set it afterwards, as `fixturePlayer` does. Without a name
// the field keeps its default.
CharaJson charaRecord(int id, int sex, int version, std::vector<int> parts, std::vector<int> palettes, int accessory,
                      const char* name = nullptr) {
    CharaJson json;
    json.version = version;
    json.id = id;
    json.sex = sex;
    json.grow = ByteManagement::GetCharaGrow(id);
    if (name) json.name = name;
    json.parts = std::move(parts);
    json.palettes = std::move(palettes);
    json.accesory = accessory;
    return json;
}

// Makes a new character at each call, so the two views in `mmstart` do not share one object.
NuvCharaPtr sampleChara() {
    auto chara = std::make_shared<NuvChara>(22);
    chara->init(charaRecord(22, 1, 31, {22, 22, 22, 22}, {0, 0, 0}, 63));
    return chara;
}

// Both parts take the pet's own id, so the one number typed into the field describes the whole
// pet.
NuvPetPtr petOf(int id) {
    auto pet = std::make_shared<NuvPet>(id);
    pet->init(
        PetJson{.id = id, .name = std::nullopt, .parts = std::vector<int>{id, id}, .palettes = std::vector<int>{6}});
    return pet;
}

// Replaces the global player outright. It has to run before anything reads
// `ManagerObject::player`, which `mmstart` dereferences right afterwards.
void fixturePlayer() {
    UserJson json;
    json.uname = "ぷれいやぁ";
    json.uplace = 1;
    json.utype = int(UserType::RUX2);
    json.avatar = {.sex = 1, .body = 1101, .hair = 1301, .face = 1203, .tops = 1401, .bottoms = 1508};
    json.toyuser.enabledChara1 = json.toyuser.enabledChara2 = json.toyuser.enabledPet = true;
    json.toyuser.chara1 = charaRecord(16, 0, 30, {16, 16, 16, 16}, {0, 3, 0}, 16055, "きゃら１");
    // Overrides the growth that `charaRecord` worked out from the id.
    json.toyuser.chara1.grow = 4;
    json.toyuser.chara2 = charaRecord(18, 0, 30, {18, 18, 18, 18}, {1, 1, 1}, 0, "きゃら２");
    json.toyuser.chara2.grow = 4;
    json.toyuser.pet =
        PetJson{.id = 701, .name = std::nullopt, .parts = std::vector<int>{701, 701}, .palettes = std::vector<int>{6}};
    auto player = std::make_shared<Player>(1);
    player->init(json);
    ManagerObject::player = std::move(player);
}

template <class View>
std::string placeOf(const View& view) {
    const Vec3 at = view.node().position();
    return fmt::format("({}, {}, {})", at.x, at.y, at.z);
}

/// Sends the call and waits for its answer. The listener keeps the answer itself, so a wait that is stopped leaves
/// nothing behind for it to write into.
Routine<std::pair<bool, Value>> ask(Component& owner, Events::CallPtr call) {
    // Empty until the answer arrives, so a failed call and a call still waiting can be told apart:
    // a failure is a filled pair with `ok` false.
    auto answer = std::make_shared<std::optional<std::pair<bool, Value>>>();
    // The listener is added before the call is sent, so an answer that comes at once is not
    // missed.
    call->add(owner, [answer](bool ok, const Value& data) { *answer = std::pair{ok, data}; });
    ManagerObject::connect->send(call);
    co_await until([answer] { return answer->has_value(); });
    co_return **answer;
}

}  // namespace

void TestMain::awake() {
    Log::info("Test.Awake");
    if (waitPanel) waitPanel->setActive(true);
}

void TestMain::onEnable() {
    // The returned registration is kept because `onDisable` needs it to remove this listener; each
    // enabling adds one and each disabling takes it away.
    userUpdates = Events::GameEventHandler::OnUserUpdateEvent.add(*this, [this] { onUserUpdate(); });
}

void TestMain::onDisable() {
    Events::GameEventHandler::OnUserUpdateEvent.remove(userUpdates);
}

void TestMain::onUserUpdate() {
    Log::info("Test.onUserUpdate");
}

void TestMain::Destroy() {
    Log::info("Test.Destroy");
}

void TestMain::receive(const Values& parameter) {
    Log::info("Test.receive");
    mparam = parameter;
    startRoutine(mmstart());
}

Routine<> TestMain::mmstart() {
    Log::info("Test.Start");
    if (mparam.empty()) mparam = Values{"test", 123};
    fixturePlayer();
    if (waitPanel) waitPanel->setActive(false);
    Parts::playBgm(1, true);

    // The reference is held across the waits below, so `ManagerObject::player` must not be
    // replaced until this routine has ended.
    const Player& player = *ManagerObject::player;
    if (avatar) avatar->init(*player.avatar);
    if (avatarimg) avatarimg->init(NuvAvatar(0));
    if (charaimg) {
        // Each view is awaited before its position is logged or an animation is started, so those
        // steps act on a view that has finished its `init`. The views therefore fill in order, not
        // all at once.
        co_await charaimg->init(sampleChara());
        Log::info("cbi.position={}", placeOf(*charaimg));
    }
    if (chara) {
        co_await chara->init(sampleChara());
        Log::info("cb.position={}", placeOf(*chara));
    }
    if (pet) {
        co_await pet->init(petOf(701));
        pet->gotoAndPlay("walk");
    }
    if (petimg) {
        co_await petimg->init(petOf(700));
        petimg->gotoAndPlay("glad1");
    }
    if (nuvliview) nuvliview->init(900);
    if (rewardview) rewardview->init(RewardData{.kind = RewardKind::NUVLI_PT, .point = 12349, .item = {}});

    Parts::send(*this, "GetAvatarInfo", {player.id()}, [this](bool ok, const Value& data) {
        if (!ok) return;
        const auto* info = data.tryAs<AvatarInfoData>();
        if (!info) return;
        const char* keys[] = {"1101", "2401", "1501"};
        // `keys` is indexed by the thumbnail's number, so it needs at least as many entries as
        // there are thumbs. A key missing from the answer leaves that image as it was.
        for (std::size_t i = 0; i < thumbs.size(); ++i)
            if (thumbs[i] && info->thumbs.contains(keys[i])) thumbs[i]->sprite = info->thumbs.at(keys[i]);
    });

    // Toy text: "NUVLET" in the English table, then its end.
    const Bytes sample{8, 0x4e, 8, 0x55, 8, 0x56, 8, 0x4c, 8, 0x45, 8, 0x54, 0, 0, 0, 0};
    Log::info("toy text sample={}", ByteManagement::GetNuvegoMoji(sample));
    Log::info("player name = {}", player.nickname());
    mstarted = true;
}

void TestMain::report(const std::string& line) {
    Log::info("Test:{}", line);
    if (itemlog1) itemlog1->setText(line);
}

void TestMain::changechara() {
    if (!idin1 || !chara) return;
    // Reading stops at the first entry that is not a number, so "0,16,x,16" yields two fields and
    // is refused. Numbers after the eleventh are ignored.
    std::vector<int> fields;
    for (const std::string& part : text::split(idin1->text(), ',')) {
        const std::optional<int> value = text::toInt(part);
        if (!value) break;
        fields.push_back(*value);
    }
    if (fields.size() < 11) return report("changechara: eleven numbers, joined by \",\"");
    // The second number is both the id and the first part. "0,16,16,16,16,0,3,0,0,30,0" gives sex
    // 0, id 16, parts 16, 16, 16, 16, palettes 0, 3, 0, accessory 0, version 30 and `pver` 0.
    CharaJson json = charaRecord(fields[1], fields[0], fields[9], {fields[1], fields[2], fields[3], fields[4]},
                                 {fields[5], fields[6], fields[7]}, fields[8]);
    json.pver = fields[10];
    auto made = std::make_shared<NuvChara>(1);
    made->init(json);
    chara->init(std::move(made));
}

void TestMain::changepet() {
    if (!idin3 || !pet) return;
    const std::optional<int> id = text::toInt(idin3->text());
    // Text that is not a number is refused with a hint, and the pet on show stays.
    if (!id) return report("changepet: a pet id, such as 701");
    pet->init(petOf(*id));
}

void TestMain::changeLabel(const std::string& label) {
    if (chara) chara->gotoAndPlay(label, true);
}

void TestMain::changePetLabel(const std::string& label) {
    if (pet) pet->gotoAndPlay(label, true);
}

void TestMain::playpause(int index) {
    if (!chara) return;
    if (index <= 0)
        chara->stop();
    else
        chara->play();
}

void TestMain::changeavatar() {
    playse(1);
    if (!avatar) return;
    // The one draw for `s` is used in each code, so the parts belong together. The thousands digit
    // is `s`, the hundreds digit the kind of part, and the rest the variant: with `s` 1 and each
    // variant 1 the codes are 1101, 1201, 1301, 1401 and 1501.
    const int s = Random::range(1, 2);
    avatar->change(s, s * 1000 + 100 + Random::range(1, 3), s * 1000 + 200 + Random::range(1, 2),
                   s * 1000 + 300 + Random::range(1, 4), s * 1000 + 400 + Random::range(1, 4),
                   s * 1000 + 500 + Random::range(1, 4));
}

void TestMain::playse(int id) {
    Parts::playSe(id);
}

void TestMain::playjingle(int id) {
    Parts::playJingle(id);
}

void TestMain::changeitem() {
    if (idin2) startRoutine(viewitem(idin2->text()));
}

void TestMain::loadtest() {
    startRoutine(mloattest());
}

// The code is taken by value because the routine goes on after `changeitem` has returned and its
// temporary text is gone.
Routine<> TestMain::viewitem(std::string itemcode) {
    // Counted in decoded characters, not bytes, to match the `substr` below: "nv18_as16053_1"
    // gives version "nv18" and the folder "item_en/nv18".
    if (text::decode(itemcode).size() < 4) co_return report("item: a code such as nv18_as16053_1");
    const std::string version = engine::text::encode(text::decode(itemcode).substr(0, 4));
    const auto [found, data] =
        co_await ask(*this, Events::GameCall::create("GetTextAsset", {"item_en/" + version, itemcode}));
    const TextAssetPtr file = found ? data.valueOr<TextAssetPtr>() : nullptr;
    // The data file of an item holds its name at 316 and its fields at 94; anything shorter is no item.
    constexpr std::size_t itemSize = 336;
    if (!file || file->bytes.size() < itemSize) co_return report("item " + itemcode + ": no data file");
    // Only a view into the file, so `file` has to stay alive as long as `bytes` is read. The size
    // check above covers both ranges below, which end at 114 and 324.
    const ByteView bytes = file->bytes;
    if (itemlog1)
        itemlog1->setText("add94=" + ByteManagement::listput(bytes.subspan(94, 20), 2, "-") +
                          "\nadd316=" + ByteManagement::listput(bytes.subspan(316, 8), 2, "-"));
    ItemData item{.id = 0, .code = itemcode, .version = version, .kind = 0, .title = {}, .desc = {}};
    item.title = ByteManagement::GetItemName(bytes);
    if (itemview) itemview->init(item);
}

Routine<> TestMain::mloattest() {
    // The town's packages are listed under "scenes_en"; the server has no bare "scenes" folder to fetch from.
    const std::string address = ManagerObject::abUrl + "/scenes_en/town/season1";
    // Straight from the asset server, by the connector's own way there, and past its lists, cache and object store.
    const auto* assets = dynamic_cast<const Net::ResourceManager*>(ManagerObject::connect.get());
    // Falls back to the platform's own client when the connector is not a `ResourceManager` or has
    // no asset client; the cast then gives null and is not followed.
    Http& http = assets && assets->assetHttp() ? *assets->assetHttp() : engine().platform().http;
    const HttpResponse response = co_await Net::fetch(http, {.url = address});
    PackagePtr package = response.ok() ? Package::open(asBytes(response.body)) : nullptr;
    // A failed download and a body that cannot be opened both end here; the report tells them
    // apart by `response.ok()`.
    if (!package) co_return report("package " + address + ": " + (response.ok() ? "unreadable" : response.error));
    // Read a frame later, as an asynchronous load is seen done.
    co_await nextFrame();
    const SpriteAtlasPtr atlas = package->atlas("season1");
    // The copy and the count are taken while the package is still open. The package is released
    // before the log lines, so anything else wanted from it has to be read above the `reset`.
    const auto copy = atlas ? std::make_shared<const SpriteAtlas>(*atlas) : nullptr;
    const std::size_t assetCount = package->assetNames().size();
    package.reset();
    Log::info("package={} assets={}", address, assetCount);
    Log::info("copy={}", copy ? fmt::format("{} sprites", copy->sprites.size()) : "none");
    Log::info("atlas={}", atlas ? "season1" : "none");
    report(fmt::format("package season1: {} assets", assetCount));
}

Routine<> TestMain::mcalltest() {
    co_await nextFrame();
    const auto [ok, answer] = co_await ask(*this, Events::GameCall::create("GetMinigameInfo", {1, 1, 1}));
    if (!ok) {
        Log::error("Test.mcalltest: {}", answer.toString());
        co_return report("GetMinigameInfo failed");
    }
    const auto* info = answer.tryAs<MinigameData>();
    // An answer of another type or one without a package counts as 0 assets and is still reported,
    // unlike a failed call, which ends above.
    const std::size_t assets = info && info->assetBundle ? info->assetBundle->assetNames().size() : 0;
    Log::info("Test.mcalltest: assetBundle={} assets", assets);
    report(fmt::format("GetMinigameInfo: a package of {} assets", assets));
}

}  // namespace Rux2App::Test
