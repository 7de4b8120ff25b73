#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string toBase64(ByteView bytes);
/// Nothing when the text is not padded standard base64.
std::optional<Bytes> fromBase64(std::string_view text);
/// With "-" and "_" in place of "+" and "/", and no padding.
std::string toBase64Url(ByteView bytes);
std::optional<Bytes> fromBase64Url(std::string_view text);

/// Two upper-case digits a byte.
std::string toHex(ByteView bytes);
std::optional<Bytes> fromHex(std::string_view text);

std::uint32_t crc32(ByteView bytes);
Bytes sha256(ByteView bytes);
Bytes hmacSha256(ByteView key, ByteView message);

}  // namespace engine
