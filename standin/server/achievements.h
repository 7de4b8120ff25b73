#pragma once

#include "standin/server/call.h"

namespace standin {

/// What the achievements count.
enum class Deed { TownVisit, Stamp, Like, Proposal, Friend, Party, Game, Treasure, ToyLink, Profile };

/// Counts a deed of the caller; every step it reaches grants its reward and waits to be announced.
void progress(Call& call, Deed deed, int by = 1);
/// Raises the count of a deed to at least `count`, for deeds that are a number of things held (friends).
void progressTo(Call& call, Deed deed, int count);
/// The steps earned since they were last announced, in the app's "AchievementRewardList" form; they are then
/// announced.
Json announceEarned(Call& call);
/// Every achievement with the caller's progress and steps, in the app's "ChallengeList" form.
Json challengeList(Call& call);

}  // namespace standin
