#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace standin {

/// What the operator may change without touching the code; every member has a default that opens everything.
struct Config {
    /// The version count of the terms of use; changing it makes every app show the terms again.
    int termsCount = 1;
    /// Apps older than this are told to update.
    std::string appVersion = "1.0.0";
    /// While set, every command is refused with the maintenance result.
    bool maintenance = false;
    /// 1 spring to 4 winter; 0 follows the calendar.
    int season = 0;
    /// 1 to 12; 0 follows the calendar.
    int month = 0;
    /// Running collaboration events.
    std::vector<int> events = {1};
    /// Open games: 1 the arcade game, 2 the parents' game, above 2 an event shop's game.
    std::vector<int> games = {1, 2, 3};
    bool party = true;
    /// Seconds without an action of one's own (polls do not count) before a stay in the town expires.
    int townIdleSeconds = 900;
    /// Page names of the news and the event board.
    std::string newsPage = "news";
    std::string boardPage = "bbs";
    /// Event rewards that town characters hand out, by reward id: a reward code. Ids 21 to 26 are those of the
    /// seasonal events' characters (the content's events 21 to 26).
    std::map<int, std::string> eventRewards = {{1, "p100"},
                                               {2, "g200"},
                                               {3, "p50"},
                                               {21, "nv18_as16053_1"},
                                               {22, "g300"},
                                               {23, "nv18_as16060_1"},
                                               {24, "nv18_gh16104_1"},
                                               {25, "p80"},
                                               {26, "nv18_as16055_1"}};

    /// Reads a JSON object whose members override the defaults; nothing when the file is unreadable or malformed.
    static std::optional<Config> load(const std::string& path, std::string& error);

    int seasonAt(engine::DateTime now) const;
    int monthAt(engine::DateTime now) const;
    bool gameOpen(int game) const;
    bool eventRunning(int event) const;
};

}  // namespace standin
