/*
 * Starts the app's services object: it fills the ManagerObject registry with addresses, the
 * services found on its own node and the phone's stored settings, then listens for addresses that
 * open the app. Waking runs init only when no view service is alive, so a second object goes
 * without touching the registry.
 */
#include "frame/register.h"

#include <cstdlib>

#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"

namespace Rux2App::Lib {
namespace {

/// Takes the component of `node` that implements the interface into the registry's slot.
template <class Interface>
void take(const engine::Node& node, ServiceSlot<Interface>& slot) {
    // The slot needs an owner whose lifetime it can watch. The interface itself need not be a
    // Component, so dynamic_cast crosses over to the object behind it. Without such a service the
    // slot stays as it was.
    if (Interface* service = node.get<Interface>()) slot.set(*service, *dynamic_cast<engine::Component*>(service));
}

}  // namespace

ServerSettings ServerSettings::fromEnvironment() {
    ServerSettings settings;
    // A variable set to empty text counts as unset.
    if (const char* key = std::getenv("NUVLET_API_KEY"); key && *key) settings.apiKey = key;
    return settings;
}

void Register::awake() {
    engine::Log::info("Register.Awake");
    if (ManagerObject::view) {
        node().destroy();
        return;
    }
    init();
    engine().scenes().keep(node());
}

void Register::init() {
    Model::AppData& app = ManagerObject::app;
    app.debugCode = 0;
    app.lang = "en";
    app.build = "product";
    app.version = std::string(engine::BuildInfo::version) + (debugobject ? ".d" : "");
    app.package = app.appId = settings.appId;
    std::string base = settings.server;
    // The paths below are appended directly, so the base must end in a slash.
    if (!base.ends_with('/')) base += '/';
    ManagerObject::serverUrl1 = ManagerObject::serverUrl2 = base;
    ManagerObject::apiUrl = base + "api_en/plinks.php";
    ManagerObject::abUrl = base + "asset/v7/Android";
    ManagerObject::apiKey = settings.apiKey;
    if (settings.apiKey.empty()) engine::Log::warning("Register.init:no request signature key (NUVLET_API_KEY)");

    take(node(), ManagerObject::view);
    take(node(), ManagerObject::connect);
    take(node(), ManagerObject::sound);
    readStoredSettings();

    // The listener may be called after this component has gone, so it holds a handle and tests it
    // instead of a bare `this`.
    const engine::Handle<Register> self(this);
    engine().platform().system.setOpenUrlListener([self](const std::string& url) {
        if (self) self->OnOpenUrl(url);
    });
}

void Register::readStoredSettings() {
    const engine::SettingsStore& stored = engine().platform().settings;
    Model::AppData& app = ManagerObject::app;
    app.userId = stored.getInt("UserId", 0);
    app.keycode = stored.getString("AppKey", "");
    app.enabledSound = stored.getInt("MasterVolume", 1) == 1;
    app.seVolume = stored.getInt("SeVolume", 3);
    app.bgmVolume = stored.getInt("BgmVolume", 3);
    app.checkedHelp = stored.getInt("CheckedHelp", 0);
    app.checkedNews = stored.getString("CheckedNews", "");
    app.checkedBbs = stored.getString("CheckedBbs", "");
    engine::Log::info("get local data:{}", app.userId);
    engine::Log::info("get local flag:{},{},{}", app.checkedHelp, app.checkedNews, app.checkedBbs);

    // Cleared first, so that an empty or unreadable list leaves no earlier toys behind.
    app.toys.clear();
    const std::string toys = stored.getString("toyList", "");
    if (toys.empty()) return;
    // A list that cannot be read must not stop every launch: the toys are linked again.
    std::optional<std::vector<Model::ToyData>> read;
    try {
        // Without a reader `read` stays empty, which ends in the same warning below as a failed
        // read.
        if (readToys) read = readToys(toys);
    } catch (const std::exception& error) {
        engine::Log::warning("Register.init:toyList unreadable: {}", error.what());
    }
    if (read)
        app.toys = std::move(*read);
    else
        engine::Log::warning("Register.init:toyList unreadable, starting with no toys");
}

void Register::OnOpenUrl(const std::string& url) {
    ManagerObject::PutLog("OnOpenUrl:" + url);
    ManagerObject::openUrl = url;
    // "?v=" is found only where v is the first parameter. Other addresses are just stored.
    if ((url.find("restart") != std::string::npos || url.find("?v=") != std::string::npos) && ManagerObject::view)
        ManagerObject::view->reboot();
}

}  // namespace Rux2App::Lib
