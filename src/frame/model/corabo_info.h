#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/namespaces.h"

namespace Rux2App::Lib::Model {

/// The settings of one collaboration event, a data asset "CoraboInfo" + the event's id in its own package. They say
/// what the event brings to the town, the mini-games, the shop and the party.
struct CoraboInfo {
    /// One computer-run user that the event puts in the town.
    struct TownSpUser {
        double uid = 0;  ///< 0 or less: none.
        double spot = 0;
        double reward = 0;  ///< The reward id it gives.
    };

    int id = 0;
    int build = 0;
    std::string title;
    bool town_flag = false;
    std::string town_abkey;
    std::vector<int> town_sp_uids;
    std::vector<int> town_sp_spots;
    std::vector<TownSpUser> town_spusers;
    bool game_flag = false;
    std::vector<int> game_sp_uids;
    bool shop_flag = false;
    std::vector<int> shop_guest_cids;
    bool party_flag = false;
    std::string party_abkey;
    std::string party_assetkey;
    std::vector<int> party_sp_uids;
    /// 1: the party's guest is chosen by the player's sex; otherwise at random.
    int npcMode = 0;

    /// Reads the asset's JSON text; absent members keep their defaults. Throws `FormatError` for text of another shape.
    static CoraboInfo fromJson(std::string_view text);
};

}  // namespace Rux2App::Lib::Model
