#pragma once

#include <string>
#include <vector>

#include "frame/model/nullable.h"

namespace Rux2App::Lib::Model {

/// One toy linked to this phone. Field names and order are part of the stored toy list's object stream.
struct ToyData {
    int id = 0;          ///< Its 1-based number: the length of the list right after it was added.
    NullableText uuid;   ///< The toy's Bluetooth address, by which it is found again.
    NullableText title;  ///< Shown in the toy list; a new toy gets "My Nuvlet".

    bool operator==(const ToyData&) const = default;
};

/// The application's state, copied whole where it is handed out.
struct AppData {
    std::string version;  ///< As the platform reports it.
    std::string build;    ///< "product", or "local" in the test services object.
    std::string lang = "en";
    std::string appId;
    std::string package;
    std::string keycode;     ///< The app key from the login (stored as "AppKey").
    std::string customerNo;  ///< The 16 characters after the app key's first ".".
    int termsCount = 0;      ///< The version of the terms the user accepted.
    int userId = 0;          ///< 0 until registered.
    std::string loginCode;
    std::vector<ToyData> toys;  ///< Stored as "toyList".
    std::string bundle;         ///< Read and written by nobody.
    bool enabledSound = true;
    int bgmVolume = 3;                 ///< 1 to 5.
    int seVolume = 3;                  ///< 1 to 5.
    bool enabledSearchTarget = false;  ///< Parental flags, from the server, never stored here.
    bool enabledViewSearchFriend = false;
    int enabledStampArea = 0;
    int checkedHelp = 0;      ///< Bit 1: the home help stays shut; bit 2: the toy-link help.
    std::string checkedNews;  ///< The news page last shown.
    std::string checkedBbs;   ///< The event-board page last shown, "_" and the day as "yyMMdd".
    int debugCode = 0;
};

}  // namespace Rux2App::Lib::Model
