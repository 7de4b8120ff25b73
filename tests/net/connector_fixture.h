#pragma once

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/build_info.h"
#include "engine/core/bytes.h"
#include "engine/core/text.h"
#include "frame/interfaces/town_event_handler.h"
#include "frame/model/player.h"
#include "net/connect_manager.h"
#include "net/web_api.h"
#include "net_fixture.h"
#include "standin/server/random_source.h"
#include "standin/server/server.h"

namespace Rux2App::testing {

/// The error panel as the connector reports to it.
class PanelSpy final : public Lib::View::ISystemViewer {
public:
    void systemError(const std::string& code, const std::string&) override { codes.push_back(code); }
    void systemError(int api, int result, int detail) override {
        codes.push_back(fmt::format("{}-{}-{}", api, result, detail));
    }
    void systemError(int api, int result) override {
        codes.push_back(result == 5 ? "m1" : fmt::format("{}-{}", api, result));
    }
    std::vector<std::string> codes;
};

/// The scene changes and overlays that the connector asks for.
class ViewerSpy final : public engine::Component, public Lib::View::IViewer {
public:
    struct Asked {
        std::string operation, label;
        engine::Values parameter;
    };
    void change(const std::string& label, engine::Values parameter) override {
        asked.push_back({"change", label, parameter});
    }
    Lib::View::Overlay add(const std::string& label, engine::Values parameter) override {
        asked.push_back({"add", label, parameter});
        return {};
    }
    void dialog(const std::string& label, engine::Values parameter, Lib::View::DialogCallback) override {
        asked.push_back({"dialog", label, parameter});
    }
    void Delete(const std::string& label) override { asked.push_back({"delete", label, {}}); }
    void back() override {}
    void reboot() override {}
    std::string GetBackLabel() const override { return ""; }
    std::vector<Asked> asked;
};

/// What the town hears from the connector.
class TownSpy final : public engine::Component, public Lib::Events::ITownEventHandler {
public:
    struct Heard {
        std::optional<std::vector<Lib::Model::TownActionData>> actions;
        std::optional<std::vector<Lib::Model::LikeRankingData>> ranks;
    };
    void OnProposeAct(int id) override { proposed.push_back(id); }
    void OnRemoveInfoAct(int) override {}
    void OnGetActions(const std::optional<std::vector<Lib::Model::TownActionData>>& actions,
                      const std::optional<std::vector<Lib::Model::LikeRankingData>>& ranks) override {
        heard.push_back({actions, ranks});
    }
    void OnMoveTown(int, int) override {}
    void OnLike(int, int) override {}
    void OnSendLike(int id) override { liked.push_back(id); }
    void OnProposeReply(int, const Lib::Model::ProposeData&) override {}
    void OnDestroyTown() override { ++destroyed; }
    std::vector<Heard> heard;
    std::vector<int> proposed, liked;
    int destroyed = 0;
};

/// A toy link that answers what the test sets, at once, and keeps what it was asked.
class LinkFake final : public Lib::Net::IBLEConnecter {
public:
    using Answer = Lib::Net::LinkAnswer;
    engine::Routine<Answer> check() override { co_return give("check"); }
    engine::Routine<Answer> scan() override { co_return give("scan"); }
    engine::Routine<Answer> visit(std::string uuid) override { co_return give("visit " + uuid); }
    engine::Routine<Answer> gift(std::vector<std::string> uuids, int points, engine::TextAssetPtr item) override {
        giftItem = std::move(item);
        co_return give(fmt::format("gift {} {}", fmt::join(uuids, ","), points));
    }
    engine::Routine<Answer> backhome(std::string uuid, engine::TexturePtr avatar) override {
        picture = std::move(avatar);
        co_return give("backhome " + uuid);
    }
    engine::Routine<Answer> kekkon(std::string uuid, int csex, int bkind, int pkind, engine::Bytes, engine::Bytes image,
                                   engine::TexturePtr avatar, int bkind2) override {
        picture = std::move(avatar);
        charaImage = std::move(image);
        co_return give(fmt::format("kekkon {} {} {} {} {}", uuid, csex, bkind, pkind, bkind2));
    }

    /// The next answers, in order; once they run out every operation succeeds with nothing.
    std::vector<Answer> answers;
    std::vector<std::string> asked;
    engine::TexturePtr picture;
    engine::TextAssetPtr giftItem;
    engine::Bytes charaImage;

private:
    Answer give(std::string what) {
        asked.push_back(std::move(what));
        if (answers.empty()) return {true, {}};
        Answer next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
};

/// One answer of a call.
struct Answer {
    bool success = false;
    engine::Value data;
};

inline constexpr const char* apiKey = "271828182845904";
inline constexpr const char* apiUrl = "http://127.0.0.1:8642/api_en/plinks.php";

/// A live connector on a headless engine, talking through the in-process web to the stand-in server, or to a
/// script that replaces the server's reply to some commands.
class ConnectorTest : public NetTest {
protected:
    ConnectorTest() {
        Lib::ManagerObject::apiUrl = apiUrl;
        Lib::ManagerObject::abUrl = "http://127.0.0.1:8642/asset/v7/Android";
        Lib::ManagerObject::app.version = "1.0.0";
        Lib::ManagerObject::app.build = "local";
        connector.setApi(&api);
        connector.setSystemViewer(&panel);
        connector.setPorts({.http = &host.http(), .cache = nullptr});
        connector.setToyLink(&link);
        Lib::ManagerObject::view.set(viewer);
        host.http().setHandler([this](const engine::HttpRequest& request) { return handle(request); });
    }

    /// Sends a call and keeps its answers.
    std::shared_ptr<std::vector<Answer>> send(const std::string& label, engine::Values parameter = {}) {
        auto answers = std::make_shared<std::vector<Answer>>();
        auto call = Lib::Events::GameCall::create(label, std::move(parameter));
        call->add([answers](bool success, const engine::Value& data) { answers->push_back({success, data}); });
        connector.send(call);
        return answers;
    }
    /// Sends a call and steps until it is answered or the panel shows.
    std::optional<Answer> call(const std::string& label, engine::Values parameter = {}, float seconds = 60) {
        const std::size_t errors = panel.codes.size();
        auto answers = send(label, std::move(parameter));
        host.stepUntil([&] { return !answers->empty() || panel.codes.size() > errors; }, int(seconds * 60));
        host.step(2);
        if (answers->empty()) return std::nullopt;
        return answers->front();
    }
    /// The command numbers sent since the last look, in order.
    std::vector<int> commands() {
        std::vector<int> sent;
        const auto& requests = host.http().sent();
        for (; seen_ < requests.size(); ++seen_) {
            const auto& request = requests[seen_];
            if (request.formField != "json") continue;
            sent.push_back(nlohmann::ordered_json::parse(request.formValue)["c"].get<int>());
        }
        return sent;
    }
    /// The last request of that command, as it was sent.
    nlohmann::ordered_json lastSent(int command) {
        nlohmann::ordered_json found;
        for (const auto& request : host.http().sent())
            if (request.formField == "json")
                if (auto json = nlohmann::ordered_json::parse(request.formValue); json["c"] == command) found = json;
        return found;
    }
    /// The town's root object, as the town scene hands it over.
    engine::Value townRoot() { return engine::Handle<engine::Node>(town.node()); }

    /// Logs in as a new user of the stand-in server and sets the user up.
    void joinServer() {
        const auto login = call("GetInit", {0, std::string("1.0.0"), std::string("")});
        ASSERT_TRUE(login && login->success) << (panel.codes.empty() ? "" : panel.codes.back());
        ASSERT_EQ(login->data.as<int>(), 0);
        auto handle = send("InitUser", {engine::Value()});
        host.step(600);
        commands();
    }

    /// Fetches the asset lists from the server, as a product build does, so that packages are listed and checked.
    void loadAssetLists() {
        Lib::ManagerObject::app.build = "product";
        bool done = false;
        runner.startRoutine([](Lib::Net::ConnectManager& connector, bool& done) -> engine::Routine<> {
            co_await connector.init();
            done = true;
        }(connector, done));
        stepUntil([&] { return done; }, 120);
    }
    /// Adds a package of the test's own to the asset server, listed in its folder's list.
    void publish(const std::string& key, const engine::Package::Entries& entries) {
        extras[key] = engine::Package::pack(entries);
    }

    /// The server's reply to a request; a script entry for the command replaces it.
    engine::HttpResponse handle(const engine::HttpRequest& request) {
        const std::string::size_type query = request.url.find('?');
        std::string path = request.url.substr(0, query);
        path = path.substr(path.find('/', std::string("http://").size()));
        if (const std::string assets = "/asset/v7/Android/"; path.starts_with(assets)) {
            const std::string below = path.substr(assets.size());
            if (const auto extra = extras.find(below); extra != extras.end())
                return {200, "", std::string(engine::asText(extra->second))};
            if (below.ends_with(".csv")) {
                std::string list = serverReply(request, path, query).body;
                for (const auto& [key, bytes] : extras)
                    if (below.starts_with(key.substr(0, key.find('/')) + "/"))
                        list +=
                            fmt::format("\n{},{},{:032x},{}", key, engine::crc32(bytes), bytes.size(), bytes.size());
                return {200, "", list};
            }
        }
        if (request.formField == "json") {
            const int command = nlohmann::ordered_json::parse(request.formValue)["c"].get<int>();
            if (const auto scripted = script.find(command); scripted != script.end())
                return {200, "", scripted->second};
        }
        return serverReply(request, path, query);
    }

    engine::HttpResponse serverReply(const engine::HttpRequest& request, const std::string& path,
                                     std::string::size_type query) {
        standin::Request forwarded{.method = request.method == engine::HttpRequest::Method::Post ? "POST" : "GET",
                                   .path = path,
                                   .query = query == std::string::npos ? "" : request.url.substr(query + 1),
                                   .headers = {},
                                   .body = {}};
        for (const auto& [name, value] : request.headers) forwarded.headers[engine::text::lower(name)] = value;
        if (!request.formField.empty())
            forwarded.body = request.formField + "=" + engine::text::urlEncode(request.formValue);
        const standin::Response response = server->handle(forwarded);
        return {response.status, response.status >= 400 ? fmt::format("HTTP {}", response.status) : "", response.body};
    }

    PanelSpy panel;
    /// Canned reply bodies by command number.
    std::map<int, std::string> script;
    /// Packages of the test's own, by key.
    std::map<std::string, engine::Bytes> extras;
    LinkFake link;
    ViewerSpy& viewer = scene->create("Viewer").add<ViewerSpy>();
    TownSpy& town = scene->create("Town").add<TownSpy>();
    standin::SeededRandom random{11};
    std::unique_ptr<standin::Server> server = std::make_unique<standin::Server>(
        standin::ServerOptions{
            .dataDir = "", .contentDir = engine::BuildInfo::contentDir, .config = {}, .apiKey = apiKey},
        host.clock(), random);
    Lib::Net::WebApi api{host.http(), {apiUrl, apiKey}};
    Lib::Net::ConnectManager& connector = scene->create("Register").add<Lib::Net::ConnectManager>();

private:
    std::size_t seen_ = 0;
};

}  // namespace Rux2App::testing
