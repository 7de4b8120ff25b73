#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"

namespace standin {

class Database;
class World;
class RandomSource;
class Content;
struct Config;

using Json = nlohmann::ordered_json;

/// Result codes of refused requests. The app shows them as "command-code" on its error panel.
enum class Result {
    Ok = 0,
    BadRequest = 1,
    NotLoggedIn = 2,
    BadAppKey = 3,
    NotYours = 4,
    Maintenance = 5,
    UnknownCommand = 9,
};

/// Thrown by a command to refuse the request: its transaction is rolled back and the reply carries the code.
struct Refused : std::runtime_error {
    Refused(Result result, const std::string& why) : std::runtime_error(why), result(result) {}
    Result result;
};

/// The request record's fields, read leniently: a number may come as text and a text as a number.
class Fields {
public:
    explicit Fields(const nlohmann::json& json) : json_(json) {}

    /// 0 when absent or null; refuses fractions and text that is not a whole number.
    std::int64_t number(const char* key) const;
    int integer(const char* key) const;
    /// Empty when absent or null.
    std::string text(const char* key) const;
    double real(const char* key) const;

private:
    const nlohmann::json& json_;
};

/// What every command can reach.
struct Services {
    Database& db;
    World& world;
    const Config& config;
    const Content& content;
    RandomSource& random;
    const engine::Clock& clock;
};

/// One command being answered: its fields, the caller and the reply being built.
struct Call {
    Services& services;
    Fields in;
    int command = 0;
    /// The logged-in caller; 0 only during the login itself.
    int user = 0;
    engine::DateTime now;
    /// Seconds from an arbitrary start, for the town's and the party's timers.
    double realtime = 0;
    Json& out;

    Database& db() const { return services.db; }
    World& world() const { return services.world; }
    const Config& config() const { return services.config; }
    RandomSource& random() const { return services.random; }
    /// The day for daily limits, such as "2026-12-26".
    std::string day() const { return now.format("%Y-%m-%d"); }
};

}  // namespace standin
