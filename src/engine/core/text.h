#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8. Lengths and positions here count characters, and numbers ignore the locale.
namespace engine::text {

/// Malformed bytes read as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
int length(std::string_view text);
/// Up to `count` characters from position `from`; whatever lies past the end is left out.
std::string slice(std::string_view text, int from, int count = INT32_MAX);

/// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Lowers ASCII letters only.
std::string lower(std::string_view text);
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The whole text, blanks aside, must be a decimal number that fits.
std::optional<int> toInt(std::string_view text);
std::optional<std::int64_t> toInt64(std::string_view text);
std::optional<float> toFloat(std::string_view text);
inline std::string fromBool(bool value) {
    return value ? "True" : "False";
}

/// Percent-encodes everything but the unreserved characters of an address.
std::string urlEncode(std::string_view text);
/// Undoes percent-encoding and reads "+" as a blank, as in a form.
std::string urlDecode(std::string_view text);

}  // namespace engine::text
