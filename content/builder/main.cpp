/*
 * Command line entry: plans the content from the sources folder, builds it into the output folder
 * and prints what changed. It returns 0 on success, 1 when planning or building throws, and 2 for
 * a wrong number of arguments.
 */
#include <fmt/format.h>

#include <QGuiApplication>

#include <chrono>
#include <fstream>
#include <sstream>

#include "content/builder/build.h"
#include "content/builder/source.h"

namespace {

/// The builder's own bytes: a new builder may draw differently, so it makes everything again.
std::string fingerprint() {
    // Linux's link to the running program's own file.
    std::ifstream self("/proc/self/exe", std::ios::binary);
    std::ostringstream bytes;
    bytes << self.rdbuf();
    const std::string all = bytes.str();
    return engine::toHex(engine::sha256(engine::asBytes(all)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: nuvlet-content SOURCES OUTPUT\n");
        return 2;
    }
    // Has to come before the QGuiApplication, which picks its platform when constructed. A value
    // the user has set stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto started = std::chrono::steady_clock::now();
    try {
        const content::Plan plan = content::planContent(argv[1]);
        const content::BuildReport report = content::build(plan, argv[2], fingerprint(), 3);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        fmt::print("content: {} made, {} unchanged, {} removed in {:.1f} s\n", report.made, report.kept, report.removed,
                   seconds);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
