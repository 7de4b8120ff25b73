/*
 * Routes a request to the game API, the account pages or the content files, and runs game commands
 * one at a time. An API request passes its checks on form, size, signature and JSON before the
 * lock is taken; then come the login check, the replay check and the command, all inside one
 * database transaction. State holds the database, world and content that the commands share
 * through Services, along with the last answer per user. Failures before the lock are plain HTTP
 * errors, while refusals after it are JSON replies with a ResultCode.
 */
#include "standin/server/server.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>
#include <openssl/crypto.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "standin/server/account_pages.h"
#include "standin/server/call.h"
#include "standin/server/commands/commands.h"
#include "standin/server/content.h"
#include "standin/server/database.h"
#include "standin/server/guess_limit.h"
#include "standin/server/json_shape.h"
#include "standin/server/random_source.h"
#include "standin/server/residents.h"
#include "standin/server/users.h"
#include "standin/server/world.h"

namespace standin {
namespace {

using Command = void (*)(Call&);

// Maps the request's "c" number to its handler. A number that is absent here is refused as
// unknown, so a new command needs an entry, and also one in replayed() if it moves points or
// items.
const std::map<int, Command>& commandTable() {
    using namespace commands;
    static const std::map<int, Command> table = {
        {11, login},         {12, home},          {13, enterTown},       {14, townAction},     {15, consoleGrant},
        {16, consoleStatus}, {17, consoleEcho},   {18, consoleTowns},    {20, album},          {21, ownFamilyTree},
        {22, familyTree},    {23, applyFriend},   {24, friendList},      {25, acceptFriend},   {26, refuseFriend},
        {27, deleteFriend},  {28, searchFriend},  {30, parentFlags},     {31, setParentFlags}, {32, presents},
        {33, bookItem},      {34, bookPoints},    {35, gameResult},      {36, passCode},       {37, accountCode},
        {38, messagingLink}, {43, uploadToy},     {44, saveCharacters},  {45, saveProfile},    {46, ownVisit},
        {47, townProfile},   {48, consoleLookup}, {50, exchangeProfile}, {51, profileBook},    {52, deleteProfile},
        {53, shop},          {54, buy},           {55, achievements},    {56, treasure},       {57, eventReward},
        {58, eventInfo},     {59, enterParty},    {60, partyPoll},       {61, partyAnswers},   {62, partyCounts},
        {63, usageEvent},    {64, like},          {65, tutorial},
    };
    return table;
}

/// The value of one field of a form-encoded body.
std::optional<std::string> formField(std::string_view body, std::string_view name) {
    // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value:
    // "json=%7B%7D&x=1" gives "{}" for json. The first field of that name wins.
    for (const auto& pair : engine::text::split(body, '&')) {
        const auto eq = pair.find('=');
        if (eq != std::string::npos && engine::text::urlDecode(pair.substr(0, eq)) == name)
            return engine::text::urlDecode(pair.substr(eq + 1));
    }
    return std::nullopt;
}

/// The request's signature when it is the right one.
std::optional<engine::Bytes> signature(const std::string& key, const std::string& json, const std::string& header) {
    const auto given = engine::fromHex(header);
    // The HMAC covers the decoded JSON text, not the raw form body.
    auto wanted = engine::hmacSha256(engine::asBytes(key), engine::asBytes(json));
    // The sizes must match before CRYPTO_memcmp, which reads the same number of bytes from both
    // sides. Its running time does not depend on where they differ.
    if (!given || given->size() != wanted.size() || CRYPTO_memcmp(given->data(), wanted.data(), wanted.size()) != 0)
        return std::nullopt;
    return wanted;
}

// Texts of different length differ at once; equal lengths are compared in a time that does not
// depend on the content.
bool sameSecret(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// Commands that move points or items. The app's transport sends a request again when it saw no reply, so one of
/// these that repeats the caller's previous request within a few seconds gets the same answer instead of running
/// twice. Other commands are harmless to repeat, and polls repeat on purpose.
bool replayed(int command) {
    return command == 34 || command == 35 || command == 54 || command == 56 || command == 57;
}
// In seconds, and used twice: for how long a stored answer is given again, and from what age a
// request with a known signature is refused.
constexpr double replayWindow = 15;

/// Polls that the app sends again and again; the same poll may come round again when the phone's clock turns back.
bool poll(const Call& call) {
    return call.command == 60 || call.command == 62 || (call.command == 14 && call.in.text("a") == "0");
}

/// A request taken once is refused when it comes again after the resend window, for as long as the login code that
/// it carries lives: the same text has the same signature, whatever its time stamp says.
void refuseReplay(Call& call, const engine::Bytes& signature) {
    // User 0 means that no login was checked, as for command 11, so there is nobody to record the
    // request under.
    if (call.user == 0 || poll(call)) return;
    auto& db = call.db();
    auto q = db.query("SELECT at FROM taken WHERE user_id = ? AND signature = ?", call.user, signature);
    if (q.executeStep()) {
        // At 14 seconds the request goes on, to be answered from State::last or run again; from 15
        // seconds it is refused.
        if (call.now.seconds - q.getColumn(0).getDouble() >= replayWindow)
            throw Refused(Result::BadRequest, "a request already taken");
        return;
    }
    // Written inside the command's transaction, so a command that throws takes this row back and
    // the same request may be sent again.
    db.run("INSERT INTO taken (user_id, signature, at) VALUES (?, ?, ?)", call.user, signature, call.now.seconds);
}

// The request is kept as command number and JSON text, the reply as it was before ServerDate and
// "c" were added.
struct Answered {
    std::string request;
    Json reply;
    double at = 0;
};

Response jsonReply(const Json& reply, std::string note) {
    return {.status = 200, .contentType = "application/json", .body = reply.dump(), .note = std::move(note)};
}

Response plain(int status, std::string text) {
    return {.status = status, .contentType = "text/plain; charset=utf-8", .body = text + "\n", .note = text};
}

// The match is case-sensitive, so ".PNG" gets the general type at the end, as does an unknown
// extension.
std::string contentType(std::string_view path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension == ".html") return "text/html; charset=utf-8";
    if (extension == ".css") return "text/css";
    if (extension == ".js") return "text/javascript";
    if (extension == ".png") return "image/png";
    if (extension == ".svg") return "image/svg+xml";
    if (extension == ".csv" || extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace

// Everything that lives as long as the server. An empty data folder opens SQLite's in-memory
// database, which is gone when the server ends.
struct Server::State {
    State(const ServerOptions& options, const engine::Clock& clock, RandomSource& random)
        : db(options.dataDir.empty() ? ":memory:" : (std::filesystem::path(options.dataDir) / "server.db").string()),
          content(options.contentDir),
          services{db, world, options.config, content, random, clock} {}

    Database db;
    World world;
    Content content;
    // Must stay below db, world and content: members are built in the order of declaration, and
    // this one is built from them.
    Services services;
    /// Each user's last request, without its time stamp, and the reply it got.
    std::map<int, Answered> last;
    GuessLimit guessesByAccount{5, 900};
    GuessLimit guessesByCaller{10, 900};
};

Server::Server(ServerOptions options, const engine::Clock& clock, RandomSource& random) : options_(std::move(options)) {
    if (!options_.dataDir.empty()) {
        std::filesystem::create_directories(options_.dataDir);
        // The folder holds the database and the key; a folder the server does not own keeps its mode.
        std::error_code notOwned;
        std::filesystem::permissions(options_.dataDir, std::filesystem::perms::owner_all, notOwned);
    }
    // The folder has to exist by now, because State opens the database in it. From here on only
    // options_ may be used, since the parameter was moved from.
    state_ = std::make_unique<State>(options_, clock, random);
    Json ignored;
    // Seeding runs outside a request, so one empty Json serves as both input and output;
    // seedResidents touches neither. No lock is needed while the object is still being built.
    Call seeding{state_->services, Fields(ignored), 0, 0, clock.now(), clock.realtime(), ignored};
    seedResidents(seeding);
}

Server::~Server() = default;

// The API and the account pages come before the method check because they do not share its limit
// to GET and HEAD. Exceptions that get this far become a 500 with a general text.
Response Server::handle(const Request& request) {
    try {
        if (request.path == "/api_en/plinks.php") return api(request);
        if (request.path.starts_with("/api/")) {
            // The account pages get the server's own mutex, the one that api() locks around
            // commands, together with the two guess counters.
            PageGuards guards{mutex_, state_->guessesByAccount, state_->guessesByCaller};
            return accountPage(state_->services, guards, request);
        }
        if (request.method != "GET" && request.method != "HEAD") return plain(405, "method not allowed");
        if (request.path.starts_with("/asset/") || request.path.starts_with("/page/")) {
            auto bytes = state_->content.file(request.path);
            if (!bytes) return plain(404, "not found");
            return {.status = 200,
                    .contentType = contentType(request.path),
                    .body = std::string(engine::asText(*bytes)),
                    .note = std::to_string(bytes->size()) + " bytes"};
        }
        return plain(404, "not found");
    } catch (const std::exception& e) {
        return plain(500, "internal error");
    }
}

Response Server::api(const Request& request) {
    if (request.method != "POST") return plain(405, "method not allowed");
    // Checked before the form is split and decoded, so that the work on a body stays bounded.
    if (request.body.size() > maxBodySize) return plain(413, "request too large");
    const auto text = formField(request.body, "json");
    if (!text) return plain(400, "no json field");
    const auto header = request.headers.find("apicode");
    const auto signed_ =
        header == request.headers.end() ? std::nullopt : signature(options_.apiKey, *text, header->second);
    if (!signed_) return plain(403, "bad signature");
    // Depth and number of values are limited on the text itself, before the parser builds a tree
    // from it.
    if (!jsonWithin(*text, maxRequestDepth, maxRequestValues)) return plain(400, "json too deep or too long");
    // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
    // object and so ends in the 400 below.
    const auto fields = nlohmann::json::parse(*text, nullptr, false);
    if (!fields.is_object()) return plain(400, "json is not an object");

    Json reply;
    reply["ResultCode"] = 0;
    // The clock fields stay empty until the lock is held; commands write their answer into reply
    // through call.out.
    Call call{state_->services, Fields(fields), 0, 0, {}, 0, reply};
    Result result = Result::Ok;
    std::string why;
    bool failed = false;
    {
        std::lock_guard lock(mutex_);
        // Read under the lock, so that a request that had to wait gets the time at which it runs.
        call.now = state_->services.clock.now();
        call.realtime = state_->services.clock.realtime();
        try {
            // Stored before the checks that may throw, so that a refusal can still name its
            // command in the reply and the note.
            call.command = call.in.integer("c");
            const auto command = commandTable().find(call.command);
            if (options_.config.maintenance) throw Refused(Result::Maintenance, "maintenance");
            // Outside development, command 15 gets the same answer as a number that does not
            // exist.
            if (command == commandTable().end() || (call.command == 15 && !options_.development))
                throw Refused(Result::UnknownCommand, "unknown command");
            state_->world.sweep(call.realtime, options_.config.townIdleSeconds);
            // Rolls back when it goes out of scope without a commit, so a command that throws
            // leaves no half-done writes in the database.
            SQLite::Transaction transaction(state_->db.sql());
            // Command 11 is the login itself, so it has no login code to show yet.
            if (call.command != 11) {
                const int id = call.in.integer("u");
                const auto user = findUser(state_->db, id);
                // An empty stored code has to be refused explicitly, or a request with an empty
                // "z" would match it.
                if (!user || user->loginCode.empty() || !sameSecret(user->loginCode, call.in.text("z")))
                    throw Refused(Result::NotLoggedIn, "not logged in");
                call.user = id;
            }
            refuseReplay(call, *signed_);
            Json stamped = fields;
            // A resent request may carry a new time stamp, and with it left in, the two texts
            // would not compare as equal.
            stamped.erase("t");
            const std::string asked = std::to_string(call.command) + stamped.dump();
            // A user's first request creates an empty entry here; it cannot match, because asked
            // begins with the command number.
            auto& previous = state_->last[call.user];
            // If command 54 is sent again 3 seconds later, the caller gets the first reply and
            // pays once. Ages here are measured with call.realtime, those in the taken table with
            // call.now, so the two must not be mixed.
            if (replayed(call.command) && previous.request == asked && call.realtime - previous.at < replayWindow) {
                reply = previous.reply;
            } else {
                command->second(call);
                transaction.commit();
            }
            // Reached only when nothing was thrown, so refusals are not stored. A repeated answer
            // is stored with the new time, which starts its window again.
            previous = {asked, reply, call.realtime};
        } catch (const Refused& refusal) {
            result = refusal.result;
            why = refusal.what();
        } catch (const SQLite::Exception& e) {
            // A full disk or a broken file is the server's own failure, whatever the request held.
            failed = true;
            why = e.what();
        } catch (const std::bad_alloc&) {
            failed = true;
            why = "out of memory";
        } catch (const std::exception& e) {
            // Has to come last: SQLite::Exception and std::bad_alloc derive from std::exception
            // and would otherwise be reported as a bad request.
            result = Result::BadRequest;
            why = e.what();
        }
    }
    if (failed) {
        Response response = plain(500, "internal error");
        // The cause goes into the note only; the body keeps the general text.
        response.note =
            "c=" + std::to_string(call.command) + " u=" + std::to_string(call.user) + " failed (" + why + ")";
        return response;
    }
    if (result != Result::Ok) {
        // Starts afresh, because the command may have written part of its answer before it was
        // refused.
        reply = Json::object();
        reply["ResultCode"] = int(result);
    }
    // Added after the reply was stored, so a repeated answer carries the current time.
    reply["ServerDate"] = call.now.format("%Y-%m-%d %H:%M:%S");
    reply["c"] = call.command;
    std::string note = "c=" + std::to_string(call.command) + " u=" + std::to_string(call.user) +
                       " result=" + std::to_string(int(result));
    if (!why.empty()) note += " (" + why + ")";
    return jsonReply(reply, std::move(note));
}

std::string loadApiKey(const std::string& dataDir, RandomSource& random) {
    // A variable that is set but empty counts as not set.
    if (const char* key = std::getenv("NUVLET_API_KEY"); key && *key) return key;
    const std::string path = (std::filesystem::path(dataDir) / "api.key").string();
    // Trimming drops a line end that an editor may have added, which would otherwise become part
    // of the key.
    if (const auto bytes = engine::files::read(path)) return std::string(engine::text::trim(engine::asText(*bytes)));
    std::string key = random.code("0123456789", 15);
    // A key that could not be stored is not used, since the next start would make a different one.
    if (!engine::files::replace(path, engine::asBytes(key), engine::files::Access::OwnerOnly)) return {};
    return key;
}

}  // namespace standin
