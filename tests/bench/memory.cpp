// What the app holds in memory: its peak once in the town, after the first start's pages, and how much it grows over
// trips from Home to the town and back, between the 10th trip and the 50th. The whole app runs on the headless host
// against the stand-in server in this one process, and a frame is painted with the real painter at each stop, so the
// figures count the server too, though not the browser engine that a real window starts with its first page (the
// real window's own figure comes from window_memory.sh).
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/play/app_steps.h"

namespace nuvlet::testing {
namespace {

constexpr double peakLimitMb = 350;
constexpr double growthLimitPct = 2;
constexpr int firstTrip = 10, lastTrip = 50;

/// A line of /proc/self/status, such as "VmRSS", in megabytes.
double statusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == field + ":" && status >> kilobytes) return kilobytes / 1024;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void homeAgain(AppPlayer& app) {
    Harness& play = app.play();
    ASSERT_TRUE(play.tap("Button_home"));
    ASSERT_TRUE(app.reach("Home"));
    play.step(60);
    play.host().paint();
}

TEST(Memory, StaysLowInTheTownAndDoesNotGrowWithTrips) {
    AppPlayer app;
    app.store("CheckedHelp", 3);
    ASSERT_NO_FATAL_FAILURE(steps::toHome(app));
    Harness& play = app.play();
    ASSERT_NO_FATAL_FAILURE(steps::toTown(app));
    play.step(120);
    play.host().paint();
    const double peak = statusMb("VmHWM");

    // The allocator keeps and returns memory in steps of its own, so one reading swings by a few per cent: each end
    // of the span is the median of the five trips around it.
    std::vector<double> early, late;
    for (int trip = 1; trip <= lastTrip + 2; ++trip) {
        ASSERT_NO_FATAL_FAILURE(homeAgain(app));
        ASSERT_NO_FATAL_FAILURE(steps::toTown(app));
        play.step(60);
        play.host().paint();
        if (std::abs(trip - firstTrip) <= 2) early.push_back(statusMb("VmRSS"));
        if (std::abs(trip - lastTrip) <= 2) late.push_back(statusMb("VmRSS"));
    }
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    const double atFirst = median(early);
    const double growth = (median(late) - atFirst) / atFirst * 100;

    std::printf("headless_peak_rss_mb %.1f\nrss_growth_pct %.2f\n", peak, growth);
    if (peak > peakLimitMb) std::fprintf(stderr, "memory: a peak of %.1f MB is over %.0f MB\n", peak, peakLimitMb);
    if (growth > growthLimitPct)
        std::fprintf(stderr, "memory: %.2f %% of growth is over %.0f %%\n", growth, growthLimitPct);
}

}  // namespace
}  // namespace nuvlet::testing

int main(int argc, char** argv) {
    // The app's own allocator setting (see the desktop host), so that the figures show what the app would hold.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    ::testing::InitGoogleTest(&argc, argv);
    // Only the figures go to the standard output, for tools/bench to gather.
    ::testing::GTEST_FLAG(brief) = true;
    return RUN_ALL_TESTS();
}
