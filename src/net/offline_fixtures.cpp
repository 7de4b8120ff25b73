/*
 * Builds ready-made model objects with fixed contents: users, friends, characters, a pet,
 * achievements, items, rewards and town actions. The small builders feed the larger ones, as an
 * achievement takes its reward from pointReward() or itemReward(). Objects returned by pointer are
 * made anew on each call where the code here creates them, so changing one does not alter the
 * next.
 */
#include "net/offline_fixtures.h"

#include "frame/model/characters.h"
#include "frame/model/pet.h"

namespace Rux2App::Lib::Net::offline {

using namespace Model;

// The arguments are reordered for TestUser, which takes kind and type ahead of sex and cid.
UserPtr user(int id, int sex, int cid, UserKind kind, UserType type, int cid2) {
    return TestUser(id, kind, type, sex, cid, cid2, 0, 1);
}

FriendPtr friendOf(int id, int fid, int sex, int cid, int aid) {
    return TestFriend(id, fid, UserKind::ANOTHER, UserType::RUX2, sex, cid, 0, 0, aid);
}

namespace {

// Fills a character record and lets init() apply it. The one id serves for all four parts, so id
// 16 gives parts {16, 16, 16, 16}.
NuvCharaPtr chara(int version, int id, int grow, std::vector<int> palettes) {
    auto made = std::make_shared<NuvChara>(id);
    CharaJson json;
    json.version = version;
    json.id = id;
    json.grow = grow;
    json.name = "ぴこらん";
    json.parts = std::vector<int>{id, id, id, id};
    json.palettes = std::move(palettes);
    made->init(json);
    return made;
}

AchieveData achieve(int aid, int akind, std::string title, int count, RewardData reward) {
    AchieveData made;
    made.aid = aid;
    made.akind = akind;
    made.atitle = std::move(title);
    made.count = count;
    made.reward = std::move(reward);
    return made;
}

}  // namespace

NuvCharaPtr toyChara() {
    return chara(30, 16, 4, {0, 3, 0});
}

NuvCharaPtr passChara() {
    return chara(11, 9, 3, {0, 0, 0});
}

NuvPetPtr toyPet() {
    auto pet = std::make_shared<NuvPet>(700);
    pet->init(PetJson{.id = 700,
                      .name = std::nullopt,
                      .parts = std::vector<int>{700, 700, 700, 700},
                      .palettes = std::vector<int>{0, 0, 0}});
    return pet;
}

AchieveData achieve1() {
    return achieve(1, 2, "Test achievement\nfirst steps", 0, pointReward(100));
}

AchieveData achieve2() {
    return achieve(2, 1, "Test achievement\nan item", 0, itemReward("nv18_as16058_1"));
}

// Has the same aid as achieve1 but a count of 3 instead of 0.
AchieveData achieve3() {
    return achieve(1, 2, "Test achievement", 3, pointReward(100));
}

// Items differ only in code and the title made from it; the id is 0 for all, so it cannot tell
// them apart.
ItemData item(const std::string& code) {
    return {.id = 0, .code = code, .version = "nv18", .kind = 0, .title = "Test item " + code, .desc = {}};
}

RewardData itemReward(const std::string& code) {
    return {.kind = RewardKind::ITEM, .point = 0, .item = item(code)};
}

RewardData pointReward(int points) {
    return {.kind = RewardKind::NUVLI_PT, .point = points, .item = {}};
}

// The data is held as std::any, so a reader must cast to exactly the type that was passed in.
TownActionData action(std::string castId, int kind, std::any data) {
    return {.castId = std::move(castId), .actionId = kind, .data = std::move(data)};
}

}  // namespace Rux2App::Lib::Net::offline
