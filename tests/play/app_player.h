#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "standin/server/config.h"
#include "standin/server/random_source.h"
#include "standin/server/server.h"
#include "standin/toy/toy_radio.h"
#include "tests/support/harness.h"

namespace nuvlet::testing {

/// The whole app on the headless host, with the stand-in server in process and its content: a launch is the real
/// start-up scene, and each launch after the first is a new run on the same phone, with its stored settings and its
/// package cache, against the same server.
class AppPlayer {
public:
    static constexpr const char* apiKey = "271828182845904";
    static constexpr const char* server = "http://127.0.0.1:8642/";

    explicit AppPlayer(standin::Config config = {});
    ~AppPlayer();

    /// Starts the app afresh, as a tap on its icon would; the phone keeps what the last run stored.
    Harness& launch();
    Harness& play() { return *play_; }
    /// The simulated toys around the phone; they keep their files in the phone's data folder across launches.
    standin::toy::ToyRadio& radio() { return *radio_; }
    /// The screen of the launches to come, in pixels.
    int width = 1820, height = 1024;
    /// A number the phone has stored before the next launch.
    void store(const std::string& key, int value) { storedNumbers_[key] = value; }

    /// The server's reply for a command, in place of its own, while set.
    std::function<std::optional<std::string>(int command)> script;
    /// When false the server does not answer at all, as if it were switched off.
    bool serverUp = true;
    /// Sees every answer on its way back to the app and may change it, as a bad network or a failing server would.
    std::function<engine::HttpResponse(const engine::HttpRequest&, engine::HttpResponse)> tamper;

    /// The command numbers sent to the game API in this run, in order.
    std::vector<int> commands() const;
    /// The fields of each game command of that number sent in this run, in order.
    std::vector<nlohmann::ordered_json> requests(int command) const;
    /// The asset packages fetched over the network in this run (lists left out).
    std::vector<std::string> packageDownloads() const;
    /// The pages loaded by the web views of this run, without their random parameter.
    std::vector<std::string> pages() const;

    /// Another phone on the same server, logged in as a user of its own, whose requests the test writes.
    struct Phone {
        int user = 0;
        std::string appKey;
        std::string loginCode;
    };
    /// A new user on a phone of its own.
    Phone join();
    /// Signs and sends one game command from that phone, and reads the reply (empty when the server refused it).
    nlohmann::ordered_json send(const Phone& phone, int command, const nlohmann::ordered_json& fields = {});
    /// The phone is put away: the server's time runs on for that long while the app stands still.
    void sleep(double seconds) { serverClock_.advance(seconds); }
    /// Whether the server answers a plain request for the address (one of this server's) with a page.
    bool serves(const std::string& url);

    /// Runs until the scene is loaded and the view service has no scene work left.
    bool reach(const std::string& scene, int maxSeconds = 60);
    /// Whether the error panel is up.
    bool panelUp();

private:
    engine::HttpResponse handle(const engine::HttpRequest& request);
    /// The server's own answer, or the script's.
    engine::HttpResponse answer(const engine::HttpRequest& request);

    std::filesystem::path phone_;
    /// The server's time moves with the app's frames (and with sleeps), never backwards across launches.
    engine::headless::ManualClock serverClock_;
    double appTimeSeen_ = 0;
    standin::SeededRandom random_{7};
    std::unique_ptr<standin::Server> server_;
    std::unique_ptr<Harness> play_;
    std::unique_ptr<standin::toy::ToyRadio> radio_;
    /// What the phone had stored when the last run ended.
    std::map<std::string, std::string> storedTexts_;
    std::map<std::string, int> storedNumbers_;
};

}  // namespace nuvlet::testing
