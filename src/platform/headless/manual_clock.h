#pragma once

#include "engine/core/clock.h"

namespace engine::headless {

/// A clock that moves only when told to, so that a test runs minutes of play in a moment.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::from({2026, 4, 1, 10, 0, 0})) : now_(start) {}

    double realtime() const override { return realtime_; }
    DateTime now() const override { return now_; }
    /// Moves real time and the wall clock together.
    void advance(double seconds) {
        realtime_ += seconds;
        now_ = now_ + seconds;
    }
    /// Sets the wall clock alone, as when the user changes the phone's date.
    void setNow(DateTime now) { now_ = now; }

private:
    double realtime_ = 0;
    DateTime now_;
};

}  // namespace engine::headless
