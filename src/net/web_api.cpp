/*
 * Posts signed JSON requests to one endpoint, one exchange at a time. exec waits for the transport
 * to be free, holds it through Hold, and retries until a reply has a body or the attempts run out;
 * mexec stamps, signs and sends each try. The busy flag and the time the last exchange ended are
 * shared by all callers.
 */
#include "net/web_api.h"

#include <cmath>

#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "net/fetch.h"

namespace Rux2App::Lib::Net {

using namespace engine;

/// Holds the transport for one exchange and frees it however the exchange ends, also when its waiter is stopped.
class WebApi::Hold {
public:
    explicit Hold(WebApi& api) : api_(api) { api_.mbusy = true; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        // The time is taken at the end of an exchange, so the spacing is a pause between
        // exchanges, not between their starts.
        api_.mtime = Time::realtime();
        api_.mbusy = false;
    }

private:
    WebApi& api_;
};

WebApi::WebApi(Http& http, Endpoint endpoint) : http_(http), endpoint_(std::move(endpoint)) {}

std::int64_t WebApi::GetUixTime() {
    return std::int64_t(std::floor(Time::now().seconds));
}

std::string WebApi::sign(std::string_view key, std::string_view text) {
    return toHex(hmacSha256(asBytes(key), asBytes(text)));
}

Routine<ApiAnswer> WebApi::exec(SendParam param) {
    // Whoever sees the flag clear first goes next; the flag is tested and set between two waits.
    co_await until([this] { return !mbusy; });
    Hold hold(*this);
    ApiAnswer answer;
    for (int failed = 0;;) {
        const double since = Time::realtime() - mtime;
        if (since < spacing) co_await realSeconds(float(spacing - since));
        const HttpResponse response = co_await mexec(param);
        if (response.ok() && !response.body.empty()) co_return ApiAnswer{true, response.body};
        answer.text = response.error;
        if (answer.text.empty())
            answer.text = response.ok() ? "api response no data!" : fmt::format("HTTP status {}", response.status);
        // The last failure leaves without another pause: with three attempts there would be two
        // waits.
        if (++failed == attempts) break;
        Log::warning("({}):{}", response.status, answer.text);
        co_await seconds(spacing);
    }
    co_return answer;
}

Routine<HttpResponse> WebApi::mexec(SendParam param) {
    // Each try gets a fresh time, set before serialising so that the signature covers it.
    param.t = GetUixTime();
    const std::string json = param.toJson();
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = fmt::format("{}?r={}", endpoint_.url, Random::range(0.f, 10.f));
    // The signature is made over the very string sent as the form value; serialising again could
    // break the match.
    request.headers.emplace_back("APICODE", sign(endpoint_.key, json));
    request.formField = "json";
    request.formValue = json;

    co_return co_await fetch(http_, std::move(request));
}

}  // namespace Rux2App::Lib::Net
