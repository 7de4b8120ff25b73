/*
 * Turns a scene's loosely typed parameter list into the couple to show, trying each user as two
 * pointer types.
 */
#include "scenes/home/marriage/show_params.h"

#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/test_user.h"

namespace Rux2App::Marriage {

using namespace Lib::Model;

UserPtr userOf(const engine::Value& value) {
    if (const auto* user = value.tryAs<UserPtr>()) return *user;
    if (const auto* player = value.tryAs<PlayerPtr>()) return *player;
    return nullptr;
}

ShowParams ShowParams::read(const std::optional<engine::Values>& parameter) {
    ShowParams params;
    if (!parameter) {
        params.user1 = Lib::ManagerObject::player;
        // Both character indices and the kind keep their default of 0 here.
        params.user2 = TestUser(1, UserKind::ANOTHER, UserType::RUX2, 1, 16);
        return params;
    }
    const engine::Values& values = *parameter;
    params.kind = values[0].valueOr<int>(0);
    // A value of another type leaves the user null, whereas the kind and the indices fall back to
    // 0.
    params.user1 = userOf(values[1]);
    params.kind1 = values[2].valueOr<int>(0);
    params.user2 = userOf(values[3]);
    params.kind2 = values[4].valueOr<int>(0);
    return params;
}

}  // namespace Rux2App::Marriage
