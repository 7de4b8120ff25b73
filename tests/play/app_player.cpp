/*
 * Plays the whole app without a screen against a server in the same process, as one phone that can
 * be started several times. The app's HTTP requests pass through handle, which converts them for
 * the server and lets a test script or alter the reply. The server and its clock belong to the
 * player and outlive each launch, while the harness, the radio and ManagerObject are made anew.
 * send and join speak to the same server directly, as further phones beside the app.
 */
#include "tests/play/app_player.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/scene_table.h"
#include "engine/core/build_info.h"
#include "engine/core/bytes.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "frame/view/view_manager.h"

namespace nuvlet::testing {
namespace {

/// Everything the app stores on the phone.
const char* const numberKeys[] = {"UserId", "TermsCount", "MasterVolume", "SeVolume", "BgmVolume", "CheckedHelp"};
// Numbers and texts are listed apart because they are read and written by different calls. A
// setting that is in neither list is lost when the app is launched again.
const char* const textKeys[] = {"AppKey", "CheckedNews", "CheckedBbs", "toyList"};

// Process id and counter together keep folders apart, both between test processes running side by
// side and between players in one process. Removing the folder first clears what an earlier
// process with the same id may have left.
std::filesystem::path freshFolder() {
    static int made = 0;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("nuvlet-phone-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// The server is created once, here and not in launch, so accounts made in one launch are still
// known in the next.
AppPlayer::AppPlayer(standin::Config config) : phone_(freshFolder()) {
    server_ = std::make_unique<standin::Server>(
        standin::ServerOptions{
            .dataDir = "", .contentDir = engine::BuildInfo::contentDir, .config = std::move(config), .apiKey = apiKey},
        serverClock_, random_);
}

// The harness goes first because its plugin slot holds a plain pointer to the radio. The folder
// goes last, and the error code keeps remove_all from throwing out of the destructor.
AppPlayer::~AppPlayer() {
    play_.reset();
    radio_.reset();
    Rux2App::Lib::ManagerObject::clear();
    std::error_code ignored;
    std::filesystem::remove_all(phone_, ignored);
}

// A second call acts as closing the app and opening it again on the same phone. The settings are
// copied out before the old harness is destroyed, since they live in it; files stay because both
// harnesses use the same folder.
Harness& AppPlayer::launch() {
    if (play_) {
        for (const char* key : numberKeys)
            if (auto value = play_->host().settings().getInt(key)) storedNumbers_[key] = *value;
        for (const char* key : textKeys)
            if (auto value = play_->host().settings().getString(key)) storedTexts_[key] = *value;
        play_.reset();
    }
    // What the last run left in the radio and in ManagerObject is cleared before the new harness
    // exists, so the app starts from nothing but settings and files.
    radio_.reset();
    Rux2App::Lib::ManagerObject::clear();
    play_ = std::make_unique<Harness>(Harness::Options{.width = width,
                                                       .height = height,
                                                       .dataDir = (phone_ / "data").string(),
                                                       .cacheDir = (phone_ / "cache").string()});
    // The settings are put back before startApp, so the app finds them from its first frame.
    for (const auto& [key, value] : storedNumbers_) play_->host().settings().setInt(key, value);
    for (const auto& [key, value] : storedTexts_) play_->host().settings().setString(key, value);
    // A new harness counts its time from the start again. With the old value kept, the first
    // request would turn the server's clock back.
    appTimeSeen_ = 0;
    play_->host().http().setHandler([this](const engine::HttpRequest& request) { return handle(request); });
    // Its messages go out through the slot, which hands them to the app between frames.
    radio_ = std::make_unique<standin::toy::ToyRadio>((phone_ / "data" / "toys").string(),
                                                      [](std::function<void()> message) { message(); });
    engine::headless::PluginSlot& slot = play_->host().plugin();
    radio_->setListener([&slot](const engine::NativePlugin::Message& message) { slot.send(message); });
    // The slot keeps only a plain pointer, so the radio must not be replaced while this harness is
    // alive; launch and the destructor both release play_ first.
    slot.fill([radio = radio_.get()](const std::string& method, const std::vector<std::string>& arguments) {
        return radio->call(method, arguments);
    });
    Rux2App::Lib::ServerSettings settings;
    settings.server = server;
    settings.apiKey = apiKey;
    // Comes last because the app may send requests or call the plugin as soon as it runs.
    Rux2App::startApp(play_->engine(), settings);
    return *play_;
}

// tamper sees the finished response whatever its source, including a scripted reply or a refused
// connection.
engine::HttpResponse AppPlayer::handle(const engine::HttpRequest& request) {
    engine::HttpResponse response = answer(request);
    return tamper ? tamper(request, std::move(response)) : response;
}

engine::HttpResponse AppPlayer::answer(const engine::HttpRequest& request) {
    // The server's clock follows the app's: if the last request came at 10 s and this one at 12.5
    // s, it advances by 2.5 s. This happens before the check of serverUp, so time also passes for
    // a server that is down.
    const double appTime = play_->host().clock().realtime();
    serverClock_.advance(appTime - appTimeSeen_);
    appTimeSeen_ = appTime;
    if (!serverUp) return {0, "connection refused", ""};
    const std::string::size_type query = request.url.find('?');
    std::string path = request.url.substr(0, query);
    path = path.substr(path.find('/', std::string("http://").size()));
    // Only command requests carry the "json" field. A script that returns no value for a command
    // lets the request go on to the server.
    if (request.formField == "json" && script) {
        const int command = nlohmann::ordered_json::parse(request.formValue)["c"].get<int>();
        if (const auto reply = script(command)) return {200, "", *reply};
    }
    standin::Request forwarded{.method = request.method == engine::HttpRequest::Method::Post ? "POST" : "GET",
                               .path = path,
                               .query = query == std::string::npos ? "" : request.url.substr(query + 1),
                               .headers = {},
                               .body = {}};
    // Header names are passed on in lower case, the same form in which send writes its own.
    for (const auto& [name, value] : request.headers) forwarded.headers[engine::text::lower(name)] = value;
    // The value is encoded as a form body would be. The signature was made over the unencoded
    // text, so the encoding must not change what the server decodes.
    if (!request.formField.empty())
        forwarded.body = request.formField + "=" + engine::text::urlEncode(request.formValue);
    const standin::Response response = server_->handle(forwarded);
    return {response.status, response.status >= 400 ? "HTTP " + std::to_string(response.status) : "", response.body};
}

// Registers a new user with command 11. If it is refused, the phone keeps its default members, so
// a caller has to look at them before using it.
AppPlayer::Phone AppPlayer::join() {
    Phone phone;
    const auto reply = send(phone, 11, {{"v", engine::BuildInfo::version}, {"q", ""}});
    if (reply.value("ResultCode", -1) == 0) {
        phone.user = reply["UserId"];
        phone.appKey = reply["AppCode"];
        phone.loginCode = reply["LoginCode"];
    }
    return phone;
}

// Skips the app, its HTTP record and the hooks script, tamper and serverUp. A field that is
// already among the basic members replaces its value in place; others are added at the end.
nlohmann::ordered_json AppPlayer::send(const Phone& phone, int command, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json record = {{"c", command}, {"u", phone.user}, {"z", phone.loginCode}, {"t", 1798000000}};
    for (const auto& [name, value] : fields.items()) record[name] = value;
    const std::string json = record.dump();
    standin::Request request{.method = "POST", .path = "/api_en/plinks.php", .query = "", .headers = {}, .body = {}};
    request.headers["apicode"] =
        engine::toHex(engine::hmacSha256(engine::asBytes(std::string(apiKey)), engine::asBytes(json)));
    request.body = "json=" + engine::text::urlEncode(json);
    const standin::Response response = server_->handle(request);
    if (response.status != 200) return {};
    // With exceptions switched off, a body that is no JSON gives a discarded value instead of a
    // throw.
    return nlohmann::ordered_json::parse(response.body, nullptr, false);
}

// Reads the harness's record without emptying it, so the list runs from the latest launch and
// repeated calls return the earlier numbers again.
std::vector<int> AppPlayer::commands() const {
    std::vector<int> sent;
    for (const auto& request : play_->host().http().sent())
        if (request.formField == "json")
            sent.push_back(nlohmann::ordered_json::parse(request.formValue)["c"].get<int>());
    return sent;
}

// Returns the full fields of the requests with this number, in the order they were sent.
std::vector<nlohmann::ordered_json> AppPlayer::requests(int command) const {
    std::vector<nlohmann::ordered_json> sent;
    for (const auto& request : play_->host().http().sent())
        if (request.formField == "json")
            if (auto fields = nlohmann::ordered_json::parse(request.formValue); fields["c"] == command)
                sent.push_back(std::move(fields));
    return sent;
}

std::vector<std::string> AppPlayer::packageDownloads() const {
    std::vector<std::string> fetched;
    for (const auto& request : play_->host().http().sent()) {
        // The query has to go first: with it, a name ending in ".csv" would not be recognised and
        // would count as a package.
        const std::string path = request.url.substr(0, request.url.find('?'));
        if (path.find("/asset/") != std::string::npos && !path.ends_with(".csv")) fetched.push_back(path);
    }
    return fetched;
}

std::vector<std::string> AppPlayer::pages() const {
    std::vector<std::string> loaded;
    for (const std::string& url : play_->host().webViews().loads()) loaded.push_back(url.substr(0, url.find('?')));
    return loaded;
}

// Asks the server directly, so the check leaves no trace in the app's requests. The path gets a
// leading slash of its own, which means the server address has to end with one.
bool AppPlayer::serves(const std::string& url) {
    if (!url.starts_with(server)) return false;
    const std::string path = "/" + url.substr(std::string(server).size());
    const standin::Response response =
        server_->handle({.method = "GET", .path = path, .query = "", .headers = {}, .body = {}});
    // Status 200 alone is not enough; the body must also hold the start of an HTML page.
    return response.status == 200 && response.body.find("<html") != std::string::npos;
}

// A scene counts as reached only when it is loaded and the view manager holds no lock, so a test
// can act on it right away. The limit is turned into frames at 60 to the second: 10 seconds are
// 600.
bool AppPlayer::reach(const std::string& scene, int maxSeconds) {
    return play_->waitFor(
        [&] { return play_->engine().scenes().find(scene) && Rux2App::Lib::View::ViewManager::lockedLabel().empty(); },
        maxSeconds * 60, "the scene " + scene);
}

bool AppPlayer::panelUp() {
    // The panel may be missing or may exist while hidden; both count as not shown.
    engine::Node* panel = play_->find("SystemError");
    return panel && panel->activeInHierarchy();
}

}  // namespace nuvlet::testing
