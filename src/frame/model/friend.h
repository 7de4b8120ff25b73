#pragma once

#include "frame/model/user.h"

namespace Rux2App::Lib::Model {

/// A user on a friends list.
class Friend : public User {
public:
    /// `fid` is the server's id of the friend relation.
    Friend(int id, int fid) : User(id), mfid_(fid) { ukind = UserKind::ANOTHER; }

    int fid() const { return mfid_; }

private:
    int mfid_;
};

}  // namespace Rux2App::Lib::Model
