// The matchmaking party: entering a room, waiting for it to fill, sending the answers and pairing off.
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "frame/manager_object.h"
#include "frame/model/format_error.h"
#include "frame/model/random_streams.h"
#include "net/connect_manager.h"
#include "net/party_pairing.h"
#include "toy/data/byte_management.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

// The server counts seats from 1 to 8, while the code uses 0 to 7. The pairing table has the same
// eight rows and columns.
constexpr int seats = 8;
// User ids in this range, both ends included, are computer-run characters whose record number is
// the id less 92000: 92016 reads "aplChara_16".
constexpr int npcFirst = 92000, npcLast = 92999;
constexpr float pollWait = 1.0f;

/// The answer of the first two consultations: user id and 1 for yes, 2 for anything else.
std::string answersText(const std::vector<AskData>& asks) {
    // For the user 5 with result 1 and the user 7 with result 0 the text is "5,1,7,2". at() throws
    // when there are fewer than two answers; further ones are ignored.
    const auto answer = [](const AskData& ask) { return fmt::format("{},{}", ask.askUid, ask.result == 1 ? 1 : 2); };
    return answer(asks.at(0)) + "," + answer(asks.at(1));
}

SystemFault badRoom(const std::string& why) {
    return SystemFault::transport(int(Command::RoomPoll), "party room unreadable: " + why);
}

/// A member must have a character to show; a twin that is missing takes the first character's place.
void keepDrawable(PartyMember& member) {
    // The member must already have its user. checkentry calls this once for each member, after
    // whichever branch has set one.
    User& user = *member.user;
    if (!user.chara1) {
        Log::warning("party: member {} came without characters, the fallback stands in", user.id());
        // The user's type chooses the kind of fallback record, so utype has to be set before this
        // runs.
        if (user.utype == UserType::RUX2)
            user.init(ConnectManagerDriver::testtujson(), ManagerObject::app.lang);
        else
            user.init(ConnectManagerDriver::testscjson(), ManagerObject::app.lang);
    }
    // Comes after the fallback, so a second character that the fallback brought still counts.
    // Index 1 without a second character becomes 0.
    if (member.index > 0 && !user.chara2) member.index = 0;
}

}  // namespace

// True means go on. False means the call has already been answered and the other work cancelled,
// so the caller must return without answering again. Any detail other than 0, 1 and 2 is thrown as
// a fault.
bool ConnectManager::partydetail(const Events::CallPtr& call, int command, int detail) {
    if (detail == 1 || detail == 2) {
        call->answer(false, detail);
        cancelAll();
        return false;
    }
    if (detail != 0) throw SystemFault::detail(command, detail);
    return true;
}

Routine<> ConnectManager::GetRoomInfo(Events::CallPtr call) {
    const Values& parameter = call->parameter();
    const int index = parameter[0].as<int>();
    const int corabo = parameter.size() > 1 ? parameter[1].as<int>() : 0;
    const int tutorial = parameter.size() > 2 ? parameter[2].as<int>() : 0;
    Player& player = me();
    const NuvCharaPtr chara = player.GetCharaAt(index);
    if (!chara) throw SystemFault::text("94000", "GetRoomInfo param error");
    // This looks at the first character even when the index chose the second, and without a first
    // character it is false. It decides only which guest is asked for; the sex sent with the
    // request is that of the chosen character.
    const bool firstMale = player.chara1 && player.chara1->sex == 0;

    int special = 0;
    if (corabo > 0) {
        if (const std::optional<CoraboInfo> event = co_await coraboinfo(corabo, "get data failed:")) {
            const std::vector<int>& guests = event->party_sp_uids;
            // In npcMode 1 the guest depends on the first character's sex: entry 1 for a male,
            // entry 0 otherwise. In the other modes it is drawn at random.
            const int pick =
                event->npcMode == 1 ? (firstMale ? 1 : 0) : RandomStreams::party().range(0, int(guests.size()) - 1);
            // The pick is checked because an event may name fewer guests than the mode expects.
            // With an empty list no pick fits, special stays 0 and the party goes on without a
            // guest.
            if (pick >= 0 && pick < int(guests.size()))
                special = guests[std::size_t(pick)];
            else
                Log::warning("GetRoomInfo: event {} names no guest at {}", corabo, pick);
        }
    } else if (tutorial > 0) {
        special = firstMale ? 54 : 55;
    }

    SendParam param = request(Command::RoomEntry);
    param.g = chara->sex;
    param.f = index;
    param.n = special;
    const Reply entry = co_await exchange(param);
    // Entry has no gentle refusal: even details 1 and 2 are thrown here, where partydetail would
    // answer the call in the later steps.
    if (const int detail = entry.detail(); detail != 0) throw SystemFault::detail(param.c, detail);
    // The achievements come with the entry reply, so they are carried along to checkentry, which
    // puts them into its answer.
    std::vector<AchieveData> achieves;
    if (isObjectFJ(entry.json(), "AchievementRewardList"))
        achieves = co_await createAchieveRewardList(entry.list("AchievementRewardList"));
    // The call passes to checkentry, which answers it once the room is full; this routine ends
    // without waiting for that. The last argument is 1 only when an event was asked for and a
    // guest was really found, so a failed pick does not announce one.
    startRoutine(guarded(call, checkentry(call, tutorial, std::move(achieves), corabo > 0 && special > 0 ? 1 : 0)));
}

Routine<> ConnectManager::checkentry(Events::CallPtr call, int tutorial, std::vector<AchieveData> achieves,
                                     int coraboId) {
    Reply room(0, {});
    for (;;) {
        // The wait comes before the first poll as well, so there is at least a second between
        // entering and the answer. The last reply is kept outside the loop because the member list
        // is read from it.
        co_await seconds(pollWait);
        room = co_await exchange(request(Command::RoomPoll));
        if (!partydetail(call, room.command(), room.detail())) co_return;
        if (room.GetIntFJ("WaitTime") < 1) break;
    }

    Player& player = me();
    PartyData party;
    party.roomId = 1;
    party.members.resize(seats);
    int playerSeat = -1;
    std::set<int> ids;
    for (const Json& entry : room.list("PartyMemberListV2")) {
        const int uid = GetIntFJ(entry, "party_uid");
        const int lang = GetIntFJ(entry, "party_user_lang");
        const int seat = GetIntFJ(entry, "party_no") - 1;
        // Seat and user are checked before anything is loaded for the member. A seat outside 1 to
        // 8, a seat given twice or a user seated twice makes the whole room unreadable.
        if (seat < 0 || seat >= seats) throw badRoom(fmt::format("seat {}", seat + 1));
        if (party.members[std::size_t(seat)].user) throw badRoom(fmt::format("seat {} twice", seat + 1));
        if (!ids.insert(uid).second) throw badRoom(fmt::format("user {} twice", uid));

        PartyMember member;
        member.ch_sex = GetIntFJ(entry, "party_gender");
        member.index = GetIntFJ(entry, "party_twins_flag");
        member.toyKey = GetTextFJ(entry, "party_toy_key");
        if (uid == player.id()) {
            // The player's seat shares the real player object, so it shows the current characters
            // and not a copy built from the reply.
            member.user = ManagerObject::player;
            member.canMarried = player.utype == UserType::RUX2;
            playerSeat = seat;
        } else if (uid >= npcFirst && uid <= npcLast) {
            const std::string name = fmt::format("aplChara_{}", uid - npcFirst);
            const TextAssetPtr bytes = co_await GetText("npc/npcbin", name);
            auto user = std::make_shared<User>(uid);
            try {
                // A missing record is thrown into the same handler as an unreadable one, so both
                // end in the fault 90410 with the record's name.
                if (!bytes) throw FormatError("missing");
                user->init(ByteManagement::GetToyUserJson(ByteView(bytes->bytes)), ManagerObject::app.lang);
            } catch (const std::exception& error) {
                Log::warning("checkentry: {}: {}", name, error.what());
                throw SystemFault::text("90410", "get data failed:npc/npcbin," + name);
            }
            user->ukind = UserKind::NPC;
            user->utype = UserType::RUX2;
            member.user = std::move(user);
            member.canMarried = true;
        } else {
            auto user = std::make_shared<User>(uid);
            user->ukind = UserKind::ANOTHER;
            // The type comes from the reply and is needed twice below: it decides whether this
            // member can marry and which fallback keepDrawable would use.
            user->utype = UserType(GetIntFJ(entry, "party_user_kind"));
            uinitchara(member.toyKey, GetTextFJ(entry, "party_chara_data"), lang, *user);
            member.canMarried = user->utype == UserType::RUX2;
            member.user = std::move(user);
        }
        keepDrawable(member);
        party.members[std::size_t(seat)] = std::move(member);
    }
    // Repeated seats were refused above, so after this check each of the eight seats has exactly
    // one member, and later code may read member.user without a test.
    for (int seat = 0; seat < seats; ++seat)
        if (!party.members[std::size_t(seat)].user) throw badRoom(fmt::format("seat {} empty", seat + 1));
    if (playerSeat < 0) throw badRoom("the player has no seat");
    party.playerIndex = playerSeat;

    const bool firstFemale = player.chara1 && player.chara1->sex != 0;
    if (tutorial > 0) {
        party.tutorialStepId = tutorial;
        // The partner's seat lies in the other half from the first character: 3 for a female, 7
        // otherwise.
        party.tutorialCharaIndex = firstFemale ? 3 : 7;
    }
    if (coraboId > 0) {
        // The guest sits across from the player's own character.
        party.coraboFlag = true;
        // The sex is read from the seat and not from the first character, so a second character of
        // the other sex gets the right side.
        party.coraboCharaIndex = party.members[std::size_t(playerSeat)].ch_sex == 0 ? 7 : 3;
    }
    party.achieves = std::move(achieves);
    call->answer(true, std::move(party));
}

Routine<> ConnectManager::GetRoomResult(Events::CallPtr call) {
    SendParam param = request(Command::RoomResult);
    param.d = answersText(call->parameter()[1].as<std::vector<AskData>>());
    const Reply reply = co_await exchangeRecord(param);
    // On false partydetail has already answered the call, so the routine just ends. Otherwise
    // checkresult waits for the counts and gives the answer.
    if (!partydetail(call, param.c, reply.detail())) co_return;
    co_await checkresult(call);
}

Routine<> ConnectManager::checkresult(Events::CallPtr call) {
    Reply counts(0, {});
    for (;;) {
        co_await seconds(pollWait);
        counts = co_await exchange(request(Command::CountPoll));
        if (!partydetail(call, counts.command(), counts.detail())) co_return;
        if (counts.GetIntFJ("WaitTime") == 0) break;
    }
    // A reference into the call's own parameters, valid while this routine holds the call.
    const PartyData& party = call->parameter()[0].as<PartyData>();
    std::vector<int> ids;
    int playerSeat = -1;
    for (const PartyMember& member : party.members) {
        // A member without a user is entered as 0 and not skipped, so the position in ids stays
        // the seat number.
        ids.push_back(member.user ? member.user->id() : 0);
        if (member.user && member.user->id() == ManagerObject::app.userId) playerSeat = int(ids.size()) - 1;
    }
    // Pads or cuts the list to eight, so the loops below can index it by seat.
    ids.resize(seats, 0);
    ManagerObject::PutLog("pmem ids:" + listput(ids));

    // A reply without the table gives a null Json here. Each row is then skipped below and all
    // counts stay 0.
    const Json& table = counts.json().contains("PartyCountList") ? counts.json()["PartyCountList"] : Json();
    // loves[i][j] is the count that seat i gave seat j. The reply is keyed by user ids as text:
    // with the user 5 in seat 0 and the user 9 in seat 3, {"5":{"9":2}} sets loves[0][3] to 2.
    // Missing entries stay 0, and a seat's count for itself is not read.
    std::vector<std::vector<int>> loves(seats, std::vector<int>(seats, 0));
    for (int i = 0; i < seats; ++i) {
        const std::string row = std::to_string(ids[std::size_t(i)]);
        if (!table.is_object() || !table.contains(row) || !table[row].is_object()) continue;
        for (int j = 0; j < seats; ++j)
            if (j != i && table[row].contains(std::to_string(ids[std::size_t(j)])))
                loves[std::size_t(i)][std::size_t(j)] = GetIntFJ(table[row], std::to_string(ids[std::size_t(j)]));
        ManagerObject::PutLog("loves:" + listput(loves[std::size_t(i)]));
    }

    PartyResultData result;
    result.roomId = party.roomId;
    result.members = party.members;
    // playerSeat is still -1 when no member has the app's user id, and it is passed on like that.
    result.ansList = pairParty(loves, playerSeat, ManagerObject::app.debugCode);
    call->answer(true, std::move(result));
}

}  // namespace Rux2App::Lib::Net
