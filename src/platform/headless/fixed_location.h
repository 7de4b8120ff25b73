#pragma once

#include "engine/ports/device.h"

namespace engine::headless {

/// A location service that a test sets: whether it is allowed, and the fix it reports once started.
class FixedLocation final : public Location {
public:
    bool enabled() const override { return enabled_; }
    void start() override { status_ = !enabled_ ? Status::Failed : fix_ ? Status::Running : Status::Initialising; }
    void stop() override { status_ = Status::Stopped; }
    Status status() const override { return status_; }
    std::optional<Fix> fix() const override { return status_ == Status::Running ? fix_ : std::nullopt; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// A started service that was still looking runs from now on.
    void setFix(std::optional<Fix> fix) {
        fix_ = fix;
        if (status_ == Status::Initialising && fix_) status_ = Status::Running;
    }

private:
    bool enabled_ = true;
    Status status_ = Status::Stopped;
    std::optional<Fix> fix_ = Fix{35.6812f, 139.7671f};
};

}  // namespace engine::headless
