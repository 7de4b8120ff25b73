#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The port for the phone's location.
class Location {
public:
    enum class Status { Stopped, Initialising, Running, Failed };
    struct Fix {
        float latitude = 0, longitude = 0;
    };

    virtual ~Location() = default;
    /// Whether the user allows the service at all.
    virtual bool enabled() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual Status status() const = 0;
    virtual std::optional<Fix> fix() const = 0;
};

/// The port for what the operating system does for the app.
class System {
public:
    virtual ~System() = default;
    /// Hands the address to the system, as one argument, never through a shell; false when nothing there opens it.
    virtual bool openUrl(const std::string& url) = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual bool networkReachable() const = 0;
    /// The address that opened the app, handed out once; later ones arrive through `setOpenUrlListener`.
    virtual std::string takeOpeningUrl() = 0;
    /// Heard between frames.
    virtual void setOpenUrlListener(std::function<void(const std::string&)> listener) = 0;
    /// Hears the app go to the background (false) and come back (true), between frames.
    virtual void setActiveListener(std::function<void(bool active)> listener) = 0;
    virtual void quit() = 0;
};

}  // namespace engine
