/*
 * Converts bytes to and from base64 and hex text, and computes checksums and digests. The URL-safe
 * pair only rewrites alphabet and padding around the standard pair, so its input is validated in
 * fromBase64. The decoders answer malformed text with nothing, while empty text decodes to an
 * empty result.
 */
#include "engine/core/bytes.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>

namespace engine {

std::string toBase64(ByteView bytes) {
    // Four digits for each started group of three bytes, plus one for the terminating zero that
    // EVP_EncodeBlock writes but does not count: 4 bytes reserve 9, and the resize keeps 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), int(bytes.size())));
    return std::string(asText(text));
}

std::optional<Bytes> fromBase64(std::string_view text) {
    if (text.empty()) return Bytes();
    // OpenSSL skips blanks and reads padding anywhere as zeros, so the shape is checked here.
    const std::size_t digits = std::min(
        text.size(), text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"));
    const std::string_view padding = text.substr(digits);
    if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) return std::nullopt;
    Bytes bytes(text.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), asBytes(text).data(), int(text.size())) < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, which are cut here: "TWE=" fills 3 bytes and
    // keeps 2.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string toBase64Url(ByteView bytes) {
    std::string text = toBase64(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<Bytes> fromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Pads to a multiple of four: 6 digits gain "==". A remainder of one gains "===", which
    // fromBase64 refuses.
    standard.append((4 - standard.size() % 4) % 4, '=');
    return fromBase64(standard);
}

std::string toHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::optional<Bytes> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // from_chars stops at the first character that is no hex digit, so the end pointer tells
        // whether both were read. Either letter case passes.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

std::uint32_t crc32(ByteView bytes) {
    return std::uint32_t(::crc32_z(0, bytes.data(), bytes.size()));
}

Bytes sha256(ByteView bytes) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(bytes.data(), bytes.size(), digest.data());
    return digest;
}

Bytes hmacSha256(ByteView key, ByteView message) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    // A null key would mean "keep the previous one".
    const void* keyData = key.empty() ? static_cast<const void*>("") : key.data();
    HMAC(EVP_sha256(), keyData, int(key.size()), message.data(), message.size(), digest.data(), nullptr);
    return digest;
}

}  // namespace engine
