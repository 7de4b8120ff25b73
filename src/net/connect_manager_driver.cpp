/*
 * Starts the routine that belongs to a call's label and holds the helpers and local routines that
 * the server connector builds on. The routines here send no server request: they answer from fixed
 * values or from the state in ManagerObject, which they change in place. Work on the toy list
 * first takes a turn on a shared busy flag, then changes the list and the player's link to it, and
 * saves before answering. Missing players and values that are no user end in a thrown fault, while
 * bad parameters are answered with false.
 */
#include "net/connect_manager_driver.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "frame/model/friend.h"
#include "frame/model/player.h"
#include "frame/model/prefs_utils.h"
#include "frame/model/user.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

ConnectManagerDriver::ConnectManagerDriver() {
    serve("DeleteToy", &ConnectManagerDriver::DeleteToy);
    serve("GetEventFlag", &ConnectManagerDriver::GetEventFlag);
    serve("GetUser", &ConnectManagerDriver::GetUser);
    serve("ViewTownTalk", &ConnectManagerDriver::ViewTownTalk);
    serve("SetAvatarParts", &ConnectManagerDriver::SetAvatarParts);
    serve("GetPropose", &ConnectManagerDriver::GetPropose);
    serveOffline();
}

// For code that cannot go on without a player: it throws instead of returning null. The reference
// is borrowed from ManagerObject and must not outlive the player held there.
Player& ConnectManagerDriver::me() {
    if (!ManagerObject::player) throw SystemFault::text("90900", "no player");
    return *ManagerObject::player;
}

// A value is asked for by the pointer type it was stored with, so the player and friend forms are
// tried separately. The result shares ownership of the same object; it is not a copy.
UserPtr ConnectManagerDriver::userOf(const Value& value) {
    if (const auto* user = value.tryAs<UserPtr>()) return *user;
    if (const auto* player = value.tryAs<PlayerPtr>()) return *player;
    if (const auto* friended = value.tryAs<FriendPtr>()) return *friended;
    throw SystemFault::text("90900", "not a user: " + value.toString());
}

// Without a town target the event is dropped. Handlers are called one after another before this
// returns.
void ConnectManagerDriver::toTown(const std::function<void(Events::ITownEventHandler&)>& event) const {
    if (Node* town = mTownEventTarget.get())
        for (Events::ITownEventHandler* handler : town->getAll<Events::ITownEventHandler>()) event(*handler);
}

// A label without a registered routine goes to geterr, so a handle is returned in both cases.
RoutineHandle ConnectManagerDriver::send(Events::CallPtr call) {
    if (const Label* routine = routineOf(call->method())) return startRoutine(guarded(call, (*routine)(call)));
    return startRoutine(geterr(call));
}

// The fallback for toy users whose text cannot be read. It enables the first character with id -1
// and leaves the toy key for the caller to set.
ToyUserJson ConnectManagerDriver::testtujson() {
    ToyUserJson record;
    record.nickname = "guest_toyuser";
    record.enabledChara1 = true;
    record.chara1.id = -1;
    record.chara1.name = "guest_toychara";
    return record;
}

SaveCharaJson ConnectManagerDriver::testscjson() {
    SaveCharaJson record;
    record.enabledChara1 = true;
    record.chara1.id = -1;
    record.chara1.name = "guest_chara";
    record.nickname = "guest_user";
    return record;
}

// Writes the whole list, so it must be called after the change in memory. A failed save is only
// logged, and the list in memory stays as changed.
void ConnectManagerDriver::savetoy() {
    SettingsStore& settings = engine().platform().settings;
    settings.setString("toyList", Utils::PrefsUtils::Serialize(ManagerObject::app.toys));
    if (!settings.save()) Log::warning("savetoy: the settings could not be saved");
}

// Gives 1 for a toy already stored, 0 when there is room for a new one, and 2 when the list is
// full. The search comes first, so a known toy gives 1 even on a full list.
int ConnectManagerDriver::checksametoy(const std::string& uuid) {
    const std::vector<ToyData>& toys = ManagerObject::app.toys;
    if (std::any_of(toys.begin(), toys.end(), [&](const ToyData& toy) { return toy.uuid == uuid; })) return 1;
    return int(toys.size()) < maxToys ? 0 : 2;
}

Routine<std::optional<BLE::ToyTurn>> ConnectManagerDriver::toyturn() {
    // A routine lets go just after its answer, and that answer may well start the next one: it is given the frame.
    if (mtoybusy) co_await nextFrame();
    // Just one frame is waited for; if another routine still has the turn, the result is empty and
    // the caller has to refuse.
    co_return BLE::ToyTurn::take(mtoybusy);
}

Routine<> ConnectManagerDriver::DeleteToy(Events::CallPtr call) {
    // Held as a local to the end of the routine, so the turn covers the wait, the removal and the
    // save.
    const auto turn = co_await toyturn();
    if (!turn) co_return call->answer(false, toyBusy);
    const int position = call->parameter()[0].as<int>();
    std::vector<ToyData>& toys = ManagerObject::app.toys;
    // The list may change during the wait (a second confirmation), so the toy is found again by its address.
    if (position < 0 || position >= int(toys.size())) {
        Log::warning("DeleteToy: no stored toy at {}", position);
        co_await seconds(1.0f);
        call->answer(false);
        co_return;
    }
    // Copied, not referenced: the list can change or move its elements during the wait, which
    // would leave a reference dangling.
    const NullableText uuid = toys[std::size_t(position)].uuid;
    co_await seconds(1.0f);
    const auto found = std::find_if(toys.begin(), toys.end(), [&](const ToyData& toy) { return toy.uuid == uuid; });
    if (found == toys.end()) {
        call->answer(false);
        co_return;
    }
    // Links count from 1, with 0 for no linked toy, hence the added one. It is worked out before
    // erase, which invalidates the iterator.
    const int removed = int(found - toys.begin()) + 1;
    toys.erase(found);
    // The link is a position in the list: it follows the toys that move up, and goes with the linked toy.
    if (Player* player = ManagerObject::player.get()) {
        // With three toys and link 3, deleting position 1 makes removed 2 and the link becomes 2,
        // still the same toy. Deleting position 2 makes removed 3 and clears the link. A link
        // below the removed toy stays.
        if (player->linkToyId == removed)
            player->linkToyId = 0;
        else if (player->linkToyId > removed)
            --player->linkToyId;
    }
    savetoy();
    call->answer(true);
}

Routine<> ConnectManagerDriver::GetEventFlag(Events::CallPtr call) {
    co_await nextFrame();
    call->answer(
        true,
        EventFlagData{.seasonId = 4, .seasonTownId = 1, .seasonGameId = 4, .eventIds = {5}, .miniGameIds = {1, 2, 3}});
}

// Only the id comes from the call; the type, character and avatar are fixed.
Routine<> ConnectManagerDriver::GetUser(Events::CallPtr call) {
    co_await nextFrame();
    auto user = std::make_shared<User>(call->parameter()[0].as<int>());
    user->ukind = UserKind::ANOTHER;
    user->utype = UserType::RUX2;
    user->chara1 = std::make_shared<NuvChara>(16);
    user->chara1->sex = 0;
    user->avatar = std::make_shared<NuvAvatar>(1);
    call->answer(true, UserPtr(std::move(user)));
}

Routine<> ConnectManagerDriver::ViewTownTalk(Events::CallPtr) {
    co_await nextFrame();
    if (ManagerObject::view) ManagerObject::view->add("TownTalk", {});
}

// Takes two integers, the part group and the part id, and changes the player's avatar in memory
// only.
Routine<> ConnectManagerDriver::SetAvatarParts(Events::CallPtr call) {
    co_await nextFrame();
    const Values& parameter = call->parameter();
    Player* player = ManagerObject::player.get();
    if (parameter.size() != 2 || !player) {
        call->answer(false, "failed parameter. format:[int,int].");
        co_return;
    }
    if (!player->avatar) player->avatar = std::make_shared<NuvAvatar>();
    NuvAvatar& avatar = *player->avatar;
    // init takes a complete set of parts, so the current values are copied first and one is
    // replaced; otherwise the other parts would be lost.
    AvatarJson parts{.sex = avatar.sex(),
                     .body = avatar.body(),
                     .hair = avatar.hair(),
                     .face = avatar.face(),
                     .tops = avatar.tops(),
                     .bottoms = avatar.bottoms()};
    const int part = parameter[1].as<int>();
    // The group numbers follow the order of the groups in avatarIds, counted from 1: {3, 1305}
    // sets the hair to 1305. Another number changes no part, and the sex cannot be changed here.
    switch (parameter[0].as<int>()) {
        case 1: parts.body = part; break;
        case 2: parts.face = part; break;
        case 3: parts.hair = part; break;
        case 4: parts.tops = part; break;
        case 5: parts.bottoms = part; break;
        default: break;
    }
    avatar.init(parts);
    // The answer carries the pointer to the player's own avatar, so later changes to it show
    // through that pointer too.
    call->answer(true, player->avatar);
}

// Ignores the parameters and answers true on the next frame.
Routine<> ConnectManagerDriver::GetPropose(Events::CallPtr call) {
    co_await nextFrame();
    call->answer(true, true);
}

}  // namespace Rux2App::Lib::Net
