#pragma once

#include <vector>

#include "frame/model/records.h"

namespace Rux2App::Lib::Net {

/// How the party pairs off, worked out on the phone from everybody's counts. `loves[i][j]` is how much the member at
/// seat i liked seat j (seats 0 to 3 male, 4 to 7 female). Each member picks one of its highest counts of the other
/// sex at random; each female whom a male picked gets one confession, made by the lowest seat among the males who
/// picked her, with the others as rivals, and it succeeds for the one of them she picked back.
/// `debugCode` 0x80 lets every confession fail; 0x40 leaves only a successful one of the player at `playerSeat`.
std::vector<Model::PartyResultData::AnsData> pairParty(const std::vector<std::vector<int>>& loves, int playerSeat,
                                                       int debugCode);

}  // namespace Rux2App::Lib::Net
