// The offline connector's party: a room of computer-run characters with one partner who may marry the player, and a
// pairing fixed in advance.
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "net/connect_manager_driver.h"
#include "net/offline_fixtures.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// Seats a computer-run user with its first character, index 0. The sex is given apart from the
// user, so it has to match the one the user was made with.
PartyMember seat(UserPtr user, int sex) {
    return PartyMember(std::move(user), 0, sex, true, "0");
}

}  // namespace

Routine<> ConnectManagerDriver::GetRoomInfo(Events::CallPtr call) {
    co_await nextFrame();
    const int index = call->parameter()[0].as<int>();
    Player& player = me();
    const NuvCharaPtr chara = player.GetCharaAt(index);
    // An index without a character stops the request before a room is built. The fault has the
    // same code and text as in ConnectManager::GetRoomInfo, so a caller sees the same error from
    // both connectors.
    if (!chara) throw SystemFault::text("94000", "GetRoomInfo param error");
    const int sex = chara->sex;

    PartyData party;
    // The order of the seats carries meaning: 0 to 3 are sex 0 with the characters 16 to 19, and 4
    // to 7 are sex 1 with the characters 20 to 23. The choice of the player's and the partner's
    // seat below rests on this split.
    for (int slot = 0; slot < 4; ++slot)
        party.members.push_back(seat(offline::user(slot + 1, 0, 16 + slot, UserKind::NPC), 0));
    for (int slot = 4; slot < 8; ++slot)
        party.members.push_back(seat(offline::user(slot + 1, 1, 16 + slot, UserKind::NPC), 1));
    // The player takes the first seat of their own half and the partner the last seat of the
    // other: 0 and 7 for sex 0, otherwise 4 and 3. ConnectManager::checkentry places its guest at
    // 7 or 3 too.
    const int mine = sex == 0 ? 0 : 4;
    const int partner = sex == 0 ? 7 : 3;
    // Both assignments replace members made above, so they must come after the loops have filled
    // all eight seats.
    party.members[std::size_t(mine)] = PartyMember(ManagerObject::player, index, sex, true, "0");
    party.members[std::size_t(partner)] =
        sex == 0 ? seat(offline::user(7, 1, 54, UserKind::NPC), 1) : seat(offline::user(2, 0, 53, UserKind::NPC), 0);
    party.roomId = 1;
    party.coraboFlag = true;
    party.coraboCharaIndex = partner;
    party.playerIndex = mine;
    call->answer(true, std::move(party));
}

Routine<> ConnectManagerDriver::GetRoomResult(Events::CallPtr call) {
    co_await nextFrame();
    const Values& parameter = call->parameter();
    PartyResultData result;
    // The party scene sends its room and its answers; older callers sent the room id and the members apart.
    if (const auto* party = parameter[0].tryAs<PartyData>()) {
        result.roomId = party->roomId;
        result.members = party->members;
    } else if (parameter[0].is<int>() && parameter[2].is<std::vector<PartyMember>>()) {
        result.roomId = parameter[0].as<int>();
        result.members = parameter[2].as<std::vector<PartyMember>>();
    } else {
        Log::warning("GetRoomResult: parameters of an unknown form: {}", parameter.toString());
        co_return call->answer(false, "failed parameter. format:[PartyData,AskData[]].");
    }
    // A player without a first character counts as male. GetRoomInfo goes by the character that
    // was chosen, while this goes by the first one.
    const bool male = !me().chara1 || me().chara1->sex == 0;
    // These pairings are written by hand for the seats of GetRoomInfo. The first male row holds 0
    // and 7, the seats of a male player and the partner; the first female row holds 4, the seat of
    // a female player. Moving seats there means changing these rows too.
    result.ansList = male ? std::vector<PartyResultData::AnsData>{{0, 7, {2}, 0}, {1, 4, {3}, 3}}
                          : std::vector<PartyResultData::AnsData>{{0, 4, {1}, 1}, {2, 6, {3}, 2}};
    call->answer(true, std::move(result));
}

}  // namespace Rux2App::Lib::Net
