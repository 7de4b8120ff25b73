/*
 * Builds users and friends filled with fixed sample data. `TestUser` and `TestFriend` each create
 * the object, let `fillFixture` set the shared parts, then add the toy name and one or two
 * characters. Both end up with friends lists, whose entries `listedFriend` builds from a user
 * record instead, without calling `fillFixture`, so friends do not nest endlessly.
 */
#include "frame/model/test_user.h"

#include <string>

#include "frame/model/avatar.h"
#include "frame/model/characters.h"
#include "frame/model/family_tree.h"
#include "frame/model/pet.h"

namespace Rux2App::Lib::Model {

namespace {

NuvCharaPtr fixtureChara(int cid, int sex, UserType type, const std::string& name, int palette) {
    auto chara = std::make_shared<NuvChara>(cid, name);
    CharaJson json;
    json.version = type == UserType::RUX ? 10 : 30;
    json.id = cid;
    json.sex = sex;
    json.name = name;
    json.we = "";
    json.ws = "";
    // Character 17 with palette 2 gets parts 17, 17, 17, 17 and palettes 2, 2, 2.
    json.parts = std::vector<int>{cid, cid, cid, cid};
    json.palettes = std::vector<int>{palette, palette, palette};
    chara->init(json);
    // The record above is given no growth value, so it is set directly, derived from the character
    // id.
    chara->SetGrow(NuvChara::GetGrow(cid));
    return chara;
}

/// A friend as the friends lists hold one: one character, read from a plain user record.
FriendPtr listedFriend(int uid, int fid, int cid) {
    auto user = std::make_shared<Friend>(uid, fid);
    UserJson json;
    json.uid = uid;
    json.utype = int(UserType::RUX2);
    json.ukind = int(UserKind::ANOTHER);
    json.uname = "user" + std::to_string(uid);
    json.uplace = 1;
    json.avatar = {.sex = 1, .body = 1101, .hair = 1301, .face = 1201, .tops = 1401, .bottoms = 1508};
    json.toyuser.nickname = "TESTUSER" + std::to_string(uid);
    json.toyuser.enabledChara1 = true;
    json.toyuser.chara1.version = 30;
    json.toyuser.chara1.id = cid;
    // Here the growth value travels in the record, unlike in `fixtureChara`.
    json.toyuser.chara1.grow = NuvChara::GetGrow(cid);
    json.toyuser.chara1.name = "NUVLET1";
    json.toyuser.chara1.parts = std::vector<int>{cid, cid, cid, cid};
    json.toyuser.chara1.palettes = std::vector<int>{0, 0, 0};
    user->init(json);
    return user;
}

/// What every fixture user carries besides its characters.
void fillFixture(User& user, UserKind kind, UserType type, int pid) {
    user.mname = "user" + std::to_string(user.id());
    user.ukind = kind;
    user.utype = type;
    user.bplace = 1;
    user.avatar = std::make_shared<NuvAvatar>();
    // With a `pid` of 0 or below, `pet` is left as the user's constructor set it.
    if (pid > 0) {
        auto pet = std::make_shared<NuvPet>(pid);
        pet->init(PetJson{
            .id = pid, .name = std::nullopt, .parts = std::vector<int>{pid, pid}, .palettes = std::vector<int>{7}});
        user.pet = std::move(pet);
    }
    user.friends1 = {listedFriend(901, 1, 17)};
    user.friends2 = {listedFriend(902, 2, 18)};
    user.ftrees = std::vector<FamilyTreePtr>{std::make_shared<FamilyTree>()};
    user.calbums = {AlbumData{}};
    // Uses the same id, 901, as the friend in `friends1`; keep the two in step when changing
    // either.
    user.profiles = std::vector<ProfileBookData>{ProfileBookData(901, 16)};
}

}  // namespace

std::shared_ptr<User> TestUser(int id, UserKind kind, UserType type, int sex, int cid1, int cid2, int pid, int) {
    auto user = std::make_shared<User>(id);
    fillFixture(*user, kind, type, pid);
    user->mtoyname = "TESTUSER" + std::to_string(id);
    user->chara1 = fixtureChara(cid1, sex, type, "NUVLET1", sex);
    // A `cid2` of 0 or below means no second character, and `chara2` is not touched.
    if (cid2 > 0) user->chara2 = fixtureChara(cid2, sex, type, "NUVLET2", sex);
    return user;
}

std::shared_ptr<Friend> TestFriend(int uid, int fid, UserKind kind, UserType type, int sex, int cid1, int cid2, int pid,
                                   int aid) {
    auto user = std::make_shared<Friend>(uid, fid);
    fillFixture(*user, kind, type, pid);
    user->mtoyname = "toy_user" + std::to_string(uid);
    // The palettes are fixed at 1 and 2 here, whereas `TestUser` takes them from `sex`.
    user->chara1 = fixtureChara(cid1, sex, type, "nuvlet 1", 1);
    if (cid2 > 0) user->chara2 = fixtureChara(cid2, sex, type, "nuvlet 2", 2);
    AvatarJson parts{.sex = 1, .body = 1101, .hair = 1301, .face = 1201, .tops = 1401, .bottoms = aid};
    // Relies on `fillFixture` having created the avatar, so it must run after that call. Apart
    // from `aid`, the parts equal those of the listed friends.
    user->avatar->init(parts);
    return user;
}

}  // namespace Rux2App::Lib::Model
