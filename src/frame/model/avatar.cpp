/*
 * Converts an avatar between its six part numbers and its comma-separated text. Reading text ends
 * in the record overload of init, so both inputs set the fields in one place.
 */
#include "frame/model/avatar.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/text.h"
#include "frame/model/format_error.h"

namespace Rux2App::Lib::Model {

void NuvAvatar::init(const AvatarJson& data) {
    msex_ = data.sex;
    mbody_ = data.body;
    mhair_ = data.hair;
    mface_ = data.face;
    mtops_ = data.tops;
    mbottoms_ = data.bottoms;
}

void NuvAvatar::init(std::string_view avatardata) {
    const std::vector<std::string> items = engine::text::split(avatardata, ',');
    // Items after the sixth are ignored.
    if (items.size() < 6) throw FormatError(fmt::format("avatar text has too few items: {}", avatardata));
    // Numbers collect here first, so a bad item throws before any field changes.
    std::array<int, 6> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<int> value = engine::text::toInt(items[i]);
        if (!value) throw FormatError(fmt::format("avatar text item is not a number: {}", items[i]));
        values[i] = *value;
    }
    // Face and hair cross over: in "1,1101,1201,1301,1401,1508" item 2, 1201, is the face and item
    // 3, 1301, the hair.
    init(AvatarJson{.sex = values[0],
                    .body = values[1],
                    .hair = values[3],
                    .face = values[2],
                    .tops = values[4],
                    .bottoms = values[5]});
}

std::string NuvAvatar::GetString() const {
    return fmt::format("{},{},{},{},{},{}", msex_, mbody_, mface_, mhair_, mtops_, mbottoms_);
}

}  // namespace Rux2App::Lib::Model
