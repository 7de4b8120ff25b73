#pragma once

#include "standin/server/call.h"

namespace standin {

/// The season, month, events, games and party of now, as commands 13 and 58 report them.
void writeEventInfo(Call& call);
/// A list of ids as the app reads them: "1,2,3", or "0" for none.
std::string idList(const std::vector<int>& ids);

}  // namespace standin
