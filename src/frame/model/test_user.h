#pragma once

#include <memory>

#include "frame/model/user.h"

namespace Rux2App::Lib::Model {

/// A fixture user for scenes opened without their parameters and for the offline connector: named "user" and its id,
/// with a toy name, birthplace 1, the default avatar, a first character `cid1` of sex `sex` (all parts `cid1`, every
/// palette `sex`), a twin `cid2` when above 0 and a pet `pid` when above 0.
std::shared_ptr<User> TestUser(int id, UserKind kind, UserType type, int sex, int cid1, int cid2 = 0, int pid = 0);

}  // namespace Rux2App::Lib::Model
