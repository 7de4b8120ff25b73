#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/text.h"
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
    /// Logs in as a new user of the stand-in server and sets the user up.
    void joinServer() {
        const auto login = call("GetInit", {0, std::string("1.0.0"), std::string("")});
        ASSERT_TRUE(login && login->success) << (panel.codes.empty() ? "" : panel.codes.back());
        ASSERT_EQ(login->data.as<int>(), 0);
        auto handle = send("InitUser", {engine::Value()});
        host.step(600);
        commands();
    }

    /// The server's reply to a request; a script entry for the command replaces it.
    engine::HttpResponse handle(const engine::HttpRequest& request) {
        const std::string::size_type query = request.url.find('?');
        std::string path = request.url.substr(0, query);
        path = path.substr(path.find('/', std::string("http://").size()));
        if (request.formField == "json") {
            const int command = nlohmann::ordered_json::parse(request.formValue)["c"].get<int>();
            if (const auto scripted = script.find(command); scripted != script.end())
                return {200, "", scripted->second};
        }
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
    standin::SeededRandom random{11};
    std::unique_ptr<standin::Server> server = std::make_unique<standin::Server>(
        standin::ServerOptions{.dataDir = "", .contentDir = "", .config = {}, .apiKey = apiKey}, host.clock(), random);
    Lib::Net::WebApi api{host.http(), {apiUrl, apiKey}};
    Lib::Net::ConnectManager& connector = scene->create("Register").add<Lib::Net::ConnectManager>();

private:
    std::size_t seen_ = 0;
};

}  // namespace Rux2App::testing
