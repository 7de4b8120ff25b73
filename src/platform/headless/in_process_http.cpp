/*
 * Records each request at once, then answers it from the handler in a callback queued through the
 * courier.
 */
#include "platform/headless/in_process_http.h"

#include <exception>

namespace engine::headless {

void InProcessHttp::send(HttpRequest request, Done done) {
    sent_.push_back(request);
    courier_.deliver([this, request = std::move(request), done = std::move(done)] {
        HttpResponse response{.error = "no server"};
        try {
            if (handler_) response = handler_(request);
        } catch (const std::exception& failure) {
            // A standard exception from the handler becomes a 500 answer carrying its text, so
            // `done` still runs.
            response = {.status = 500, .error = failure.what()};
        }
        done(std::move(response));
    });
}

}  // namespace engine::headless
