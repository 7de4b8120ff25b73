#pragma once

#include "frame/namespaces.h"

namespace Rux2App::Lib::Model {

/// The scene labels that have a name of their own. "TownEvent" is the prefix of the seasonal event scenes; the party's
/// label comes from the server, and a few others are written as text where they are used.
struct SceneLabel {
    static constexpr const char* TITLE = "Title";
    static constexpr const char* HOME = "Home";
    static constexpr const char* TOWN = "Town";
    static constexpr const char* GEST_GATE = "GestGate";
    static constexpr const char* MACHI_CON = "MachiCon";
    static constexpr const char* PROPOSE = "Propose";
    static constexpr const char* MARRIAGE = "Marriage";
    static constexpr const char* MARRIAGE_DATE = "MarriageDate";
    static constexpr const char* SETTING = "Setting";
    static constexpr const char* PROFILE = "Profile";
    static constexpr const char* PROFILE_TOWN = "Profile_town";
    static constexpr const char* PROFILE_EXCHANGE = "Profile_exchange";
    static constexpr const char* MINIGAME1 = "Minigame1";
    static constexpr const char* MINIGAME2 = "Minigame2";
    static constexpr const char* ACHIEVES = "Achieves";
    static constexpr const char* ACHIEVE_CLEAR = "Achieve_Clear";
    static constexpr const char* FRIENDS = "Friends";
    static constexpr const char* DISCOVER = "Discover";
    static constexpr const char* ITEMBOX = "ItemBox";
    static constexpr const char* PAPA_MAMA = "PapaMama";
    static constexpr const char* EVENT_TITLE = "EventTitle";
    static constexpr const char* TOWN_EVENT = "TownEvent";
    static constexpr const char* POINT_SHOP = "PointShop";
};

}  // namespace Rux2App::Lib::Model
