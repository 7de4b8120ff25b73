#pragma once

#include <string>

#include "standin/server/call.h"

namespace standin {

/// Gives the caller what a reward code names: "nv..." an item into the present box, "g" and digits points,
/// "p" and digits event points; anything else gives nothing. Returns whether something was given.
bool grantReward(Call& call, const std::string& code);

/// The present box holds at most this many unsent items.
inline constexpr int presentBoxLimit = 999;

}  // namespace standin
