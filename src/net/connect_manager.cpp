/*
 * Binds each server command label to its routine and supplies the steps those routines are built
 * from. A routine fills a request, may add the fields of another user, and sends it through one
 * shared path that logs the reply, checks it and throws a fault on failure. The transport and view
 * pointers start out null and are set later: a missing transport is a fault, while a missing view
 * just skips the covers. The asset readers follow another rule and report missing or unreadable
 * data as an empty result.
 */
#include "net/connect_manager.h"

#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "frame/model/friend.h"

namespace Rux2App::Lib::Net {

using namespace engine;

ConnectManager::ConnectManager() {
    serve("GetInit", &ConnectManager::GetInit);
    serve("InitUser", &ConnectManager::InitUser);
    serve("CheckRuxTimer", &ConnectManager::CheckRuxTimer);
    serve("GetYzIdPass", &ConnectManager::GetYzIdPass);
    serve("GetHomeInfo", &ConnectManager::GetHomeInfo);
    serve("SaveRandomChara", &ConnectManager::SaveRandomChara);
    serve("GetProfiles", &ConnectManager::GetProfiles);
    serve("ExchangeProfile", &ConnectManager::ExchangeProfile);
    // Shares the ExchangeProfile routine, so a change to that routine affects both labels.
    serve("UpdateProfile", &ConnectManager::ExchangeProfile);
    serve("DeleteProfile", &ConnectManager::DeleteProfile);
    serve("GetFamilyTree", &ConnectManager::GetFamilyTree);
    serve("MoveProfile", &ConnectManager::MoveProfile);
    serve("EnterTown", &ConnectManager::EnterTown);
    serve("ResetTown", &ConnectManager::ResetTown);
    serve("UpdateTownInfo", &ConnectManager::UpdateTownInfo);
    serve("EndTutorial", &ConnectManager::EndTutorial);
    serve("ReadyTown", &ConnectManager::ReadyTown);
    serve("MoveTown", &ConnectManager::MoveTown);
    serve("ExitTown", &ConnectManager::ExitTown);
    serve("PutStamp", &ConnectManager::PutStamp);
    serve("SendPropose", &ConnectManager::SendPropose);
    serve("SendProposeRes", &ConnectManager::SendProposeRes);
    serve("SendLike", &ConnectManager::SendLike);
    serve("ViewTownEvent", &ConnectManager::ViewTownEvent);
    serve("ViewTownProfile", &ConnectManager::ViewTownProfile);
    serve("GetRoomInfo", &ConnectManager::GetRoomInfo);
    serve("GetRoomResult", &ConnectManager::GetRoomResult);
    serve("GetFriendInfo", &ConnectManager::GetFriendInfo);
    serve("SearchFriend", &ConnectManager::SearchFriend);
    serve("ApplyFriend", &ConnectManager::ApplyFriend);
    serve("ReplyFriend", &ConnectManager::ReplyFriend);
    serve("DeleteFriend", &ConnectManager::DeleteFriend);
    serve("GetAchieves", &ConnectManager::GetAchieves);
    serve("GetMinigameInfo", &ConnectManager::GetMinigameInfo);
    serve("GetMinigameResult", &ConnectManager::GetMinigameResult);
    serve("SearchTreasure", &ConnectManager::SearchTreasure);
    serve("BLEGetToy", &ConnectManager::BLEGetToy);
    serve("BLEGetChara", &ConnectManager::BLEGetChara);
    serve("PassIn", &ConnectManager::PassIn);
    serve("BLEReturnToy", &ConnectManager::BLEReturnToy);
    serve("ResetToy", &ConnectManager::ResetToy);
    serve("BLESendGift", &ConnectManager::BLESendGift);
    serve("BLEKekkon", &ConnectManager::BLEKekkon);
    serve("GetPresents", &ConnectManager::GetPresents);
    serve("GetShopInfo", &ConnectManager::GetShopInfo);
    serve("BuyShopItem", &ConnectManager::BuyShopItem);
    serve("GetEventReward", &ConnectManager::GetEventReward);
    serve("SetAvatar", &ConnectManager::SetAvatar);
    serve("SetBPlace", &ConnectManager::SetBPlace);
    serve("SetPapaMama", &ConnectManager::SetPapaMama);
    serve("SetSoundVolume", &ConnectManager::SetSoundVolume);
}

// The user id and login code are copied when the request is built, so one built before a new login
// still carries the old values.
SendParam ConnectManager::request(Command command) const {
    SendParam param;
    param.c = int(command);
    param.u = ManagerObject::app.userId;
    param.z = ManagerObject::app.loginCode;
    return param;
}

// Only a RUX2 user is named by its toy key; for other types the field holds the text "0".
void ConnectManager::addressUser(SendParam& param, const Model::User& user) {
    param.o = user.id();
    param.k = int(user.utype);
    param.i = user.utype == Model::UserType::RUX2 ? user.toyKey.value_or("") : "0";
}

// Both exchange forms end here and differ only in how the result is checked. The steps depend on
// each other: the answer text is a reply body only when the transport reports success, so that
// test comes before parsing.
Routine<Reply> ConnectManager::transact(SendParam param, bool byReply, ReplyLog log) {
    if (!iapi) throw SystemFault::transport(param.c, "no transport");
    const ApiAnswer answer = co_await iapi->exec(param);
    if (!answer.ok) throw SystemFault::transport(param.c, answer.text);
    Reply reply = Reply::parse(param.c, answer.text);
    // Logging comes before the result check, so a refused reply is in the log too.
    if (log == ReplyLog::DebugSink)
        ManagerObject::PutLog(loggableText(reply));
    else
        putjsonlog(reply, ManagerObject::app.debugCode);
    // The first form takes all it needs from the reply; the second reads "ResultCode" from it and
    // pairs that with the command number that was sent.
    if (byReply)
        checkResult(reply);
    else
        checkResult(param.c, reply.GetIntFJ("ResultCode"));
    co_return reply;
}

// Not a coroutine itself: it passes on transact's routine, which takes over the moved request, so
// the caller's await covers the whole exchange.
Routine<Reply> ConnectManager::exchange(SendParam param) {
    return transact(std::move(param), true);
}

Routine<Reply> ConnectManager::exchangeRecord(SendParam param) {
    return transact(std::move(param), false);
}

// Without a view service this finishes at once, so server routines can await it unconditionally.
// The same holds for hideBusy and showCover.
Routine<> ConnectManager::showBusy() {
    if (viewm) co_await viewm->viewWait(2, true);
}

Routine<> ConnectManager::hideBusy() {
    if (viewm) co_await viewm->viewWait(2, false);
}

Routine<> ConnectManager::showCover() {
    if (viewm) co_await viewm->viewWait(1, true);
}

// This is a plain function and cannot await, so the hiding runs as a routine of its own and the
// caller goes on without waiting for it.
void ConnectManager::hideBusyNow() {
    if (viewm) startRoutine(viewm->viewWait(2, false));
}

// The result is null when neither the view service nor the registry has a view, so callers must
// test it.
View::IViewer* ConnectManager::viewer() const {
    if (viewm) return viewm;
    return ManagerObject::view.get();
}

// Talks to the transport directly instead of through exchange: the body is neither parsed nor
// checked, so only a missing transport or a failed send throws.
Routine<> ConnectManager::putinfolog(int ano) {
    SendParam param = request(Command::UsageEvent);
    param.a = std::to_string(ano);
    if (!iapi) throw SystemFault::transport(param.c, "no transport");
    const ApiAnswer answer = co_await iapi->exec(param);
    if (!answer.ok) throw SystemFault::transport(param.c, answer.text);
}

// A missing sheet gives nothing silently; one that does not parse also leaves a warning. Callers
// see the same empty result.
Routine<std::optional<Entity_NpcList2>> ConnectManager::npclist() {
    const TextAssetPtr asset = co_await GetText("npc/npclist", "NpcList2");
    if (!asset) co_return std::nullopt;
    try {
        co_return Entity_NpcList2::fromJson(asset->text());
    } catch (const std::exception& error) {
        Log::warning("npc/npclist,NpcList2 unreadable: {}", error.what());
        co_return std::nullopt;
    }
}

// The id goes into both names: id 7 reads the asset CoraboInfo7 from the package coraboinfo7 in
// the INFOS folder.
Routine<std::optional<Model::CoraboInfo>> ConnectManager::coraboinfo(int id, const char* warning) {
    const std::string package = fmt::format("{}/coraboinfo{}", folder(FL_INDEX::INFOS), id);
    const TextAssetPtr asset = co_await GetText(package, fmt::format("CoraboInfo{}", id));
    if (asset) {
        try {
            co_return Model::CoraboInfo::fromJson(asset->text());
        } catch (const std::exception& error) {
            Log::warning("{}: {}", package, error.what());
        }
    }
    // Reached both when the asset is missing and when parsing failed, so unreadable settings leave
    // two warnings: the parser's message, then this one with the caller's prefix.
    Log::warning("{}{},CoraboInfo{}", warning, package, id);
    co_return std::nullopt;
}

// Ids count from 1 and rows from 0: with 20 rows, id 1 reads row 0, id 20 reads row 19, and 0 or
// 21 gives null. The test for an empty sheet list must stay first, because front() on an empty
// list is undefined.
Model::UserPtr ConnectManager::npcuser(const Entity_NpcList2& sheet, int id) {
    if (sheet.sheets.empty() || id < 1 || id > int(sheet.sheets.front().list.size())) {
        Log::warning("npcuser: the sheet has no row for {}", id);
        return nullptr;
    }
    auto user = std::make_shared<Model::User>(id);
    user->init(sheet.sheets.front().list[std::size_t(id - 1)], ManagerObject::app.lang);
    // Set after init, so that NPC is the kind that stands whatever init leaves there.
    user->ukind = Model::UserKind::NPC;
    return user;
}

}  // namespace Rux2App::Lib::Net
