#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "frame/model/avatar.h"
#include "frame/model/characters.h"
#include "frame/model/family_tree.h"
#include "frame/model/pet.h"

/// The records from which a user is filled: what the server, the toy and the sheets give.
namespace Rux2App::Lib::Model {

/// The maker account a user is linked to.
struct YzIdJson {
    int id = 0;
    NullableText name;
};

/// The user data of one toy, as the toy codec reads it from a toy user record.
struct ToyUserJson {
    int random1 = 0;  ///< First 16-bit random id of the toy data.
    int random3 = 0;  ///< Second 16-bit random id of the toy data.
    NullableText nickname;
    bool enabledChara1 = false;
    bool enabledChara2 = false;
    bool enabledPet = false;
    CharaJson chara1;
    CharaJson chara2;
    PetJson pet;
    std::optional<std::vector<AlbumJson>> calbums;
    std::optional<std::vector<FamilyTreeJson>> ftrees;
    std::optional<engine::Bytes> binData;  ///< The raw record.
    NullableText toyKey;                   ///< The caller sets it; it names the toy to the server.
    int toylang = 0;                       ///< 1 Japanese toy, 2 English toy.

    bool operator==(const ToyUserJson&) const = default;
};

/// A full user record.
struct UserJson {
    int uid = 0;
    NullableText ucode;
    int utype = 0;  ///< A `UserType`.
    int ukind = 0;  ///< A `UserKind`.
    NullableText uname;
    int uplace = 0;
    NullableText ulang;  ///< "ja" or "en".
    AvatarJson avatar;
    ToyUserJson toyuser;
    YzIdJson yzid;
};

/// The login reply.
struct LoginJson {
    int ResultCode = 0;
    int UserId = 0;
    int UserKind = 0;  ///< The user's link type, a `UserType`.
    std::string AppCode;
    std::string AppVersion;
    int TermsCount = 0;
    std::string AssetVersion;
    std::string MovingFlag;
    std::string LoginCode;
    std::string InfoHtml;
    std::string EventInfoHtml;
    std::string YzidFlag;
    std::string YzidName;
    std::string MenteFlag;
    std::string UserLang;  ///< A `UserLang` as a decimal number.
    std::string ServerDate;
    int c = 0;
};

/// The reply of the messaging-service link.
struct LineLinkJson {
    int ResultCode = 0;
    int ResultDetail = 0;
    std::string LineApp;  ///< "name=value" pairs joined by "&".
    std::string ServerDate;
    int c = 0;
};

}  // namespace Rux2App::Lib::Model
