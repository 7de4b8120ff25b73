#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// Readable sources: the block format that every description of ours is written in, and the error that names the
/// file and line of a fault, so that a bad source stops the build with a message its author can act on.
///
///     # a comment, to the end of the line
///     creature 12 Pomu          <- a block starts at a line without indent: its head
///       sex female              <- indented lines are its fields: a key and its values
///       colors 4 4
namespace content {

/// A fault in a source file. `what()` reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& message);
};

struct Field {
    int line = 0;
    std::string key;
    std::vector<std::string> values;
};

class Block {
public:
    std::filesystem::path file;
    int line = 0;
    std::vector<std::string> head;
    std::vector<Field> fields;

    /// Head word `index`, which must be there.
    const std::string& word(std::size_t index) const;
    int wordNumber(std::size_t index) const;

    bool has(const std::string& key) const { return find(key) != nullptr; }
    /// The field's values; a missing field is an error unless a fallback is given.
    const std::vector<std::string>& values(const std::string& key) const;
    std::string text(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    int number(const std::string& key) const;
    int number(const std::string& key, int fallback) const;
    std::vector<int> numbers(const std::string& key) const;

    /// Stops the build at this block's line.
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void fail(const Field& field, const std::string& message) const;
    /// Fails unless every field's key is one of these, so that a misspelt key is caught.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    const Field* find(const std::string& key) const;
};

/// Reads a file of blocks; a line that belongs to no block is an error.
std::vector<Block> readBlocks(const std::filesystem::path& file);
/// Reads a whole file; a missing file is an error.
std::string readText(const std::filesystem::path& file);
/// A decimal number, or an error at that place.
int toNumber(const std::filesystem::path& file, int line, const std::string& word);

}  // namespace content
