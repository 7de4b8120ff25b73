// Feeds the server core whatever the fuzzer makes: as a signed request record of a logged-in user, as a raw
// form body, and as paths and queries of the file and account pages. Nothing may crash, hang or leak.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "standin/server/random_source.h"
#include "standin/server/server.h"

namespace {

constexpr const char* key = "135792468013579";

class StillClock final : public engine::Clock {
public:
    double realtime() const override { return seconds; }
    engine::DateTime now() const override { return engine::DateTime{1798000000 + seconds}; }
    double seconds = 10;
};

struct World {
    World() {
        standin::ServerOptions options;
        options.apiKey = key;
        server = std::make_unique<standin::Server>(options, clock, random);
        const auto reply = nlohmann::json::parse(post(R"({"c":11,"u":0,"v":"1.0.0","q":""})").body);
        user = reply["UserId"];
        loginCode = reply["LoginCode"];
    }

    standin::Response post(const std::string& json) {
        standin::Request request{.method = "POST",
                                 .path = "/api_en/plinks.php",
                                 .query = "",
                                 .headers = {},
                                 .body = "json=" + engine::text::urlEncode(json)};
        request.headers["apicode"] = engine::toHex(engine::hmacSha256(engine::asBytes(key), engine::asBytes(json)));
        return server->handle(request);
    }

    StillClock clock;
    standin::SeededRandom random{1};
    std::unique_ptr<standin::Server> server;
    int user = 0;
    std::string loginCode;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string input(reinterpret_cast<const char*>(data), size);
    world.clock.seconds += 1;

    auto fields = nlohmann::json::parse(input, nullptr, false);
    if (fields.is_object()) {
        // Speak as the logged-in user, so that the commands themselves are reached; logins would replace the code.
        fields["u"] = world.user;
        fields["z"] = world.loginCode;
        if (fields["c"] == 11 || fields["c"] == "11") fields["c"] = 12;
        world.post(fields.dump());
    }
    world.post(input);
    world.server->handle({.method = "POST", .path = "/api_en/plinks.php", .query = "", .headers = {}, .body = input});
    const auto cut = input.find('?');
    world.server->handle({.method = "GET",
                          .path = input.substr(0, cut),
                          .query = cut == std::string::npos ? "" : input.substr(cut + 1),
                          .headers = {},
                          .body = {}});
    world.server->handle({.method = "POST", .path = "/api/yzidjoin.php", .query = input, .headers = {}, .body = input});
    return 0;
}
