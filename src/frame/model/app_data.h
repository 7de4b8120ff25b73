#pragma once

#include <string>
#include <vector>

#include "frame/namespaces.h"

namespace Rux2App::Lib::Model {

/// One toy linked to this phone. Toys are found again by their Bluetooth address.
struct ToyData {
    /// Its 1-based number: the length of the toy list right after it was added.
    int id = 0;
    /// The toy's Bluetooth address.
    std::string uuid;
    std::string title;

    bool operator==(const ToyData&) const = default;
};

/// The application's state, held by value in the registry and copied whole where it is handed out.
struct AppData {
    /// The platform's version, with ".d" in a developer build; the server compares it at login.
    std::string version;
    /// "product" in the app, "local" for the test services.
    std::string build;
    std::string lang;
    std::string appId;
    std::string package;
    /// The app key the server issued at login. A secret: never logged or shown.
    std::string keycode;
    /// The 16 characters after the first "." of the app key.
    std::string customerNo;
    /// The version of the terms the user accepted.
    int termsCount = 0;
    /// 0 until the server has registered this phone.
    int userId = 0;
    std::string loginCode;
    std::vector<ToyData> toys;
    std::string bundle;
    bool enabledSound = true;
    /// Levels 1 to 5.
    int bgmVolume = 3;
    int seVolume = 3;
    // Parental flags; they come from the server and are never stored on the phone.
    bool enabledSearchTarget = false;
    bool enabledViewSearchFriend = false;
    int enabledStampArea = 0;
    /// Bit flags: 1 the home help page, 2 the toy-link help page, ticked "don't show again".
    int checkedHelp = 0;
    /// The news page last shown.
    std::string checkedNews;
    /// The event-board page last shown, "_" and that day as "yyMMdd".
    std::string checkedBbs;
    /// 0 in the app; any other value shows raw error codes and logs server replies.
    int debugCode = 0;
};

}  // namespace Rux2App::Lib::Model
