#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// For a POST: the body is this one form field, "name=value", url-encoded.
    std::string formField;
    std::string formValue;
};

struct HttpResponse {
    /// 0 when no answer came at all.
    int status = 0;
    /// Empty on success; otherwise why the exchange failed, for the log.
    std::string error;
    std::string body;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// The port for the web. An exchange that stays silent for 30 s fails; https must present a trusted certificate, and
/// plain http is allowed for loopback hosts only.
class Http {
public:
    using Done = std::function<void(HttpResponse)>;

    virtual ~Http() = default;
    /// `done` runs once, between frames, never inside this call.
    virtual void send(HttpRequest request, Done done) = 0;
};

}  // namespace engine
