#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The engine log. It goes to standard error; NUVLET_LOG=info shows the chatter as well as warnings and errors.
namespace engine::Log {

/// `Fault` is an exception that escaped a routine or a callback.
enum class Level { Info, Warning, Error, Fault };

void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports the exception being handled; call it from a catch block.
void fault(std::string_view where);

/// Hears every line for as long as it lives.
class Tap {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Tap(Listener listener);
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;
    ~Tap();

private:
    Listener listener_;
};

}  // namespace engine::Log
