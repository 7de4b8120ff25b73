/*
 * Turns indented text into blocks of words and reads typed values back out of them, throwing a
 * `SourceError` at the first fault. `readBlocks` gets the file through `readText`, splits each
 * line into words and hangs the indented ones on the latest block. The getters of a block look a
 * field up with `find` and convert with `toNumber`, so missing fields and bad numbers end in the
 * same kind of error.
 */
#include "content/builder/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/text.h"

namespace content {

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

const std::string& Block::word(std::size_t index) const {
    // Asking for index 2 of a two-word head reports a need for 3 words. The message takes
    // `head.front()`, so the head must not be empty; `readBlocks` sees to that by skipping lines
    // without words.
    if (index >= head.size()) fail(fmt::format("'{}' needs at least {} words", head.front(), index + 1));
    return head[index];
}

int Block::wordNumber(std::size_t index) const {
    return toNumber(file, line, word(index));
}

const Field* Block::find(const std::string& key) const {
    for (const Field& field : fields) {
        // The first match wins, so when a key is repeated the getters see only its first line. The
        // pointer goes into `fields` and holds only until that vector changes.
        if (field.key == key) return &field;
    }
    return nullptr;
}

const std::vector<std::string>& Block::values(const std::string& key) const {
    const Field* field = find(key);
    if (!field) fail(fmt::format("'{}' needs the field '{}'", head.front(), key));
    return field->values;
}

std::string Block::text(const std::string& key) const {
    const Field* field = find(key);
    if (!field) fail(fmt::format("'{}' needs the field '{}'", head.front(), key));
    std::string joined;
    // The values were split at whitespace, so a run of blanks in the source comes back as a single
    // space.
    for (const std::string& value : field->values) joined += (joined.empty() ? "" : " ") + value;
    return joined;
}

std::string Block::text(const std::string& key, const std::string& fallback) const {
    return has(key) ? text(key) : fallback;
}

int Block::number(const std::string& key) const {
    const Field* field = find(key);
    if (!field) fail(fmt::format("'{}' needs the field '{}'", head.front(), key));
    // A key with no value and a key with two both fail here, at the field's own line and not the
    // block's.
    if (field->values.size() != 1) fail(*field, fmt::format("'{}' takes one number", key));
    return toNumber(file, field->line, field->values.front());
}

int Block::number(const std::string& key, int fallback) const {
    return has(key) ? number(key) : fallback;
}

std::vector<int> Block::numbers(const std::string& key) const {
    const Field* field = find(key);
    if (!field) fail(fmt::format("'{}' needs the field '{}'", head.front(), key));
    std::vector<int> numbers;
    // A field without values gives an empty list, not an error.
    for (const std::string& value : field->values) numbers.push_back(toNumber(file, field->line, value));
    return numbers;
}

void Block::fail(const std::string& message) const {
    throw SourceError(file, line, message);
}

void Block::fail(const Field& field, const std::string& message) const {
    throw SourceError(file, field.line, message);
}

void Block::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Field& field : fields) {
        if (std::find(keys.begin(), keys.end(), field.key) == keys.end()) {
            fail(field, fmt::format("unknown field '{}' in '{}'", field.key, head.front()));
        }
    }
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, 0, "cannot read the file");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

int toNumber(const std::filesystem::path& file, int line, const std::string& word) {
    const auto number = engine::text::toInt(word);
    if (!number) throw SourceError(file, line, fmt::format("'{}' is not a whole number", word));
    return *number;
}

std::vector<Block> readBlocks(const std::filesystem::path& file) {
    std::vector<Block> blocks;
    std::istringstream lines(readText(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', `find` gives npos and the whole line is kept. With one, the cut falls
        // wherever it stands, so no word can contain a '#'.
        const std::string_view content = std::string_view(line).substr(0, line.find('#'));
        std::vector<std::string> words;
        // Splitting at whitespace also drops the carriage return of a CRLF line, which the binary
        // read leaves in.
        std::istringstream split{std::string(content)};
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        // `content` has given at least one word by now, so `front` has a character to read.
        if (content.front() != ' ' && content.front() != '\t') {
            blocks.push_back(Block{file, number, std::move(words), {}});
        } else if (blocks.empty()) {
            throw SourceError(file, number, "an indented line before the first block");
        } else {
            std::string key = words.front();
            // What is left are the values alone: `colors 4 4` becomes the key `colors` with the
            // values 4 and 4.
            words.erase(words.begin());
            blocks.back().fields.push_back(Field{number, std::move(key), std::move(words)});
        }
    }
    return blocks;
}

}  // namespace content
