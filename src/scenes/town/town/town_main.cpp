/*
 * Prepares the town for a visit: it requests the town's data, dresses the street from picture
 * packages, fills it with characters and then lifts the loading cover. The answer to the request
 * in receive reaches entered, which lays out the free standing places and starts the visit;
 * townspset does the long work in small steps over many frames. Packages pass through mtownupdate,
 * which hands pictures to mspset and colours to matset, and a later package overrides an earlier
 * one on the same piece. The characters' holders are kept by key in casts, whose size decides how
 * many NPCs are added, so the player, the guests and the other users have to be entered first.
 */
#include "scenes/town/town/town_main.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "frame/call_label.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/random_streams.h"
#include "frame/scene_label.h"
#include "scenes/scene_parts.h"
#include "scenes/town/town/street.h"
#include "scenes/town/town/town_effects.h"

namespace Rux2App::Town {

// The order is a contract with the packages: mspset pairs entry i of a package's picture list with
// name i here. Entry 2 dresses 学校, for example, and an empty entry 3 leaves 建物1 as it is. Sorting
// the list, or inserting a name in the middle, would put the later pictures on the wrong pieces;
// that is why "wood3 (6)" stays at the end, away from its siblings.
const std::array<const char*, 97>& spolist() {
    static const std::array<const char*, 97> names{"空",
                                                   "遠景_山",
                                                   "学校",
                                                   "建物1",
                                                   "丘3",
                                                   "遠景_建物",
                                                   "遠景_丘",
                                                   "植え込み2",
                                                   "植え込み2 (1)",
                                                   "wood4",
                                                   "wood4 (1)",
                                                   "wood4 (2)",
                                                   "wood4 (3)",
                                                   "wood4 (4)",
                                                   "wood4 (5)",
                                                   "wood4 (6)",
                                                   "wood4 (7)",
                                                   "wood4 (8)",
                                                   "wood4 (9)",
                                                   "wood4 (10)",
                                                   "wood4 (11)",
                                                   "wood4 (12)",
                                                   "wood4 (13)",
                                                   "wood4 (14)",
                                                   "wood4 (15)",
                                                   "wood3",
                                                   "wood3 (1)",
                                                   "wood3 (2)",
                                                   "wood3 (3)",
                                                   "wood3 (4)",
                                                   "wood3 (5)",
                                                   "flower",
                                                   "flower (1)",
                                                   "flower (2)",
                                                   "flower (3)",
                                                   "flower (4)",
                                                   "flower (5)",
                                                   "flower (6)",
                                                   "flower (7)",
                                                   "塔2",
                                                   "ドーム",
                                                   "通学路",
                                                   "建物13",
                                                   "建物13 (1)",
                                                   "建物13 (2)",
                                                   "建物(携帯電話)",
                                                   "ゲームセンター",
                                                   "建物3",
                                                   "女神像",
                                                   "大王居城",
                                                   "建物4",
                                                   "建物5",
                                                   "建物6",
                                                   "建物7",
                                                   "建物8",
                                                   "建物9",
                                                   "建物10",
                                                   "建物11",
                                                   "郵便局",
                                                   "本屋",
                                                   "ポスト1 (1)",
                                                   "ポスト1 (2)",
                                                   "建物12",
                                                   "ウェルカム",
                                                   "壁",
                                                   "壁 (1)",
                                                   "柵",
                                                   "柵 (1)",
                                                   "wood1",
                                                   "wood1 (1)",
                                                   "wood1 (2)",
                                                   "建物2",
                                                   "建物2 (1)",
                                                   "駅",
                                                   "plants1",
                                                   "plants3",
                                                   "plants3 (1)",
                                                   "ポスト1",
                                                   "nuvmachikon",
                                                   "カフェ",
                                                   "gamecenter",
                                                   "coraboshop",
                                                   "街灯",
                                                   "街灯 (1)",
                                                   "街灯 (2)",
                                                   "街灯 (3)",
                                                   "街灯 (4)",
                                                   "街灯 (5)",
                                                   "ベンチ",
                                                   "ベンチ (1)",
                                                   "ベンチ (2)",
                                                   "plants3 (2)",
                                                   "plants3 (3)",
                                                   "花",
                                                   "News",
                                                   "Post",
                                                   "wood3 (6)"};
    return names;
}

// Puts the component back to its state before a visit, with the cover up. The cover stays until
// townspset lifts it, and mready stays false until that routine's last step.
void TownMain::awake() {
    ttstep = 0;
    tutorialFlag = buttonflag = mready = false;
    townInfo = {};
    townBgmId = 0;
    mCallMove.reset();
    if (readycover) readycover->setActive(true);
    npcCount = 0;
}

// Each subscription is stored together with the call that undoes it, so onDisable needs no list of
// events of its own. The undo call holds the event by reference, which works because the events
// are static and outlive this component.
void TownMain::onEnable() {
    const auto listen = [this](auto& event, auto handler) {
        auto subscription = event.add(*this, handler);
        unsubscribe_.push_back([&event, subscription] { event.remove(subscription); });
    };
    listen(GameEventHandler::OnUserUpdateEvent, [] { Log::info("Town:onUserUpdate"); });
    listen(GameEventHandler::OnRemoveSceneEvent, [this](const std::string& label) { OnRemoveScene(label); });
    listen(TownEventHandler::OnCallDialogEvent,
           [this](const std::string& label, const Values& parameter) { OnCallDialog(label, parameter); });
    listen(TownEventHandler::OnDialogReturnEvent,
           [this](const std::string& label, int ret) { OnDialogReturn(label, ret); });
    listen(TownEventHandler::OnStampPutEvent, [this](const Model::StampData& stamp) { OnStampPut(stamp); });
    listen(TownEventHandler::OnStampCancelEvent, [this] { OnStampCancel(); });
    listen(TownEventHandler::OnNotifyListRemoveEvent, [this] { OnNotifyListRemove(); });
    listen(TownEventHandler::OnNotifyListAddEvent, [this] { OnNotifyListAdd(); });
}

void TownMain::onDisable() {
    // The list is emptied after the calls, so that enabling again starts a fresh set and no
    // subscription is removed twice.
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

// A parameter makes this a reset of the town, its absence a plain entry; both answers go to
// entered. An empty parameter list leaves mparam as it was, so a value from an earlier call still
// selects the reset.
void TownMain::receive(const Values& parameter) {
    Log::info("TownMain:receive");
    if (!parameter.empty()) mparam = parameter[0];
    const Handle<Node> self(node());
    // The first argument is ignored: entered judges the answer by its data alone.
    const auto handler = [this](bool, const Value& data) { entered(data); };
    if (!mparam.absent())
        Parts::send(*this, CallLabel::RESET_TOWN, {self, mparam}, handler);
    else
        Parts::send(*this, CallLabel::ENTER_TOWN, {self}, handler);
}

// The answer is a list with the cast at index 0 and the town's information at index 1. An entry of
// another type becomes a default value, so the visit then goes on with an empty cast or plain
// information. If the data is no list at all, no visit is started.
void TownMain::entered(const Value& data) {
    const auto* answer = data.tryAs<Values>();
    if (!answer) {
        Log::warning("TownMain: the town's information is missing");
        return;
    }
    std::vector<Model::TownActionData> castList = (*answer)[0].valueOr<std::vector<Model::TownActionData>>();
    townInfo = (*answer)[1].valueOr<Model::TownInfoData>();
    // One place for each of TOWN_MAX characters, spread from x = -48 in steps of 2 or 3, with a
    // random depth between -4 and 0. The division is between integers: i = 1 gives 96 / 39 = 2, so
    // x = -46, and i = 39 gives 96, so x = 48. Clearing first keeps places of an earlier visit
    // from being offered twice.
    cplist.clear();
    for (int i = 0; i < TOWN_MAX; ++i)
        cplist.push_back({float(96 * i / 39 - 48), 0, RandomStreams::town().range(-4.f, 0.f)});
    startRoutine(visit(std::move(castList)));
}

// Returns null for an unknown key and for a holder that no longer exists. It searches with find
// because indexing would add an empty entry, and the size of casts decides the number of NPCs.
TownUser* TownMain::castUser(const std::string& key) const {
    const auto found = casts.find(key);
    if (found == casts.end() || !found->second) return nullptr;
    return found->second->get<TownUser>();
}

// Draws a random place and takes it off the list, so that no other character is given it while it
// is in use. With no place left it warns and returns the origin, so the character is still
// created.
Vec3 TownMain::getfreepos() {
    if (cplist.empty()) {
        Log::warning("cplist count zero");
        return {0, 0, 0};
    }
    const int index = RandomStreams::town().range(0, int(cplist.size()) - 1);
    const Vec3 slot = cplist[std::size_t(index)];
    cplist.erase(cplist.begin() + index);
    return slot;
}

// Builds a holder from the prefab, which has to carry a TownUser, as the result is used without a
// check. The caller enters the holder in casts; this method doesn't.
Node& TownMain::createtownuser(Model::UserPtr user, const std::string& label, float rx, float rz, bool move) {
    Node& holder = TownUserPrefab(*TownUserParent, label);
    auto* town = holder.get<TownUser>();
    // Placed first: a character whose pictures are at hand starts wandering inside `init`, from where it stands.
    town->setpos(rx, rz);
    town->init(label, std::move(user), move);
    return holder;
}

Node& TownMain::createInSlot(Model::UserPtr user, const std::string& label) {
    const Vec3 slot = getfreepos();
    // The event's special guests keep their corner: the others stand 5 further out. The slot itself goes back to the
    // free list when the character leaves, so that it moves no further with each reuse.
    float x = slot.x;
    // Opens a gap around the guests, who stand at x = -21, -18 and -15. A place at -16 moves to
    // -11 and one at -19 moves to -24; exactly -18 counts as the left side and moves to -23.
    if (!townInfo.eventUserList.empty()) x += x > -18 ? 5 : -5;
    Node& holder = createtownuser(std::move(user), label, x, slot.z, true);
    // npos gets the place before the shift, with the height of the ground, while the character
    // itself stands at the shifted x.
    if (auto* town = holder.get<TownUser>()) town->npos = {slot.x, TownUser::kGround, slot.z};
    return holder;
}

// Ids count from 1, so id 1 is npcusers[0] and has the key "c1". An id outside the list is
// ignored, which lets townspset ask for more NPCs than there are. A holder already under the key
// is destroyed before the new one replaces it.
void TownMain::createnpc(int id) {
    if (id < 1 || id > int(townInfo.npcusers.size())) return;
    Node& holder = createInSlot(townInfo.npcusers[std::size_t(id - 1)], "Npc" + std::to_string(id));
    const std::string key = "c" + std::to_string(id);
    if (Node* old = casts[key].get()) old->destroy();
    casts[key] = holder;
    ++npcCount;
}

namespace {

/// Where the event's special guests stand.
Vec3 spotOf(int spot) {
    if (spot == 1) return {-21, 0, -3.25f};
    if (spot == 3) return {-15, 0, -3.25f};
    return {-18, 0, -3};
}

// Guards the cast list in townspset: a missing user, or one without a first character, is answered
// with false before IsNuvego is asked.
bool hatched(const Model::UserPtr& user) {
    return user && user->chara1 && !user->chara1->IsNuvego();
}

}  // namespace

// The steps depend on each other: street, windows, packages, player, guests, other users, NPCs,
// and only then the cover, the music and the tutorial. The cast list is taken by value because the
// routine outlives the call that starts it.
Routine<> TownMain::townspset(std::vector<Model::TownActionData> castList) {
    // Packages replace sprites on the same pieces that the street's own pictures go to, so
    // dressing waits until those are done.
    co_await until([this] { return !streetPictures || streetPictures->done(); });
    // The builder is moved out and then set to null, since a moved-from function isn't guaranteed
    // to be empty. A second run therefore finds nothing to call and doesn't build the windows
    // again.
    if (auto build = std::move(buildWindows)) {
        buildWindows = nullptr;
        build();
        co_await nextFrame();
    }
    Log::info("townInfo.seasonId={}", townInfo.seasonId);
    // Season first, then month, then events, so that an event's look wins where they dress the
    // same piece. Season 3 is read under the key "_s3". The season and the month pass false for
    // the shop, which leaves the piece "coraboshop" untouched; only event packages may change it.
    if (townInfo.seasonId > 0 && townInfo.ab_season)
        co_await mtownupdate(townInfo.ab_season, "_s" + std::to_string(townInfo.seasonId), false);
    if (townInfo.seasonTownId > 0 && townInfo.ab_month)
        co_await mtownupdate(townInfo.ab_month, "_m" + std::to_string(townInfo.seasonTownId), false);
    // eventIds and ab_eventlist run in parallel. An id below 1, an id without a package at its
    // index or a null package is skipped, and the rest still apply.
    if (townInfo.townFlag && !townInfo.eventIds.empty() && !townInfo.ab_eventlist.empty())
        for (std::size_t i = 0; i < townInfo.eventIds.size(); ++i)
            if (i < townInfo.ab_eventlist.size() && townInfo.eventIds[i] >= 1 && townInfo.ab_eventlist[i])
                co_await mtownupdate(townInfo.ab_eventlist[i], "", townInfo.shopFlag);
    // The parent is switched, not the button: townButton places the button beside an invisible
    // shield that meets taps, and hiding the button alone would leave that shield in the street.
    if (btniconlist.size() > 2 && btniconlist[2] && btniconlist[2]->parent())
        btniconlist[2]->parent()->setActive(townInfo.shopFlag);
    if (touchlist.size() > 2 && touchlist[2]) touchlist[2]->setActive(townInfo.shopFlag);

    const Model::PlayerPtr player = ManagerObject::player;
    // Without a player the key is "c0". The same key is used below to keep the player from
    // appearing a second time out of the cast list.
    const std::string playerKey = "c" + std::to_string(player ? player->id() : 0);
    if (tplayer) {
        tplayer->init(playerKey, player, true);
        casts[playerKey] = tplayer->node();
    }
    // Guests take their spot from the event, not from the free places, and are created with move
    // set to false. They still count in casts, so each one leaves room for one NPC fewer.
    for (std::size_t n = 0; n < townInfo.eventUserList.size(); ++n) {
        const Model::EventUserData& entry = townInfo.eventUserList[n];
        const std::string name = "SpecialUser" + std::to_string(n + 1);
        const Vec3 spot = spotOf(entry.spot);
        Node& holder = createtownuser(entry.user, name, spot.x, spot.z, false);
        auto* town = holder.get<TownUser>();
        town->eid = entry.eventid;
        town->ename = entry.eventtitle;
        town->rid = entry.rewardid;
        casts[name] = holder;
    }
    for (const Model::TownActionData& action : castList) {
        // The pointer form of any_cast gives null for data of another type instead of throwing, so
        // such an entry is simply skipped.
        const auto* user = std::any_cast<Model::UserPtr>(&action.data);
        if (!user || !hatched(*user) || action.castId == playerKey) continue;
        (*user)->ukind = Model::UserKind::ANOTHER;
        freeSlot(action.castId);
        casts[action.castId] = createInSlot(*user, action.castId);
        co_await nextFrame();
    }
    // Fills the town up to TOWN_MAX. With the player, 3 guests and 10 others in casts, TOWN_MAX -
    // 14 NPCs are asked for; a fuller town asks for none. The number is fixed before the loop
    // because createnpc itself makes casts grow.
    const int npcs = std::max(TOWN_MAX - int(casts.size()), 0);
    for (int id = 1; id <= npcs; ++id) {
        createnpc(id);
        co_await nextFrame();
    }
    co_await until([this] { return !tplayer || tplayer->GetReady(); });
    co_await seconds(0.5f);

    if (readycover) readycover->setActive(false);
    const int season = townInfo.seasonId;
    // A season the town has no music for plays the plain town's.
    townBgmId = season >= 0 && season < int(bgmids.size()) ? bgmids[std::size_t(season)] : bgmids[0];
    Parts::playBgm(townBgmId, true);
    co_await seconds(0.1f);

    bool timeLeft = true;
    // The routine waits for the answer here, because the tutorial step below depends on timeLeft.
    // The handler can hold that variable by reference since it lives in the suspended routine. An
    // answer that isn't a bool counts as time left, so it doesn't send the player Home.
    if (player && player->utype == Model::UserType::RUX && ManagerObject::connect) {
        co_await Parts::send(*this, CallLabel::CHECK_RUX_TIMER, {false}, [&timeLeft](bool, const Value& data) {
            timeLeft = data.valueOr<bool>(true);
            if (!timeLeft && ManagerObject::view) ManagerObject::view->change(SceneLabel::HOME, {});
        });
    }
    // Without time left the town is on its way Home: no tutorial may open over it.
    ttstep = !timeLeft ? 0 : townInfo.tutorialFlag ? 10 : 1;
    Parts::send(*this, CallLabel::READY_TOWN, {Handle<Node>(node())});
    // Set last, so that true means the characters, the windows, the music and the tutorial step
    // are all in place.
    mready = true;
}

// Applies one package: pictures, colours, button icons, effects, then the pack. Without a package,
// or without settings under the key, it warns and leaves the town as it is. The arguments are
// taken by value because they must survive the frames this routine waits.
Routine<> TownMain::mtownupdate(PackagePtr package, std::string key, bool shopFlag) {
    Log::info("mtownupdate:{},{}", package ? "package" : "none", key);
    const std::optional<TownSettings> settings = package ? TownSettings::load(*package, key) : std::nullopt;
    co_await nextFrame();
    if (!settings) {
        Log::warning("unknown asset name:townsettings{}", key);
        co_return;
    }
    Log::info("get settings:{}", settings->title);
    co_await mspset(settings->spList, package, shopFlag);
    co_await matset(*settings);
    // The icons follow the order of btniconlist: party, game, shop. A null entry keeps the icon
    // already there, and entries beyond the buttons are ignored.
    for (std::size_t i = 0; i < settings->imagelist.size() && i < btniconlist.size(); ++i)
        if (settings->imagelist[i] && btniconlist[i])
            if (auto* image = btniconlist[i]->get<Image>()) image->sprite = settings->imagelist[i];
    // Effects add up: each package's tree joins those already under root_ceffect, unlike the pack
    // below, which replaces the one before it.
    if (settings->ceffectPrefab.is_object() && root_ceffect) {
        Node* camera = cb ? &cb->node() : nullptr;
        buildSceneryTree(*root_ceffect, settings->ceffectPrefab, package.get(), camera);
        co_await nextFrame();
    }
    if (settings->pack.is_object() && root_pack) {
        Node* camera = cb ? &cb->node() : nullptr;
        Node& pack = buildSceneryTree(*root_pack, settings->pack, package.get(), camera);
        // The new pack stays hidden while the older ones are removed from the front, and is shown
        // once it is the first child. With children A, B and the new one, A goes, then B, and the
        // comparison with pack ends the loop before it could destroy the new one.
        pack.setActive(false);
        co_await nextFrame();
        while (root_pack->childCount() > 1 && &root_pack->child(0) != &pack) {
            root_pack->child(0).destroy();
            co_await nextFrame();
            co_await nextFrame();
        }
        pack.setActive(true);
    }
}

Node* TownMain::streetPiece(const std::string& name) {
    // The pieces are named in the street's file and in the settings that dress it, so they are looked up by name.
    Node* piece = street ? street->findChild(name) : nullptr;
    if (!piece) Log::warning("not found object name = {}", name);
    return piece;
}

// Null covers both a piece that isn't in the street and one without a renderer, so callers need a
// single check.
SpriteRenderer* TownMain::pieceRenderer(const std::string& name) {
    Node* piece = streetPiece(name);
    return piece ? piece->get<SpriteRenderer>() : nullptr;
}

Routine<> TownMain::mspset(std::vector<std::string> spList, PackagePtr package, bool shopFlag) {
    const auto& names = spolist();
    for (std::size_t i = 0; i < spList.size() && i < names.size(); ++i) {
        // The name is made a string for the comparison, as comparing two character pointers would
        // compare addresses.
        if (spList[i].empty() || (std::string(names[i]) == "coraboshop" && !shopFlag)) continue;
        SpriteRenderer* renderer = pieceRenderer(names[i]);
        // Each picture is decoded only as it goes up: the street's own are still held until then.
        SpritePtr picture = renderer ? townSprite(spList[i], package.get()) : nullptr;
        if (!picture) continue;
        renderer->sprite = std::move(picture);
        co_await nextFrame();
    }
}

// A colour that the settings don't give leaves those pieces with their present tint. The pieces
// are numbered from 0, so the field's two are "field (0)" and "field (1)"; a missing one is
// skipped without waiting.
Routine<> TownMain::matset(TownSettings settings) {
    // This lambda is itself a routine and reads its captured this after each wait, so it has to
    // outlive its calls. It does, because matset holds it as a local and awaits each call before
    // ending.
    const auto tint = [this](const char* stem, int count, Color color) -> Routine<> {
        for (int i = 0; i < count; ++i) {
            Node* mesh = streetPiece(std::string(stem) + " (" + std::to_string(i) + ")");
            if (!mesh) continue;
            co_await nextFrame();
            if (auto* renderer = mesh->get<SpriteRenderer>()) renderer->color = color;
            co_await nextFrame();
        }
    };
    if (settings.mat_grass) co_await tint("grass", 3, *settings.mat_grass);
    if (settings.mat_field) co_await tint("field", 2, *settings.mat_field);
}

// Here each picture comes with the name of its piece, where mspset goes by position in the fixed
// list. Pairs stop at the shorter list, and an empty name is skipped before the search, so it
// causes no warning.
Routine<> TownMain::mevset(std::vector<std::string> names, std::vector<SpritePtr> sprites) {
    for (std::size_t i = 0; i < names.size() && i < sprites.size(); ++i) {
        if (names[i].empty() || !sprites[i]) continue;
        SpriteRenderer* renderer = pieceRenderer(names[i]);
        if (!renderer) continue;
        renderer->sprite = sprites[i];
        co_await nextFrame();
    }
}

}  // namespace Rux2App::Town
