/*
 * Sends each line to standard error through spdlog and then to the living taps. The level filter
 * applies to spdlog alone, so taps also hear lines that are not printed.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <vector>

namespace engine::Log {
namespace {

// Points into the Tap objects themselves, which is why a Tap cannot be copied and takes its entry
// out when destroyed.
std::vector<const Tap::Listener*> taps;

spdlog::logger makeLogger() {
    spdlog::logger logger("nuvlet", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    const char* level = std::getenv("NUVLET_LOG");
    logger.set_level(level ? spdlog::level::from_str(level) : spdlog::level::warn);
    logger.set_pattern("%T.%e %^%l%$ %v");
    return logger;
}

}  // namespace

void write(Level level, std::string_view line) {
    using namespace spdlog::level;
    static spdlog::logger logger = makeLogger();
    // Indexed by Level, so the order must match that enum.
    constexpr level_enum levels[] = {spdlog::level::info, warn, err, critical};
    logger.log(levels[int(level)], spdlog::string_view_t(line.data(), line.size()));
    // A listener must not create or destroy a Tap, since that would change the list being walked.
    for (const Tap::Listener* tap : taps) (*tap)(level, line);
}

void fault(std::string_view where) {
    try {
        // Rethrows the current exception to learn its type; with none being handled, this ends the
        // program.
        throw;
    } catch (const std::exception& exception) {
        write(Level::Fault, fmt::format("{}: {}", where, exception.what()));
    } catch (...) {
        write(Level::Fault, fmt::format("{}: unknown exception", where));
    }
}

Tap::Tap(Listener listener) : listener_(std::move(listener)) {
    taps.push_back(&listener_);
}
Tap::~Tap() {
    std::erase(taps, &listener_);
}

}  // namespace engine::Log
