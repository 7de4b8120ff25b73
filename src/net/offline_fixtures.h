#pragma once

#include <string>

#include "frame/model/records.h"
#include "frame/model/test_user.h"

/// The made-up data that the offline connector answers with.
namespace Rux2App::Lib::Net::offline {

/// Test user `id`: another user's toy character `cid` of sex `sex`, unless told otherwise.
Model::UserPtr user(int id, int sex, int cid, Model::UserKind kind = Model::UserKind::ANOTHER,
                    Model::UserType type = Model::UserType::RUX2, int cid2 = 0);
/// A friend of the player with the relation id `fid`.
Model::FriendPtr friendOf(int id, int fid, int sex, int cid, int aid = 1);

/// The grown-up character 16, named "ぴこらん", that a read toy brings.
Model::NuvCharaPtr toyChara();
/// The child character 9 that a pass code brings.
Model::NuvCharaPtr passChara();
/// The companion pet 700 that a read toy brings.
Model::NuvPetPtr toyPet();

/// The achievements: 100 points for the first two steps, an item, and 100 points three steps away.
Model::AchieveData achieve1();
Model::AchieveData achieve2();
Model::AchieveData achieve3();

/// An item of the "nv18" packages by its code.
Model::ItemData item(const std::string& code);
Model::RewardData itemReward(const std::string& code);
Model::RewardData pointReward(int points);

/// A town action of the cast `castId` with its data.
Model::TownActionData action(std::string castId, int kind, std::any data = {});

}  // namespace Rux2App::Lib::Net::offline
