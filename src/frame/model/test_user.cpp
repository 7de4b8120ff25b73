#include "frame/model/test_user.h"

#include <string>

#include "frame/model/avatar.h"
#include "frame/model/characters.h"
#include "frame/model/pet.h"

namespace Rux2App::Lib::Model {

namespace {

NuvCharaPtr fixtureChara(int cid, int sex, UserType type, const std::string& name) {
    auto chara = std::make_shared<NuvChara>(cid, name);
    CharaJson json;
    json.version = type == UserType::RUX ? 10 : 30;
    json.id = cid;
    json.sex = sex;
    json.name = name;
    json.we = "";
    json.ws = "";
    json.parts = std::vector<int>{cid, cid, cid, cid};
    json.palettes = std::vector<int>{sex, sex, sex};
    chara->init(json);
    chara->SetGrow(NuvChara::GetGrow(cid));
    return chara;
}

}  // namespace

std::shared_ptr<User> TestUser(int id, UserKind kind, UserType type, int sex, int cid1, int cid2, int pid) {
    auto user = std::make_shared<User>(id);
    user->mname = "user" + std::to_string(id);
    user->mtoyname = "TESTUSER" + std::to_string(id);
    user->ukind = kind;
    user->utype = type;
    user->bplace = 1;
    user->avatar = std::make_shared<NuvAvatar>();
    user->chara1 = fixtureChara(cid1, sex, type, "NUVLET1");
    if (cid2 > 0) user->chara2 = fixtureChara(cid2, sex, type, "NUVLET2");
    if (pid > 0) {
        auto pet = std::make_shared<NuvPet>(pid);
        pet->init(PetJson{
            .id = pid, .name = std::nullopt, .parts = std::vector<int>{pid, pid}, .palettes = std::vector<int>{7}});
        user->pet = std::move(pet);
    }
    user->profiles.emplace();
    return user;
}

}  // namespace Rux2App::Lib::Model
