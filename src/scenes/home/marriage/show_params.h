#pragma once

#include <optional>

#include "engine/core/value.h"
#include "frame/model/user.h"

namespace Rux2App::Marriage {

/// The couple that the wedding and the date show: [kind, player, player's character index, partner, partner's
/// character index]. A scene opened without parameters (never by the app itself) shows the player with a fixture
/// partner; a parameter of the wrong type takes its default.
struct ShowParams {
    int kind = 0;
    Lib::Model::UserPtr user1;
    int kind1 = 0;
    Lib::Model::UserPtr user2;
    int kind2 = 0;

    static ShowParams read(const std::optional<engine::Values>& parameter);
};

/// A user among parameters, whether it was passed as the player or as any user; null when it is neither.
Lib::Model::UserPtr userOf(const engine::Value& value);

}  // namespace Rux2App::Marriage
