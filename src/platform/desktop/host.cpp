#include "platform/desktop/host.h"

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/single_instance.h"

namespace engine {
namespace {

// The browser engine reads these when it starts, which is when the first page opens.
void prepareBrowser() {
    // As root, the browser's sandbox cannot start; users are never root, so elsewhere the sandbox stays.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The pages are ours: the browser has no business calling home for updates, safe browsing lists and the like.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags +=
        " --disable-background-networking --disable-component-update --disable-sync --no-first-run"
        " --disable-domain-reliability --disable-breakpad";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// Pictures come and go with every scene. By default the allocator moves its bar for mapping large blocks up to the
// largest one freed, so after the first scene's pictures go, the next scene's land in the heap, where the holes they
// leave stay resident for the life of the process. A fixed bar keeps every picture in a mapping of its own, given
// back whole when the picture goes.
void returnLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace

DesktopHost::DesktopHost(const DesktopOptions& options) : window_(std::make_unique<GameWindow>(options)) {}

DesktopHost::~DesktopHost() = default;

Engine& DesktopHost::engine() {
    return window_->engine();
}

PluginSlot& DesktopHost::plugin() {
    return window_->plugin();
}

void DesktopHost::show() {
    window_->show();
}

void DesktopHost::addressArrived(const std::string& url) {
    window_->raise();
    window_->activateWindow();
    if (!url.empty()) window_->system().addressArrived(url);
}

int runDesktop(const DesktopOptions& options, const FirstScene& firstScene) {
    returnLargeBlocks();
    prepareBrowser();
    static char program[] = "nuvlet";
    static char* arguments[] = {program, nullptr};
    int count = 1;
    QApplication application(count, arguments);
    QApplication::setApplicationName("nuvlet");

    // The instance is keyed by the folder's real path, which a folder has only once it exists.
    std::error_code ignored;
    std::filesystem::create_directories(options.dataDir, ignored);
    SingleInstance instance(options.dataDir);
    if (instance.handOver(options.openingUrl)) {
        std::fprintf(stderr, "nuvlet: already running on %s; the address went to it\n", options.dataDir.c_str());
        return 0;
    }
    try {
        DesktopHost host(options);
        instance.listen([&host](const std::string& url) { host.addressArrived(url); });
        if (firstScene) firstScene(host);
        host.show();
        return QApplication::exec();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "nuvlet: %s\n", failure.what());
        return 1;
    }
}

}  // namespace engine
