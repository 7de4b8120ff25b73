#pragma once

#include "frame/model/user.h"

namespace Rux2App::Lib::Model {

/// The user of this phone.
class Player : public User {
public:
    explicit Player(int id) : User(id) { ukind = UserKind::MYSELF; }
};

using PlayerPtr = std::shared_ptr<Player>;

}  // namespace Rux2App::Lib::Model
