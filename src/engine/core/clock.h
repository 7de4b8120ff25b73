#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of the local wall clock, as seconds since 1970-01-01 00:00 counted as if it were UTC.
struct DateTime {
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    double seconds = 0;

    static DateTime from(Fields fields);
    /// Reads "2026-12-26", with "-" or "/", optionally followed by a blank or "T" and "17:05" or "17:05:30".
    static std::optional<DateTime> parse(std::string_view text);
    Fields fields() const;
    /// With the codes of `strftime`.
    std::string format(const char* pattern) const;

    DateTime operator+(double later) const { return {seconds + later}; }
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

/// The port for time outside the game.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the run started; never runs backwards.
    virtual double realtime() const = 0;
    virtual DateTime now() const = 0;
};

/// The phone's clocks. Its real time counts from when it was made, which the host does as the run starts, rather than
/// from the machine's boot, so that "the first second of the run" means what it says.
class SystemClock final : public Clock {
public:
    SystemClock();
    double realtime() const override;
    DateTime now() const override;

private:
    double start_;
};

class Time {
public:
    static constexpr int framesPerSecond = 60;
    /// The length of an update, whatever the display does.
    static constexpr float delta = 1.f / framesPerSecond;

    /// Updates since the engine started.
    static std::int64_t frame() { return frame_; }
    /// Game time in seconds.
    static float time() { return float(double(frame_) / framesPerSecond); }
    static double realtime() { return clock().realtime(); }
    static DateTime now() { return clock().now(); }
    /// The engine installs its platform's clock; without one (null) the system's answers.
    static void useClock(const Clock* clock) { clock_ = clock; }

private:
    friend class Engine;
    static const Clock& clock();

    static inline std::int64_t frame_ = 0;
    static inline const Clock* clock_ = nullptr;
};

}  // namespace engine
