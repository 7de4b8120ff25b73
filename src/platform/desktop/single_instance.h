#pragma once

#include <QLocalServer>
#include <functional>
#include <string>

namespace engine {

/// Keeps one running app per data folder. A later start hands its opening address to the one running, through a
/// local socket that only this user can reach.
class SingleInstance {
public:
    /// Hears the addresses that later starts hand over ("" when a start came without one).
    using Arrival = std::function<void(const std::string& url)>;

    explicit SingleInstance(const std::string& dataDir);
    /// True when an app already runs on the folder and took the address.
    bool handOver(const std::string& url);
    /// Becomes the running app; false when the socket cannot be made.
    bool listen(Arrival arrival);

private:
    QString name_;
    QLocalServer server_;
};

}  // namespace engine
