#pragma once

#include <memory>

#include "frame/model/friend.h"
#include "frame/model/user.h"

namespace Rux2App::Lib::Model {

/// A fixture user for scenes opened without their parameters, the offline connector and the developers' tools: named
/// "user" and its id, toy name "TESTUSER" and its id, birthplace 1, the default avatar, a first character `cid1` of
/// sex `sex` (all parts `cid1`, every palette `sex`), a twin `cid2` when above 0 and a pet `pid` when above 0. It
/// has one friend made in the app (user 901) and one through the toy (user 902), one empty family-tree generation,
/// one empty album entry and one profile-book entry. `aid` is taken for symmetry with `TestFriend` and not used.
std::shared_ptr<User> TestUser(int id, UserKind kind, UserType type, int sex, int cid1, int cid2 = 0, int pid = 0,
                               int aid = 1);

/// The same fixture as a friend with the relation id `fid`: toy name "toy_user" and its id, characters named
/// "nuvlet 1" and "nuvlet 2", and an avatar whose bottoms part is `aid`.
std::shared_ptr<Friend> TestFriend(int uid, int fid, UserKind kind, UserType type, int sex, int cid1, int cid2 = 0,
                                   int pid = 0, int aid = 1);

}  // namespace Rux2App::Lib::Model
