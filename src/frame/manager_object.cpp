/*
 * Forwards log lines to the registered sink and resets the registry's static fields.
 */
#include "frame/manager_object.h"

namespace Rux2App::Lib {

void ManagerObject::PutLog(std::string_view message, bool eflag) {
    if (Utils::IDebugger* sink = debug.get()) sink->PutLog(std::string(message), eflag);
}

void ManagerObject::clear() {
    connect.reset();
    view.reset();
    sound.reset();
    debug.reset();
    player.reset();
    // A new AppData restores the defaults, such as "en" and volumes of 3.
    app = {};
    serverUrl1.clear();
    serverUrl2.clear();
    abUrl.clear();
    apiUrl.clear();
    apiKey.clear();
    openUrl.clear();
}

}  // namespace Rux2App::Lib
