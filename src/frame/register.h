#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/model/app_data.h"

namespace Rux2App::Lib {

/// Where this build of the app talks to, and the secret it signs its requests with.
struct ServerSettings {
    /// The game server's base address, ending in "/"; the web pages, the API and the assets lie below it.
    std::string server = "http://127.0.0.1:8642/";
    /// The request signature key: 15 decimal digits, handed to the app by its environment (NUVLET_API_KEY).
    std::string apiKey;
    std::string appId = "app.nuvlet.companion";
    /// Developer tools: the debug console's button over every screen.
    bool developerTools = false;

    /// The defaults, with the signature key from the environment.
    static ServerSettings fromEnvironment();
};

/// The component that makes the services object what it is: the one object that outlives every scene change. When it
/// wakes it fills the service registry from its neighbours, the build's settings and the phone's stored settings,
/// unless a services object from an earlier start-up is alive, in which case its own object goes.
class Register final : public engine::Component {
public:
    ServerSettings settings;
    /// The developers' console; when there is one the version says so with ".d".
    engine::Handle<engine::Node> debugobject;

    /// Fills the registry. Runs once, when the first services object wakes.
    void init();
    /// An address that opened the app while it runs; one asking for a restart or naming a link code reboots.
    void OnOpenUrl(const std::string& url);

protected:
    void awake() override;

private:
    void readStoredSettings();
};

}  // namespace Rux2App::Lib
