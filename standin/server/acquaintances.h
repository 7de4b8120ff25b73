#pragma once

#include "standin/server/users.h"

namespace standin {

class Database;
struct Town;
struct Room;

/// Remembers that the caller stood in a town or sat in a party room with everyone there.
void meetTown(Call& call, const Town& town);
void meetRoom(Call& call, const Room& room);
/// Remembers that the caller found another user by the code it was given.
void foundByCode(Call& call, int other);

/// Whether the caller may read another user's profile, characters and family tree, apply to it or keep its profile:
/// only users it could have met, in a town or a party, as friends or applicants, in its profile book or by the code
/// it was given. Parents who keep their child out of searches keep it out of the last of these.
bool mayReach(Call& call, const UserRow& other);

}  // namespace standin
