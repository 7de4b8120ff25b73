#include "net/connect_manager_driver.h"

namespace Rux2App::Lib::Net {

using namespace engine;

ConnectManagerDriver::ConnectManagerDriver() = default;

RoutineHandle ConnectManagerDriver::send(Events::CallPtr call) {
    if (const Label* routine = routineOf(call->method())) return startRoutine(guarded(call, (*routine)(call)));
    return startRoutine(geterr(call));
}

Model::ToyUserJson ConnectManagerDriver::testtujson() {
    Model::ToyUserJson record;
    record.nickname = "guest_toyuser";
    record.enabledChara1 = true;
    record.chara1.id = -1;
    record.chara1.name = "guest_toychara";
    return record;
}

Model::SaveCharaJson ConnectManagerDriver::testscjson() {
    Model::SaveCharaJson record;
    record.enabledChara1 = true;
    record.chara1.id = -1;
    record.chara1.name = "guest_chara";
    record.nickname = "guest_user";
    return record;
}

}  // namespace Rux2App::Lib::Net
