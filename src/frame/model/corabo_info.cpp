/*
 * Reads event settings from JSON through nlohmann/json conversions and reports that library's
 * failures as `FormatError`.
 */
#include "frame/model/corabo_info.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "frame/model/format_error.h"

namespace Rux2App::Lib::Model {

using Json = nlohmann::json;

// Each key must equal its member's name; an absent one takes the value of a default-built object.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CoraboInfo::TownSpUser, uid, spot, reward)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CoraboInfo, id, build, title, town_flag, town_abkey, town_sp_uids,
                                                town_sp_spots, town_spusers, game_flag, game_sp_uids, shop_flag,
                                                shop_guest_cids, party_flag, party_abkey, party_assetkey, party_sp_uids,
                                                npcMode)

CoraboInfo CoraboInfo::fromJson(std::string_view text) {
    try {
        // A value of the wrong type throws here just as malformed text does.
        return Json::parse(text).get<CoraboInfo>();
    } catch (const Json::exception& error) {
        throw FormatError(fmt::format("event settings do not read: {}", error.what()));
    }
}

}  // namespace Rux2App::Lib::Model
