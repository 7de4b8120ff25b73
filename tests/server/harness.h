#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/clock.h"
#include "standin/server/random_source.h"
#include "standin/server/server.h"

namespace standin::testing {

using Json = nlohmann::ordered_json;

/// A clock that moves only when told.
class ManualClock final : public engine::Clock {
public:
    double realtime() const override { return seconds_; }
    engine::DateTime now() const override { return start_ + seconds_; }
    void advance(double seconds) { seconds_ += seconds; }

private:
    engine::DateTime start_ = engine::DateTime::from({2026, 12, 26, 10, 0, 0});
    double seconds_ = 100;
};

/// One phone's login, as the app keeps it.
struct Phone {
    int user = 0;
    std::string appKey;
    std::string loginCode;
};

inline constexpr const char* testKey = "123456789012345";

/// The server core in process, with a manual clock and seeded dice, spoken to in the app's wire format.
class Harness {
public:
    /// The server is started for development unless the options say otherwise.
    explicit Harness(ServerOptions options = {.development = true}, std::string dataDir = {});

    /// Signs and posts the request record: `c`, `u` and `z` from the phone, `t` from the clock as the app stamps
    /// it, then the given fields.
    Response post(const Phone& phone, int command, const Json& fields = Json::object(),
                  const std::string& key = testKey);
    /// Signs and posts the record as it stands.
    Response postText(const std::string& json, const std::string& key = testKey);
    /// As `post`, and reads the reply.
    Json send(const Phone& phone, int command, const Json& fields = Json::object());
    /// A new phone logged in as a new user.
    Phone join();
    /// Logs the phone in again with its app key.
    Json login(Phone& phone);
    Response get(const std::string& path, const std::string& query = {});

    ManualClock clock;
    SeededRandom random{7};
    std::unique_ptr<Server> server;
};

/// A valid toy user record whose first character depends on the seed, padded to at least `size` bytes.
engine::Bytes toyRecord(int seed, std::size_t size = 0, int sex = 0);

}  // namespace standin::testing
