#pragma once

#include "engine/routine/routine.h"

namespace Rux2App::Lib::Net {

/// What the connector needs of the view service's two covers: the full cover (level 1) and the small busy overlay
/// (level 2).
class BusyView {
public:
    virtual ~BusyView() = default;
    /// Shows or hides a cover after the view service's short delay.
    virtual engine::Routine<> viewWait(int level, bool flag) = 0;
    /// Lowers the busy overlay at once; used when the routines that raised it are all stopped.
    virtual void hideBusy() = 0;
};

}  // namespace Rux2App::Lib::Net
