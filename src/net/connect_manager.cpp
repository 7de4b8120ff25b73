#include "net/connect_manager.h"

#include "frame/manager_object.h"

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
    serve("UpdateProfile", &ConnectManager::ExchangeProfile);
    serve("DeleteProfile", &ConnectManager::DeleteProfile);
    serve("GetFamilyTree", &ConnectManager::GetFamilyTree);
    serve("MoveProfile", &ConnectManager::MoveProfile);
}

Model::Player& ConnectManager::me() {
    if (!ManagerObject::player) throw SystemFault::text("90900", "no player");
    return *ManagerObject::player;
}

SendParam ConnectManager::request(Command command) const {
    SendParam param;
    param.c = int(command);
    param.u = ManagerObject::app.userId;
    param.z = ManagerObject::app.loginCode;
    return param;
}

Routine<Reply> ConnectManager::transact(SendParam param, bool byReply) {
    if (!iapi) throw SystemFault::transport(param.c, "no transport");
    const ApiAnswer answer = co_await iapi->exec(param);
    if (!answer.ok) throw SystemFault::transport(param.c, answer.text);
    Reply reply = Reply::parse(param.c, answer.text);
    putjsonlog(reply, ManagerObject::app.debugCode);
    if (byReply)
        checkResult(reply);
    else
        checkResult(param.c, reply.GetIntFJ("ResultCode"));
    co_return reply;
}

Routine<Reply> ConnectManager::exchange(SendParam param) {
    return transact(std::move(param), true);
}

Routine<Reply> ConnectManager::exchangeRecord(SendParam param) {
    return transact(std::move(param), false);
}

Routine<> ConnectManager::showBusy() {
    if (viewm) co_await viewm->viewWait(2, true);
}

Routine<> ConnectManager::hideBusy() {
    if (viewm) co_await viewm->viewWait(2, false);
}

Routine<> ConnectManager::showCover() {
    if (viewm) co_await viewm->viewWait(1, true);
}

void ConnectManager::hideBusyNow() {
    if (viewm) startRoutine(viewm->viewWait(2, false));
}

}  // namespace Rux2App::Lib::Net
