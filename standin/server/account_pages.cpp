/*
 * Serves the HTML pages on which a player links an account ID or moves an account's player to this
 * phone. A request is tied to a player by a short-lived code from `makePageCode`, which the form
 * carries along in a hidden field. `accountPage` answers what needs no password through `before`,
 * then checks the guess limits, loads the account, hashes the password with the lock released, and
 * checks again that nothing has changed. Only then does it run `link` or `move` inside a
 * transaction. Both take an `Attempt` whose account, hash and `passwordRight` are already filled
 * in.
 */
#include "standin/server/account_pages.h"

#include <SQLiteCpp/Transaction.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <optional>

#include "engine/core/text.h"
#include "standin/server/database.h"
#include "standin/server/random_source.h"
#include "standin/server/users.h"

namespace standin {
namespace {

// Added to the clock when a code is made: one made at 1000 expires at 1600 and is already refused
// at 1600 itself.
constexpr double codeLifetime = 600;
// Not stored with an account, so changing it makes every hash already saved stop matching its
// password.
constexpr int hashRounds = 100000;

// Goes over the text once, so the "&" of a replacement is not escaped again: "<b>" becomes
// "&lt;b&gt;". Both kinds of quotes are covered, which lets the result stand inside an attribute
// value.
std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Splits before decoding, so an encoded "&" or "=" stays part of its value: "name=a%26b&x" gives
// name "a&b" and drops "x", which has no "=". Only the first "=" divides a pair, and a repeated
// field keeps its last value.
std::map<std::string, std::string> formOf(std::string_view text) {
    std::map<std::string, std::string> fields;
    for (const auto& pair : engine::text::split(text, '&')) {
        const auto eq = pair.find('=');
        if (eq != std::string::npos)
            fields[engine::text::urlDecode(pair.substr(0, eq))] = engine::text::urlDecode(pair.substr(eq + 1));
    }
    return fields;
}

// PBKDF2 with HMAC-SHA-256. The same password and salt give the same 32 bytes, which is how a
// typed password is compared with a stored hash.
engine::Bytes hashPassword(const std::string& password, engine::ByteView salt) {
    engine::Bytes hash(32);
    PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt.data(), int(salt.size()), hashRounds, EVP_sha256(),
                      int(hash.size()), hash.data());
    return hash;
}

bool validName(const std::string& name) {
    if (name.size() < 3 || name.size() > 20) return false;
    // Read as unsigned because `std::isalnum` is undefined for negative values, which the bytes of
    // non-ASCII text can be where `char` is signed.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

// The app's script bridge delivers what the page hands to it; a browser outside the app just stays on the page.
constexpr const char* pageStyle = R"(<style>
body { margin: 0; font-family: "M PLUS 2", "DejaVu Sans", sans-serif; background: #fff9ec; color: #5b3a52; }
main { max-width: 900px; margin: 0 auto; padding: 32px; text-align: center; }
h1 { font-size: 44px; margin: 8px 0 16px; } p { font-size: 30px; }
.card { background: #ffffff; border: 5px solid #5b3a52; border-radius: 36px; padding: 28px; margin: 24px 0; }
input { font-size: 30px; padding: 12px 18px; border: 4px solid #5b3a52; border-radius: 20px; width: 70%;
        margin: 10px 0; background: #fff9ec; color: #5b3a52; }
button { font-size: 32px; padding: 18px 40px; margin: 14px; border: 5px solid #5b3a52; border-radius: 44px;
         background: #7fdcb4; color: #5b3a52; box-shadow: 0 8px 0 #5b3a52; min-height: 88px; }
button:active { transform: translateY(6px); box-shadow: 0 2px 0 #5b3a52; }
button.back { background: #ffd45e; } .error { color: #c2185b; }
</style>
<script>
function tell(message) {
    if (window.nuvlet && typeof window.nuvlet.post === "function") window.nuvlet.post(message);
}
</script>)";

// Escapes the title but inserts `body` as markup, so callers escape any player-supplied text they
// put in it. The status is 200 even for a page that reports an error.
Response html(const std::string& title, const std::string& body) {
    const std::string page =
        "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
        escape(title) + "</title>" + pageStyle + "</head><body><main><h1>" + escape(title) + "</h1>" + body +
        "</main></body></html>";
    return {.status = 200, .contentType = "text/html; charset=utf-8", .body = page, .note = title};
}

// `message` ends up in a single-quoted script string inside a double-quoted attribute, and `label`
// is inserted as markup. Both are meant to be plain literals without quotes.
std::string button(const char* label, const char* message, bool back = false) {
    return std::string("<button type=\"button\"") + (back ? " class=\"back\"" : "") + " onclick=\"tell('" + message +
           "')\">" + label + "</button>";
}

// The hidden "login" field hands the code on to the post, so a retry after an error keeps working
// with the same code. The typed ID and password are not filled in again. `action` and `submit` go
// in unescaped.
std::string accountForm(const std::string& action, const std::string& code, const char* submit,
                        const std::string& error) {
    return "<div class=\"card\">" + (error.empty() ? "" : "<p class=\"error\">" + escape(error) + "</p>") +
           "<form method=\"post\" action=\"" + action + "\"><input type=\"hidden\" name=\"login\" value=\"" +
           escape(code) +
           "\"><p><input name=\"name\" placeholder=\"Account ID\" autocomplete=\"username\" maxlength=\"20\"></p>"
           "<p><input name=\"password\" type=\"password\" placeholder=\"Password\" "
           "autocomplete=\"current-password\" maxlength=\"64\"></p><button type=\"submit\">" +
           submit + "</button></form></div>" + button("Back", "returnsetting", true);
}

// Gives nothing both for an unknown code and for an expired one. Looking a code up doesn't use it
// up, so a page can be shown and its form posted with the same code.
std::optional<int> userOfCode(Database& db, const std::string& code, double now) {
    auto q = db.query("SELECT user_id FROM page_codes WHERE code = ? AND expires > ?", code, now);
    if (!q.executeStep()) return std::nullopt;
    return q.getColumn(0).getInt();
}

/// An account's stored password, and whether the password given matches it.
struct Account {
    int user = 0;
    engine::Bytes salt, hash;
    // Left false by `storedAccount` and set only after the account has been compared with a fresh
    // read. Because `operator==` includes it, setting it earlier would make an unchanged account
    // look changed.
    bool passwordRight = false;

    bool operator==(const Account&) const = default;
};

std::optional<Account> storedAccount(Database& db, const std::string& name) {
    auto q = db.query("SELECT salt, hash, user_id FROM accounts WHERE name = ?", name);
    if (!q.executeStep()) return std::nullopt;
    // Copies the blob, since SQLite's pointer is good only while the statement stays on this row.
    auto bytes = [&q](int column) {
        const auto* data = static_cast<const std::uint8_t*>(q.getColumn(column).getBlob());
        return engine::Bytes(data, data + q.getColumn(column).getBytes());
    };
    return Account{q.getColumn(2).getInt(), bytes(0), bytes(1), false};
}

/// One posted form: who posts it, what it names and the hash of its password, made outside the lock.
struct Attempt {
    int user = 0;
    std::string code, name, password;
    std::optional<Account> account;
    /// The hash of the password with the account's salt, or with `salt` for a new account.
    engine::Bytes hash, salt;
};

// An existing account is accepted only if it already belongs to this player and the password
// matches; any other existing ID is reported as taken. The refusal returns before the first write,
// so the caller's commit then changes nothing.
Response link(Database& db, const Attempt& attempt) {
    if (attempt.account) {
        if (attempt.account->user != attempt.user || !attempt.account->passwordRight)
            return html("Link your account ID", accountForm("/api/yzidjoin.php", attempt.code, "Link",
                                                            "That account ID is taken. Try another one."));
    } else {
        // `accountPage` made this salt and the hash from it, as no account with that name was
        // found.
        db.run("INSERT INTO accounts (name, salt, hash, user_id) VALUES (?, ?, ?, ?)", attempt.name, attempt.salt,
               attempt.hash, attempt.user);
    }
    // A user type of 0 becomes 1, while any other type stays as it is.
    db.run("UPDATE users SET account = ?, user_type = CASE user_type WHEN 0 THEN 1 ELSE user_type END WHERE id = ?",
           attempt.name, attempt.user);
    // Uses up the code, so a second post of the same form gets the timed-out page.
    db.run("DELETE FROM page_codes WHERE code = ?", attempt.code);
    return html("Linked!", "<div class=\"card\"><p>Your account ID <b>" + escape(attempt.name) +
                               "</b> is linked. Keep your password safe: with it you can bring your data to a new "
                               "phone.</p></div>" +
                               button("OK", "returntitle"));
}

// Gives the account's player this phone's key and marks the phone's present player as moved to it.
// An unknown ID and a wrong password get the same message. Every refusal comes before the first
// write.
Response move(Database& db, const Attempt& attempt) {
    const auto& account = attempt.account;
    if (!account || !account->passwordRight)
        return html("Move your data here", accountForm("/api/yzidmov.php", attempt.code, "Move here",
                                                       "That account ID or password is not right."));
    const int user = attempt.user;
    // Without this, the player would be marked as moved to itself.
    if (account->user == user)
        return html("Move your data here", "<div class=\"card\"><p>This player is already on this phone.</p></div>" +
                                               button("Back", "returnsetting", true));
    const auto me = findUser(db, user);
    const auto target = findUser(db, account->user);
    if (!me || !target) return html("Move your data here", "<p>That player is gone.</p>");
    // The target takes this phone's key; the old phone's key is remembered, so that it learns of the move.
    db.run("INSERT INTO former_keys (user_id, app_key) VALUES (?, ?)", target->id, target->appKey);
    // Clears the login code of the target, and the next update does so for the player left behind.
    db.run("UPDATE users SET app_key = ?, login_code = '' WHERE id = ?", me->appKey, target->id);
    db.run("UPDATE users SET moved_to = ?, login_code = '' WHERE id = ?", target->id, user);
    db.run("DELETE FROM page_codes WHERE user_id = ?", user);
    return html("Moved!",
                "<div class=\"card\"><p>Your player is on this phone now. The old phone will let go of "
                "it the next time it opens.</p></div>" +
                    button("OK", "returntitle"));
}

/// The page a GET shows, or a form posted with values that need no password check; nothing when the post goes on.
std::optional<Response> before(Database& db, bool joining, bool post, const Attempt& attempt) {
    const char* title = joining ? "Link your account ID" : "Move your data here";
    if (joining) {
        const auto me = findUser(db, attempt.user);
        if (!me) return html(title, "<p>This player is gone.</p>" + button("Back", "returnsetting", true));
        // Checked for GET and POST alike, so a linked player can't link a second ID even by
        // posting a form opened earlier.
        if (!me->account.empty())
            return html(title, "<div class=\"card\"><p>You are linked to <b>" + escape(me->account) +
                                   "</b>.</p></div>" + button("Back", "returnsetting", true));
    }
    if (!post)
        return joining ? html(title, "<p>Choose an account ID and a password.</p>" +
                                         accountForm("/api/yzidjoin.php", attempt.code, "Link", ""))
                       : html(title, "<p>Enter the account ID and password of the player you want on this phone.</p>" +
                                         accountForm("/api/yzidmov.php", attempt.code, "Move here", ""));
    // Only linking checks the form of the values; when moving, an odd name simply matches no
    // account. Sizes are in bytes, so a password with accented letters reaches the limits with
    // fewer characters.
    if (joining && (!validName(attempt.name) || attempt.password.size() < 4 || attempt.password.size() > 64))
        return html(
            title,
            accountForm("/api/yzidjoin.php", attempt.code, "Link",
                        "Use 3 to 20 letters or digits for the ID, and at least 4 characters for the password."));
    return std::nullopt;
}

}  // namespace

// Removes the player's earlier code along with everyone's expired ones, so a player has one code
// at a time and a page opened before stops working. The alphabet leaves out I, O, l, o, 0 and 1,
// and its plain letters and digits need no URL encoding.
std::string makePageCode(Call& call) {
    const std::string code = call.random().code("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789", 24);
    call.db().run("DELETE FROM page_codes WHERE user_id = ? OR expires <= ?", call.user, call.realtime);
    call.db().run("INSERT INTO page_codes (code, user_id, expires) VALUES (?, ?, ?)", code, call.user,
                  call.realtime + codeLifetime);
    return code;
}

Response accountPage(Services& services, PageGuards& guards, const Request& request) {
    const bool post = request.method == "POST";
    if (!post && request.method != "GET") return {.status = 405, .contentType = "text/plain", .body = "", .note = ""};
    const bool joining = request.path == "/api/yzidjoin.php";
    if (!joining && request.path != "/api/yzidmov.php")
        return {.status = 404, .contentType = "text/plain", .body = "not found\n", .note = "not found"};
    auto form = formOf(post ? std::string_view(request.body) : std::string_view(request.query));
    // A post may carry the code in its address instead; the one in the body wins.
    if (post && !form.contains("login")) form["login"] = formOf(request.query)["login"];
    const char* title = joining ? "Link your account ID" : "Move your data here";
    const char* action = joining ? "/api/yzidjoin.php" : "/api/yzidmov.php";
    const char* submit = joining ? "Link" : "Move here";

    auto& db = services.db;
    // Held through every database access and guess count below, except while the password is
    // hashed.
    std::unique_lock lock(guards.mutex);
    const double now = services.clock.realtime();
    // A field that was not sent comes out of the map as an empty string.
    Attempt attempt{.code = form["login"], .name = form["name"], .password = form["password"]};
    const auto user = userOfCode(db, attempt.code, now);
    if (!user)
        return html(title, "<div class=\"card\"><p>This page has timed out. Go back and open it again.</p></div>" +
                               button("Back", "returnsetting", true));
    attempt.user = *user;
    if (auto page = before(db, joining, post, attempt)) return *page;
    const std::string caller = std::to_string(attempt.user);
    // Asked before hashing, so a blocked caller doesn't cost the server a slow hash. The limits
    // count by account ID as well as by player.
    if (!guards.byAccount.open(attempt.name, now) || !guards.byCaller.open(caller, now))
        return html(title, accountForm(action, attempt.code, submit,
                                       "Too many wrong passwords. Wait a few minutes and try again."));
    attempt.account = storedAccount(db, attempt.name);
    if (attempt.account) {
        attempt.salt = attempt.account->salt;
    } else if (joining) {
        // A new account gets 16 random bytes, so equal passwords still give different hashes.
        attempt.salt.resize(16);
        for (auto& b : attempt.salt) b = std::uint8_t(services.random.next());
    }

    // Hashing takes long on purpose; every other request goes on meanwhile.
    lock.unlock();
    if (!attempt.salt.empty()) attempt.hash = hashPassword(attempt.password, attempt.salt);
    // What was read before may be stale now. The check that follows reads the clock anew, so a
    // code that ran out during the hashing is refused, and two posts with one code can't both
    // link.
    lock.lock();

    // Another request may have used the code or changed the account while the lock was let go.
    if (userOfCode(db, attempt.code, services.clock.realtime()) != user ||
        storedAccount(db, attempt.name) != attempt.account)
        return html(title, accountForm(action, attempt.code, submit, "Something changed meanwhile. Try again."));
    if (auto& account = attempt.account) {
        // The sizes must be compared first, because `CRYPTO_memcmp` reads the same number of bytes
        // from both sides. Its running time doesn't depend on where they differ.
        account->passwordRight = account->hash.size() == attempt.hash.size() &&
                                 CRYPTO_memcmp(account->hash.data(), attempt.hash.data(), attempt.hash.size()) == 0;
        if (!account->passwordRight) {
            guards.byAccount.failed(attempt.name, now);
            guards.byCaller.failed(caller, now);
        }
    } else if (!joining) {
        guards.byCaller.failed(caller, now);
    }
    // Rolls back on destruction if a statement throws before `commit`, so a link or move is never
    // left half done.
    SQLite::Transaction transaction(db.sql());
    Response response = joining ? link(db, attempt) : move(db, attempt);
    transaction.commit();
    return response;
}

}  // namespace standin
