/*
 * Gives tests one Qt application for the whole process and a wait that keeps Qt's events running
 * while it polls a condition.
 */
#include "qt_support.h"

#include <QApplication>
#include <QThread>
#include <cstddef>
#include <new>

namespace engine::testing {

void useQtApplication() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to the count and the arguments, so these are static too and
    // live as long as it does.
    static char program[] = "desktop_tests";
    static char* arguments[] = {program, nullptr};
    static int count = 1;
    // Never destroyed: at exit, Qt's own statics go before ours.
    alignas(QApplication) static std::byte storage[sizeof(QApplication)];
    new (storage) QApplication(count, arguments);
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace engine::testing
