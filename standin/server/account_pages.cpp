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

constexpr double codeLifetime = 600;
constexpr int hashRounds = 100000;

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

std::map<std::string, std::string> formOf(std::string_view text) {
    std::map<std::string, std::string> fields;
    for (const auto& pair : engine::text::split(text, '&')) {
        const auto eq = pair.find('=');
        if (eq != std::string::npos)
            fields[engine::text::urlDecode(pair.substr(0, eq))] = engine::text::urlDecode(pair.substr(eq + 1));
    }
    return fields;
}

engine::Bytes hashPassword(const std::string& password, engine::ByteView salt) {
    engine::Bytes hash(32);
    PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt.data(), int(salt.size()), hashRounds, EVP_sha256(),
                      int(hash.size()), hash.data());
    return hash;
}

bool validName(const std::string& name) {
    if (name.size() < 3 || name.size() > 20) return false;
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

Response html(const std::string& title, const std::string& body) {
    const std::string page =
        "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
        escape(title) + "</title>" + pageStyle + "</head><body><main><h1>" + escape(title) + "</h1>" + body +
        "</main></body></html>";
    return {.status = 200, .contentType = "text/html; charset=utf-8", .body = page, .note = title};
}

std::string button(const char* label, const char* message, bool back = false) {
    return std::string("<button type=\"button\"") + (back ? " class=\"back\"" : "") + " onclick=\"tell('" + message +
           "')\">" + label + "</button>";
}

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

std::optional<int> userOfCode(Database& db, const std::string& code, double now) {
    auto q = db.query("SELECT user_id FROM page_codes WHERE code = ? AND expires > ?", code, now);
    if (!q.executeStep()) return std::nullopt;
    return q.getColumn(0).getInt();
}

struct Account {
    int user;
    bool passwordRight;
};

std::optional<Account> findAccount(Database& db, const std::string& name, const std::string& password) {
    auto q = db.query("SELECT salt, hash, user_id FROM accounts WHERE name = ?", name);
    if (!q.executeStep()) return std::nullopt;
    const auto* salt = static_cast<const std::uint8_t*>(q.getColumn(0).getBlob());
    const engine::Bytes saltBytes(salt, salt + q.getColumn(0).getBytes());
    const auto* hash = static_cast<const std::uint8_t*>(q.getColumn(1).getBlob());
    const engine::Bytes wanted = hashPassword(password, saltBytes);
    const bool right =
        q.getColumn(1).getBytes() == int(wanted.size()) && CRYPTO_memcmp(hash, wanted.data(), wanted.size()) == 0;
    return Account{q.getColumn(2).getInt(), right};
}

Response link(Services& services, Database& db, int user, const std::map<std::string, std::string>& form, bool post) {
    const auto me = findUser(db, user);
    if (!me) return html("Link your account ID", "<p>This player is gone.</p>" + button("Back", "returnsetting", true));
    if (!me->account.empty())
        return html("Link your account ID", "<div class=\"card\"><p>You are linked to <b>" + escape(me->account) +
                                                "</b>.</p></div>" + button("Back", "returnsetting", true));
    const std::string code = form.contains("login") ? form.at("login") : "";
    if (!post)
        return html("Link your account ID",
                    "<p>Choose an account ID and a password.</p>" + accountForm("/api/yzidjoin.php", code, "Link", ""));
    const std::string name = form.contains("name") ? form.at("name") : "";
    const std::string password = form.contains("password") ? form.at("password") : "";
    if (!validName(name) || password.size() < 4 || password.size() > 64)
        return html(
            "Link your account ID",
            accountForm("/api/yzidjoin.php", code, "Link",
                        "Use 3 to 20 letters or digits for the ID, and at least 4 characters for the password."));
    if (const auto account = findAccount(db, name, password)) {
        if (account->user != user || !account->passwordRight)
            return html("Link your account ID",
                        accountForm("/api/yzidjoin.php", code, "Link", "That account ID is taken. Try another one."));
    } else {
        engine::Bytes salt(16);
        for (auto& b : salt) b = std::uint8_t(services.random.next());
        db.run("INSERT INTO accounts (name, salt, hash, user_id) VALUES (?, ?, ?, ?)", name, salt,
               hashPassword(password, salt), user);
    }
    db.run("UPDATE users SET account = ?, user_type = CASE user_type WHEN 0 THEN 1 ELSE user_type END WHERE id = ?",
           name, user);
    db.run("DELETE FROM page_codes WHERE code = ?", code);
    return html("Linked!", "<div class=\"card\"><p>Your account ID <b>" + escape(name) +
                               "</b> is linked. Keep your password safe: with it you can bring your data to a new "
                               "phone.</p></div>" +
                               button("OK", "returntitle"));
}

Response move(Database& db, int user, const std::map<std::string, std::string>& form, bool post) {
    const std::string code = form.contains("login") ? form.at("login") : "";
    if (!post)
        return html("Move your data here",
                    "<p>Enter the account ID and password of the player you want on this phone.</p>" +
                        accountForm("/api/yzidmov.php", code, "Move here", ""));
    const auto account = findAccount(db, form.contains("name") ? form.at("name") : "",
                                     form.contains("password") ? form.at("password") : "");
    if (!account || !account->passwordRight)
        return html("Move your data here",
                    accountForm("/api/yzidmov.php", code, "Move here", "That account ID or password is not right."));
    if (account->user == user)
        return html("Move your data here", "<div class=\"card\"><p>This player is already on this phone.</p></div>" +
                                               button("Back", "returnsetting", true));
    const auto me = findUser(db, user);
    const auto target = findUser(db, account->user);
    if (!me || !target) return html("Move your data here", "<p>That player is gone.</p>");
    // The target takes this phone's key; the old phone's key is remembered, so that it learns of the move.
    db.run("INSERT INTO former_keys (user_id, app_key) VALUES (?, ?)", target->id, target->appKey);
    db.run("UPDATE users SET app_key = ?, login_code = '' WHERE id = ?", me->appKey, target->id);
    db.run("UPDATE users SET moved_to = ?, login_code = '' WHERE id = ?", target->id, user);
    db.run("DELETE FROM page_codes WHERE user_id = ?", user);
    return html("Moved!",
                "<div class=\"card\"><p>Your player is on this phone now. The old phone will let go of "
                "it the next time it opens.</p></div>" +
                    button("OK", "returntitle"));
}

}  // namespace

std::string makePageCode(Call& call) {
    const std::string code = call.random().code("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789", 24);
    call.db().run("DELETE FROM page_codes WHERE user_id = ? OR expires <= ?", call.user, call.realtime);
    call.db().run("INSERT INTO page_codes (code, user_id, expires) VALUES (?, ?, ?)", code, call.user,
                  call.realtime + codeLifetime);
    return code;
}

Response accountPage(Services& services, const Request& request) {
    const bool post = request.method == "POST";
    if (!post && request.method != "GET") return {.status = 405, .contentType = "text/plain", .body = "", .note = ""};
    auto form = formOf(post ? std::string_view(request.body) : std::string_view(request.query));
    if (post && !form.contains("login")) form["login"] = formOf(request.query)["login"];
    auto& db = services.db;
    const auto user = userOfCode(db, form["login"], services.clock.realtime());
    const bool joining = request.path == "/api/yzidjoin.php";
    if (!joining && request.path != "/api/yzidmov.php")
        return {.status = 404, .contentType = "text/plain", .body = "not found\n", .note = "not found"};
    if (!user)
        return html(joining ? "Link your account ID" : "Move your data here",
                    "<div class=\"card\"><p>This page has timed out. Go back and open it again.</p></div>" +
                        button("Back", "returnsetting", true));
    SQLite::Transaction transaction(db.sql());
    Response response = joining ? link(services, db, *user, form, post) : move(db, *user, form, post);
    transaction.commit();
    return response;
}

}  // namespace standin
