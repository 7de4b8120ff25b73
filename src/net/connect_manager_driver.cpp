#include "net/connect_manager_driver.h"

namespace Rux2App::Lib::Net {

using namespace engine;

ConnectManagerDriver::ConnectManagerDriver() = default;

RoutineHandle ConnectManagerDriver::send(Events::CallPtr call) {
    if (const Label* routine = routineOf(call->method())) return startRoutine(guarded(call, (*routine)(call)));
    return startRoutine(geterr(call));
}

}  // namespace Rux2App::Lib::Net
