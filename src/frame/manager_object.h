#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/interfaces/connector.h"
#include "frame/interfaces/debugger.h"
#include "frame/interfaces/sound_player.h"
#include "frame/interfaces/viewer.h"
#include "frame/model/app_data.h"
#include "frame/records_fwd.h"
#include "frame/service_slot.h"

namespace Rux2App::Lib {

/// The service registry through which every scene reaches the connector, the views and the sound. The services object
/// fills it at the first start-up; it is never instantiated.
class ManagerObject {
public:
    ManagerObject() = delete;

    static inline ServiceSlot<Net::IConnector> connect;
    /// Being set marks that the services object exists.
    static inline ServiceSlot<View::IViewer> view;
    static inline ServiceSlot<Sounds::ISoundPlayer> sound;
    /// No sink is registered in this app, so `PutLog` writes nothing.
    static inline ServiceSlot<Utils::IDebugger> debug;
    /// The user of this phone, from the login on.
    static inline std::shared_ptr<Model::Player> player;
    static inline Model::AppData app;
    /// The base address of the web pages, and of the account-linking pages.
    static inline std::string serverUrl1;
    static inline std::string serverUrl2;
    /// The asset server's folder for this platform.
    static inline std::string abUrl;
    /// The game server's single endpoint.
    static inline std::string apiUrl;
    /// The request signature key. A secret: never logged or shown.
    static inline std::string apiKey;
    /// The last address that opened the running app.
    static inline std::string openUrl;

    /// Hands a developer's line to the debug sink, when there is one.
    static void PutLog(std::string_view message, bool eflag = false);
    /// Empties the registry, as before the first start-up; for tests that start the app again.
    static void clear();
};

}  // namespace Rux2App::Lib
