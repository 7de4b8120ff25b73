#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "frame/model/records.h"
#include "frame/model/user_json.h"
#include "toy/data/sheets.h"

namespace Rux2App::Lib::Model {

/// Whose user it is.
enum class UserKind { NPC = 0, ANOTHER = 1, MYSELF = 2 };
/// How the user is linked: guest, maker account, messaging service, pass-code character, or a toy.
enum class UserType { GEST = 0, YZID = 1, LINE = 2, RUX = 3, RUX2 = 4 };
/// The type's name as debug lines write it.
const char* typeName(UserType type);
enum class UserLang { JA = 0, EN = 1, KO = 2 };

/// The names of a user or character without one; the Japanese and English ones are the same.
struct GuestName {
    static constexpr std::string_view DEFAULT_USER_JA = "Nuv ORB user";
    static constexpr std::string_view DEFAULT_USER_EN = "Nuv ORB user";
    static constexpr std::string_view DEFAULT_CHARA_JA = "Nuvlet";
    static constexpr std::string_view DEFAULT_CHARA_EN = "Nuvlet";
};

/// The default birthplace codes.
struct GuestStatus {
    static constexpr int DEFAULT_BPLACE_JA = 0;
    static constexpr int DEFAULT_BPLACE_EN = 100;
};

/// Any user as the app sees it: this phone's, a friend, a town visitor, a computer-run character, a profile-book
/// entry or a party member. Built empty from an id, then filled by the `init` form of its source. Users are shared
/// by reference; the characters, pet, avatar and lists belong to the user.
///
/// The forms that read other users' data throw `FormatError` for what does not read (a number that is not one, an
/// avatar text of fewer than six items, a character that cannot be drawn) and then leave the user as it was.
/// `appLang` is the app's language (`AppData.lang`): with "en" every character read gets the default name.
class User {
public:
    explicit User(int id);

    int id() const { return mid_; }
    /// The shown name, by link type; account and messaging-service names are wrapped after 10 characters.
    std::string nickname() const;
    int itemCount() const { return mitemCount; }
    void SetItemCount(int count);
    /// The twin for an index above 0, else the first character.
    NuvCharaPtr GetCharaAt(int index) const { return index > 0 ? chara2 : chara1; }
    bool containsFriends(std::string_view ucode) const;
    bool containsProfiles(std::string_view ucode) const;
    /// Back to an egg: no family tree, an empty growth record, no twin and no pet.
    void resetChara();
    /// Forgets the linked toy and everything that came with it; keeps the account link.
    void resetToy();
    /// For the debug console.
    std::string createLog() const;

    /// The login reply. A `UserLang` that is not a number throws `FormatError`, which the login reports.
    void init(const LoginJson& json);
    /// A language only: any value but 0 is English.
    void init(int userLang);
    /// The messaging-service link. A character id that is missing, not a number or not in the sheet leaves the
    /// user a guest, with a warning.
    void init(const LineLinkJson& json);
    /// A row of the computer-run users' sheet.
    void init(const Entity_NpcList2::Param& row, std::string_view appLang = "en");
    void init(const UserJson& data, std::string_view appLang = "en");
    void init(const ToyUserJson& data, std::string_view appLang = "en");
    /// A saved character record; its name rule looks at the app's language only.
    void init(const SaveCharaJson& data, std::string_view appLang = "en");
    /// The short profile strings of the server's lists: user code, birthplace and avatar text.
    void init(const std::string& ucode, const std::string& uplace, const std::string& avastr);
    /// The same with the like counts: current, total and still to give.
    void init(const std::string& ucode, const std::string& uplace, const std::string& avastr,
              const std::vector<int>& likes);
    /// The same with a language: exactly 1 is English.
    void init(const std::string& ucode, const std::string& uplace, const std::string& avastr, int language,
              const std::vector<int>& likes);

    std::string mname = "unknown";
    NullableText myzidname;  ///< The maker account's name.
    NullableText mtoyname;   ///< The name stored in the user's toy.
    int yzid = 0;
    int lineid = 0;
    NullableText ulang;  ///< "ja" or "en".
    UserKind ukind = UserKind::NPC;
    UserType utype = UserType::GEST;
    int bplace = 0;
    NuvPetPtr pet;
    NuvCharaPtr chara1;
    NuvCharaPtr chara2;
    int gcp = 0;  ///< Points.
    int evp = 0;  ///< Event points.
    NuvAvatarPtr avatar;
    int deathCount = 0;
    int maxFamilyTrees = 99;
    std::optional<std::vector<FamilyTreePtr>> ftrees;
    int maxCharaAlbums = 10;
    std::vector<AlbumData> calbums;
    int maxProfiles = 10;
    std::optional<std::vector<ProfileBookData>> profiles;
    int maxFriends1 = 10;
    int maxFriends2 = 20;
    std::vector<FriendPtr> friends1;  ///< Made in the app.
    std::vector<FriendPtr> friends2;  ///< Made through the toy.
    std::optional<engine::Bytes> binVisit;
    int linkToyId = 0;  ///< 1-based index in the stored toy list, 0 none.
    NullableText toyKey;
    int toyFlag = 0;  ///< 1 Japanese toy, 2 English toy, 0 not from a toy.
    int like = 0;
    int likeTotal = 0;
    int likeRemain = 0;
    int mitemCount = 0;
    NullableText code;  ///< The public user code.

private:
    void initProfile(const std::string& ucode, const std::string& uplace, const std::string& avastr);

    int mid_;
};

}  // namespace Rux2App::Lib::Model
