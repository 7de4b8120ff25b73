#pragma once

#include <functional>
#include <memory>
#include <string>

namespace standin {

class Server;

/// Serves the core over HTTP on the loopback interface, one thread per connection from a small pool.
class HttpFront {
public:
    /// Hears one line per answered request.
    using Log = std::function<void(const std::string&)>;

    /// Port 0 picks a free one.
    HttpFront(Server& server, int port, Log log);
    ~HttpFront();

    int port() const;
    std::string url() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
