/*
 * Turns a reward code into a single database write for the caller, with the code's first letters
 * choosing between an item and the two balances.
 */
#include "standin/server/rewards.h"

#include "engine/core/text.h"
#include "standin/server/database.h"

namespace standin {

bool grantReward(Call& call, const std::string& code) {
    auto& db = call.db();
    // A shorter "nv" code falls through and is refused below.
    if (code.starts_with("nv") && code.size() > 4) {
        db.run("INSERT INTO presents (user_id, item) VALUES (?, ?)", call.user, code);
        return true;
    }
    if (code.size() < 2 || (code[0] != 'g' && code[0] != 'p')) return false;
    // "g50" adds 50 to points and "p50" adds 50 to event_points, while "g0" gives nothing.
    const auto amount = engine::text::toInt(code.substr(1));
    if (!amount || *amount <= 0) return false;
    db.run(code[0] == 'g' ? "UPDATE users SET points = points + ? WHERE id = ?"
                          : "UPDATE users SET event_points = event_points + ? WHERE id = ?",
           *amount, call.user);
    return true;
}

}  // namespace standin
