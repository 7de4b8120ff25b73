// Keeping the server's copy of the player's characters in step with the app.
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "frame/model/prefs_utils.h"
#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// The enabled flags tell the reader which slots are filled; an empty slot keeps its default record
// and a false flag.
SaveCharaJson savedCharacters(const Player& player) {
    SaveCharaJson record;
    record.enabledChara1 = player.chara1 != nullptr;
    if (player.chara1) record.chara1 = player.chara1->toJson();
    record.enabledChara2 = player.chara2 != nullptr;
    if (player.chara2) record.chara2 = player.chara2->toJson();
    record.enabledPet = player.pet != nullptr;
    if (player.pet) record.pet = player.pet->toJson();
    record.nickname = player.nickname();
    return record;
}

}  // namespace

// Sends the characters, then reads the profile back into the player. A nonzero detail throws
// before that second request, so the profile stays unchanged. The type is only sent along:
// player.utype is not set here, so callers that want it changed do so themselves.
Routine<> ConnectManager::savecharadata(UserType type) {
    ManagerObject::PutLog(std::string("savecharadata:") + typeName(type));
    SendParam save = request(Command::SaveChara);
    save.k = int(type);
    save.d = Utils::PrefsUtils::SerializeBase64url(savedCharacters(me()));
    const Reply saved = co_await exchangeRecord(save);
    if (const int detail = saved.GetIntFJ("ResultDetail"); detail != 0) throw SystemFault::detail(save.c, detail);

    const Reply visit = co_await exchangeRecord(request(Command::VisitData));
    me().init(visit.text("UserCode"), visit.text("ProfileAddressCode"), visit.text("ProfileAvatarData"),
              {visit.GetIntFJ("LikeCount"), visit.GetIntFJ("LikeTotal"), 0});
}

Routine<> ConnectManager::resetcharadata() {
    ManagerObject::PutLog("resetcharadata");
    Player& player = me();
    // Guests and YZID users take the character reset; every other type takes the toy reset.
    if (player.utype != UserType::GEST && player.utype != UserType::YZID) {
        ManagerObject::PutLog("reset toy");
        player.resetToy();
    } else {
        ManagerObject::PutLog("reset chara");
        player.resetChara();
    }
    // Saving comes last so that the server receives the state after the reset, and utype is read
    // only then.
    co_await savecharadata(player.utype);
}

Routine<> ConnectManager::SaveRandomChara(Events::CallPtr call) {
    co_await seconds(0.1f);
    co_await showCover();
    // savecharadata reads the character from the player, so it must be stored before the save.
    me().chara1 = call->parameter()[0].as<NuvCharaPtr>();
    co_await savecharadata(UserType::GEST);
    call->answer(true);
}

}  // namespace Rux2App::Lib::Net
