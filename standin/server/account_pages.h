#pragma once

#include "standin/server/call.h"
#include "standin/server/exchange.h"

namespace standin {

/// The two account pages that the app's settings open with a one-time code: linking an account ID to the
/// player ("/api/yzidjoin.php") and moving an account's data to this phone ("/api/yzidmov.php").
Response accountPage(Services& services, const Request& request);

/// Makes a one-time code for the account pages, valid for a few minutes.
std::string makePageCode(Call& call);

}  // namespace standin
