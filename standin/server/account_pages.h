#pragma once

#include <mutex>

#include "standin/server/call.h"
#include "standin/server/exchange.h"
#include "standin/server/guess_limit.h"

namespace standin {

/// What the account pages share with the rest of the server: its one lock, which they let go of while a password
/// is hashed, and the counts of failed guesses by account ID and by caller.
struct PageGuards {
    std::mutex& mutex;
    GuessLimit& byAccount;
    GuessLimit& byCaller;
};

/// The two account pages that the app's settings open with a one-time code: linking an account ID to the
/// player ("/api/yzidjoin.php") and moving an account's data to this phone ("/api/yzidmov.php").
/// Takes the lock itself.
Response accountPage(Services& services, PageGuards& guards, const Request& request);

/// Makes a one-time code for the account pages, valid for a few minutes.
std::string makePageCode(Call& call);

}  // namespace standin
