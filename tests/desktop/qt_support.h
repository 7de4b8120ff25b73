#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>

namespace engine::testing {

/// The Qt application the tests run in, made on first use, offscreen.
void useQtApplication();

/// As a fixture's first member, for members that need the application.
struct QtApplication {
    QtApplication() { useQtApplication(); }
};

/// Runs Qt's events until the condition holds or the time is up; whether it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10'000);

}  // namespace engine::testing
