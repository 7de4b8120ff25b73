#pragma once

#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "standin/server/call.h"

namespace standin {

/// The user types that the app knows.
enum class UserType { Guest = 0, Account = 1, Messaging = 2, PassCode = 3, Toy = 4 };

/// The user codes that friends search by: 9 characters of this alphabet.
inline constexpr const char* userCodeAlphabet = "234678ABCEHKLMNRTVWXYZ";
inline constexpr int userCodeLength = 9;
/// Real users' ids start here; lower ids belong to computer-run characters.
inline constexpr int firstUserId = 100000;

/// What a new user wears: the app's default avatar, in the text form the server carries.
inline constexpr const char* defaultAvatar = "1,1101,1201,1301,1401,1508";

/// One row of the users table, as the commands read it.
struct UserRow {
    int id = 0;
    std::string code;
    std::string appKey;
    std::string loginCode;
    int type = 0;
    int lang = 1;
    bool resident = false;
    std::string account;
    int birthplace = 100;
    std::string avatar;
    int points = 0;
    int eventPoints = 0;
    std::string toyKey;
    engine::Bytes toyData;
    std::string savedCharacters;
    int likeTotal = 0;
    bool tutorialDone = false;
    int parentExcluded = 0, parentSearch = 0, parentStamp = 0;
    bool homeAnnounced = false;
    int movedTo = 0;
};

std::optional<UserRow> findUser(Database& db, int id);
std::optional<UserRow> findUserByCode(Database& db, const std::string& code);
/// The caller's row; refuses when it has gone.
UserRow caller(const Call& call);
/// Creates a guest with fresh codes and gives its id.
int createUser(Call& call);

/// What other users' apps decode as this user's characters: the toy record of a toy user, else the saved text.
std::string characterText(const UserRow& user);
/// The toy key others send back for a toy user, "0" for anyone else.
std::string toyKeyOf(const UserRow& user);
/// Likes received today.
int likesToday(Database& db, int user, const std::string& day);

/// Puts the caller's balances into the reply as "Point" and "EventPoint".
void writeBalances(Call& call);

}  // namespace standin
