/*
 * Reads the operator's JSON settings over the built-in defaults and answers which season, month,
 * games and events apply. Loading gives either a complete Config or nothing, with the reason left
 * in error.
 */
#include "standin/server/config.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace standin {

std::optional<Config> Config::load(const std::string& path, std::string& error) {
    const auto bytes = engine::files::read(path);
    if (!bytes) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    Config config;
    try {
        const auto json = nlohmann::json::parse(engine::asText(*bytes));
        if (!json.is_object()) throw std::runtime_error("the config is not a JSON object");
        // A missing key keeps the default. A value that cannot be converted, such as text for a
        // number, throws and ends the load in the catch below.
        auto take = [&json](const char* key, auto& member) {
            if (json.contains(key)) json.at(key).get_to(member);
        };
        take("termsCount", config.termsCount);
        take("appVersion", config.appVersion);
        take("maintenance", config.maintenance);
        take("season", config.season);
        take("month", config.month);
        take("events", config.events);
        take("games", config.games);
        take("party", config.party);
        take("townIdleSeconds", config.townIdleSeconds);
        take("newsPage", config.newsPage);
        take("boardPage", config.boardPage);
        if (json.contains("eventRewards")) {
            // The rewards in the file replace the defaults as a whole: a file naming only reward 1
            // drops the other eight. An id that does not start with a number makes std::stoi
            // throw, which also fails the load.
            config.eventRewards.clear();
            for (const auto& [id, code] : json.at("eventRewards").items())
                config.eventRewards[std::stoi(id)] = code.get<std::string>();
        }
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return std::nullopt;
    }
    if (config.termsCount == 0) {
        error = path + ": termsCount must not be 0";
        return std::nullopt;
    }
    return config;
}

int Config::seasonAt(engine::DateTime now) const {
    if (season > 0) return season;
    const int m = now.fields().month;
    // March to May give 1, June to August 2, September to November 3, and the remaining months,
    // December to February, 4.
    return m >= 3 && m <= 5 ? 1 : m >= 6 && m <= 8 ? 2 : m >= 9 && m <= 11 ? 3 : 4;
}

int Config::monthAt(engine::DateTime now) const {
    return month > 0 ? month : now.fields().month;
}

bool Config::gameOpen(int game) const {
    return std::ranges::find(games, game) != games.end();
}

bool Config::eventRunning(int event) const {
    return std::ranges::find(events, event) != events.end();
}

}  // namespace standin
