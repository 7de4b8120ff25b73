#include "standin/server/database.h"

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace standin {
namespace {

// Ids below 100000 belong to computer-run characters, which the app knows from its own content.
constexpr const char* schema = R"(
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL UNIQUE,
    app_key TEXT NOT NULL,
    login_code TEXT NOT NULL DEFAULT '',
    user_type INTEGER NOT NULL DEFAULT 0,
    lang INTEGER NOT NULL DEFAULT 1,
    resident INTEGER NOT NULL DEFAULT 0,
    account TEXT,
    birthplace INTEGER NOT NULL DEFAULT 100,
    avatar TEXT NOT NULL DEFAULT '1,1101,1201,1301,1401,1508',
    points INTEGER NOT NULL DEFAULT 0,
    event_points INTEGER NOT NULL DEFAULT 0,
    toy_key TEXT NOT NULL DEFAULT '',
    toy_data BLOB,
    saved_characters TEXT NOT NULL DEFAULT '',
    like_total INTEGER NOT NULL DEFAULT 0,
    tutorial_done INTEGER NOT NULL DEFAULT 0,
    parent_excluded INTEGER NOT NULL DEFAULT 0,
    parent_search INTEGER NOT NULL DEFAULT 0,
    parent_stamp INTEGER NOT NULL DEFAULT 0,
    home_announced INTEGER NOT NULL DEFAULT 0,
    moved_to INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS former_keys (user_id INTEGER NOT NULL, app_key TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
    name TEXT PRIMARY KEY, salt BLOB NOT NULL, hash BLOB NOT NULL, user_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS page_codes (code TEXT PRIMARY KEY, user_id INTEGER NOT NULL, expires REAL NOT NULL);
CREATE TABLE IF NOT EXISTS friends (
    id INTEGER PRIMARY KEY, low INTEGER NOT NULL, high INTEGER NOT NULL, UNIQUE (low, high));
CREATE TABLE IF NOT EXISTS applications (
    id INTEGER PRIMARY KEY, from_id INTEGER NOT NULL, to_id INTEGER NOT NULL, UNIQUE (from_id, to_id));
CREATE TABLE IF NOT EXISTS notebook (
    id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, other INTEGER NOT NULL, UNIQUE (owner, other));
CREATE TABLE IF NOT EXISTS album (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, record BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS presents (
    id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, item TEXT NOT NULL, sent INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS purchases (
    user_id INTEGER NOT NULL, shop INTEGER NOT NULL, offer INTEGER NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (user_id, shop, offer));
CREATE TABLE IF NOT EXISTS progress (
    user_id INTEGER NOT NULL, achievement INTEGER NOT NULL, count INTEGER NOT NULL DEFAULT 0,
    received INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_id, achievement));
CREATE TABLE IF NOT EXISTS earned (
    id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, achievement INTEGER NOT NULL, step INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS likes (
    from_id INTEGER NOT NULL, to_id INTEGER NOT NULL, day TEXT NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (from_id, to_id, day));
CREATE TABLE IF NOT EXISTS treasure_searches (
    user_id INTEGER NOT NULL, place TEXT NOT NULL, day TEXT NOT NULL, PRIMARY KEY (user_id, place, day));
CREATE TABLE IF NOT EXISTS event_rewards (
    user_id INTEGER NOT NULL, reward INTEGER NOT NULL, PRIMARY KEY (user_id, reward));
CREATE TABLE IF NOT EXISTS acquaintances (
    user_id INTEGER NOT NULL, other INTEGER NOT NULL, by_code INTEGER NOT NULL, PRIMARY KEY (user_id, other))
    WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS taken (
    user_id INTEGER NOT NULL, signature BLOB NOT NULL, at REAL NOT NULL, PRIMARY KEY (user_id, signature))
    WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS presents_by_user ON presents (user_id);
CREATE INDEX IF NOT EXISTS album_by_user ON album (user_id);
CREATE INDEX IF NOT EXISTS applications_to ON applications (to_id);
)";

/// Makes the file owner-only before SQLite opens it: it holds every player's app key and login code, and SQLite
/// gives its journal files the mode of the database file.
std::string ownerOnly(const std::string& path) {
    // This name stands for a database in memory, so there is no file to create or protect.
    if (path == ":memory:") return path;
    // O_CREAT with mode 0600 makes a new file private from its first moment, and without O_TRUNC
    // an existing one keeps its content. A failed open is passed over here, because SQLite's own
    // open follows and reports it. The descriptor is closed before that, as closing one drops the
    // POSIX locks that the process holds on the file.
    if (const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    // The mode given to open() counts only for a file it creates, so files that exist already,
    // such as a -wal left by a killed process, are narrowed here: 0644 becomes 0600.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // The -wal and -shm files are often not there; the error code keeps that from throwing and
        // is not looked at.
        std::error_code absent;
        std::filesystem::permissions(path + suffix,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, absent);
    }
    return path;
}

}  // namespace

// ownerOnly() runs as the argument of db_, so it is done before SQLite touches the file.
Database::Database(const std::string& path) : db_(ownerOnly(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // The journal mode cannot switch to WAL inside a transaction, so this stands before the one
    // below. A database in memory keeps its own journal mode.
    db_.exec("PRAGMA journal_mode = WAL");
    // In WAL mode a commit is in the file once it returns, so a killed process loses nothing it answered;
    // only a power cut could take the last commits, and the stand-in does not guard against that.
    db_.exec("PRAGMA synchronous = NORMAL");
    db_.exec("PRAGMA foreign_keys = ON");
    // In milliseconds: a statement that meets another connection's lock can wait up to five
    // seconds before it fails as busy.
    db_.setBusyTimeout(5000);
    // The schema is applied whole or not at all: if exec throws, the transaction's destructor
    // rolls back. IF NOT EXISTS lets it run at each start and leaves existing tables as they are,
    // so an edited column list acts only on tables that are newly created.
    SQLite::Transaction transaction(db_);
    db_.exec(schema);
    transaction.commit();
}

}  // namespace standin
