/*
 * Handles UTF-8 text, number parsing and URL escapes. Functions that count or cut characters go
 * through decode, which turns bad bytes into U+FFFD instead of failing; the others work on bytes.
 * Number parsers accept surrounding blanks but otherwise need the whole text to be a number.
 */
#include "engine/core/text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/bytes.h"

namespace engine::text {
namespace {

template <class T>
std::optional<T> parse(std::string_view text) {
    text = trim(text);
    // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches overflow and empty text through the error, and trailing characters as in "12px"
    // through the end pointer.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += U'\uFFFD';
        // Resumes one byte later, so a cut-off sequence of two bytes gives two replacement
        // characters.
        at = invalid + 1;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t c : characters) {
        // Surrogates and values past the last code point have no UTF-8 form, and the unchecked
        // append would not stop them.
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(valid ? c : U'\uFFFD', std::back_inserter(text));
    }
    return text;
}

// Counts code points, so a letter followed by a combining accent counts as two.
int length(std::string_view text) {
    return int(decode(text).size());
}

std::string slice(std::string_view text, int from, int count) {
    const std::u32string characters = decode(text);
    // The start is clamped because substr throws past the end. A negative start does not shorten
    // the count: from -2, count 3 of "hello" gives "hel".
    return encode(characters.substr(std::clamp(from, 0, int(characters.size())), std::max(count, 0)));
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one piece, so empty text gives one empty piece and "a,,b" gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    while (!from.empty() && contains(text, from)) {
        const std::size_t at = text.find(from);
        result.append(text.substr(0, at)).append(to);
        // Moves past the match, so replacements are not searched again: "aa" to "b" turns "aaa"
        // into "ba". An empty search text changes nothing.
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // Changes ASCII letters only, which leaves the bytes of longer UTF-8 characters intact.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return result;
}

std::optional<int> toInt(std::string_view text) {
    return parse<int>(text);
}
std::optional<std::int64_t> toInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> toFloat(std::string_view text) {
    const auto value = parse<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string urlEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            result += c;
        } else {
            // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9"; a blank becomes "%20", not
            // "+".
            result += '%' + toHex(asBytes({&c, 1}));
        }
    }
    return result;
}

std::string urlDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the percent sign; otherwise, as in "100%", the sign
        // stays as it is.
        const auto byte = text[i] == '%' && i + 2 < text.size() ? fromHex(text.substr(i + 1, 2)) : std::nullopt;
        if (byte) {
            result += char(byte->front());
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

}  // namespace engine::text
