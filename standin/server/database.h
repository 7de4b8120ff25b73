#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <string>

namespace standin {

/// The server's lasting state: one SQLite file in the data folder. Only prepared statements reach it.
class Database {
public:
    /// Opens or creates the file and brings its tables up to date; ":memory:" keeps everything in memory.
    explicit Database(const std::string& path);

    SQLite::Database& sql() { return db_; }
    /// A prepared statement with its values bound in order.
    template <class... Values>
    SQLite::Statement query(const char* text, const Values&... values) {
        SQLite::Statement statement(db_, text);
        int index = 0;
        (bindOne(statement, ++index, values), ...);
        return statement;
    }
    /// Runs a statement that returns no rows; gives the number of rows changed.
    template <class... Values>
    int run(const char* text, const Values&... values) {
        return query(text, values...).exec();
    }
    std::int64_t lastId() { return db_.getLastInsertRowid(); }

private:
    static void bindOne(SQLite::Statement& s, int index, const std::string& value) { s.bind(index, value); }
    static void bindOne(SQLite::Statement& s, int index, const char* value) { s.bind(index, value); }
    static void bindOne(SQLite::Statement& s, int index, int value) { s.bind(index, value); }
    static void bindOne(SQLite::Statement& s, int index, std::int64_t value) { s.bind(index, value); }
    static void bindOne(SQLite::Statement& s, int index, double value) { s.bind(index, value); }
    template <class Blob>
        requires requires(const Blob& b) {
            b.data();
            b.size();
            typename Blob::value_type;
        } && (sizeof(typename Blob::value_type) == 1) && (!std::is_same_v<Blob, std::string>)
    static void bindOne(SQLite::Statement& s, int index, const Blob& value) {
        s.bind(index, value.data(), int(value.size()));
    }

    SQLite::Database db_;
};

}  // namespace standin
