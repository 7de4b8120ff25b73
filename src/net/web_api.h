#pragma once

#include <cstdint>
#include <string>

#include "engine/ports/http.h"
#include "net/api_executable.h"

namespace Rux2App::Lib::Net {

/// The live transport: one exchange at a time, at least a second apart, each request signed with an HMAC over its
/// JSON text, and up to five attempts a second apart.
class WebApi final : public IApiExecutable {
public:
    /// Where requests go and the key that signs them.
    struct Endpoint {
        std::string url;
        std::string key;
    };

    static constexpr int attempts = 5;
    /// The least time between the end of one exchange and the next request, and between attempts.
    static constexpr float spacing = 1.0f;

    WebApi(engine::Http& http, Endpoint endpoint);

    engine::Routine<ApiAnswer> exec(SendParam param) override;

    /// Whether an exchange holds the transport now.
    bool busy() const { return mbusy; }
    /// The local wall-clock time in seconds since 1970, counted as if it were UTC.
    static std::int64_t GetUixTime();
    /// Upper-case hexadecimal HMAC-SHA256 of the text with the key, as the server checks it.
    static std::string sign(std::string_view key, std::string_view text);

private:
    class Hold;

    /// One attempt.
    engine::Routine<engine::HttpResponse> mexec(SendParam param);

    engine::Http& http_;
    Endpoint endpoint_;
    /// Real time at which the previous exchange ended.
    double mtime = 0;
    bool mbusy = false;
};

}  // namespace Rux2App::Lib::Net
