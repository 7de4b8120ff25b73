#pragma once

#include <vector>

#include "engine/ports/http.h"
#include "platform/headless/courier.h"

namespace engine::headless {

/// HTTP that never leaves the process: each request goes to a handler (the stand-in server's core, or a test's
/// script), which runs in the next frame, and its answer is delivered there too.
class InProcessHttp final : public Http {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit InProcessHttp(const Courier& courier) : courier_(courier) {}

    void send(HttpRequest request, Done done) override;
    /// Without a handler every request fails as if no server answered.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    /// Every request sent, oldest first.
    const std::vector<HttpRequest>& sent() const { return sent_; }

private:
    const Courier& courier_;
    Handler handler_;
    std::vector<HttpRequest> sent_;
};

}  // namespace engine::headless
