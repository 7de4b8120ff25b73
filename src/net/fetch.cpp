#include "net/fetch.h"

#include <memory>

namespace Rux2App::Lib::Net {

using namespace engine;

Routine<HttpResponse> fetch(Http& http, HttpRequest request) {
    struct Pending {
        bool done = false;
        HttpResponse response;
    };
    // Shared with the web's callback, which may come after this routine has gone.
    auto pending = std::make_shared<Pending>();
    http.send(std::move(request), [pending](HttpResponse response) {
        pending->response = std::move(response);
        pending->done = true;
    });
    co_await until([pending] { return pending->done; });
    co_return std::move(pending->response);
}

}  // namespace Rux2App::Lib::Net
