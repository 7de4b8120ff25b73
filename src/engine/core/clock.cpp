/*
 * Turns moments into calendar fields or text and back, and reads the system's clocks. A DateTime
 * already holds local time, so conversions go through the UTC functions gmtime_r and timegm; the
 * zone offset is added once, in SystemClock::now. Elapsed time comes from the steady clock, which
 * a change of the wall clock does not disturb.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

std::tm brokenDown(DateTime moment) {
    // Rounds down rather than toward zero, so -0.5 reads as 23:59:59 on the last day of 1969.
    const auto seconds = std::time_t(std::floor(moment.seconds));
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DateTime DateTime::from(Fields f) {
    std::tm fields{.tm_sec = f.second,
                   .tm_min = f.minute,
                   .tm_hour = f.hour,
                   .tm_mday = f.day,
                   .tm_mon = f.month - 1,
                   .tm_year = f.year - 1900};
    // timegm carries fields that are out of range: month 13 becomes January of the next year.
    return {double(timegm(&fields))};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    std::string plain(text);
    std::ranges::replace(plain, '/', '-');
    std::ranges::replace(plain, 'T', ' ');
    for (const char* pattern : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        std::tm fields{};
        const char* end = strptime(plain.c_str(), pattern, &fields);
        if (end && *end == '\0') return DateTime{double(timegm(&fields))};
    }
    return std::nullopt;
}

DateTime::Fields DateTime::fields() const {
    const std::tm f = brokenDown(*this);
    return {f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
}

std::string DateTime::format(const char* pattern) const {
    const std::tm f = brokenDown(*this);
    std::string text(128, '\0');
    // strftime returns 0 when the text and its terminator do not fit in 128 bytes, so an overlong
    // result comes back empty.
    text.resize(std::strftime(text.data(), text.size(), pattern, &f));
    return text;
}

SystemClock::SystemClock() : start_(steadySeconds()) {}

double SystemClock::realtime() const {
    return steadySeconds() - start_;
}

DateTime SystemClock::now() const {
    const double utc = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto whole = std::time_t(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // Two hours ahead of UTC this adds 7200. The fraction of the second is kept.
    return {utc + double(local.tm_gmtoff)};
}

const Clock& Time::clock() {
    static const SystemClock system;
    return clock_ ? *clock_ : system;
}

}  // namespace engine
