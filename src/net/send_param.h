#pragma once

#include <cstdint>
#include <string>

namespace Rux2App::Lib::Net {

/// One request to the game server. It goes out as a flat JSON object whose members keep this order, which the server
/// and the signature rely on. Start from a cleared record and set what the command needs.
struct SendParam {
    int c = 0;           ///< the command number
    int u = 0;           ///< the user id
    std::string z;       ///< the login code
    std::string v;       ///< the app version at login; the link code
    std::int64_t t = 0;  ///< local time, stamped by the transport
    int k = 0;           ///< a user type
    std::string d;       ///< a data blob in base64url, or a list
    std::string a;       ///< a small argument as text
    std::string i;       ///< a toy key
    int o = 0;           ///< the other user's id
    int b = 0;           ///< a birthplace
    int n = 0;           ///< an item, reward, application, friend or profile id
    std::string w;       ///< a pass code
    std::string m;       ///< a searched user code
    std::string q;       ///< the app key at login
    int p = 0;           ///< points
    int g = 0;           ///< a sex, reward, shop or game id
    float x = 0;         ///< latitude
    float y = 0;         ///< longitude
    int e = 0;           ///< a parental flag
    int f = 0;           ///< a parental flag, a character choice, a tutorial flag
    int s = 0;           ///< a parental flag, a score, a shop item

    /// The JSON text that is sent and signed.
    std::string toJson() const;
};

}  // namespace Rux2App::Lib::Net
