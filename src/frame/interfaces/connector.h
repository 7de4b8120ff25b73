#pragma once

#include "engine/routine/routine.h"
#include "frame/game_call.h"

namespace Rux2App::Lib::Net {

/// The command dispatcher: every server, asset and toy operation goes through it.
class IConnector {
public:
    virtual ~IConnector() = default;
    /// Starts the routine that serves the call's label; a routine may wait on the handle for that routine to end.
    virtual engine::RoutineHandle send(Events::CallPtr call) = 0;
};

}  // namespace Rux2App::Lib::Net
