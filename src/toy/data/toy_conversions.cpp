/*
 * Converts toy data between bytes and text, as base64url or hexadecimal, and dumps bytes to a
 * file. Malformed base64url and hex text of odd length throw `FormatError`, while a failed file
 * write is only logged.
 */
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "frame/model/format_error.h"
#include "toy/data/byte_management.h"

namespace Rux2App {

std::string ByteManagement::Bin2Base64url(ByteView data) {
    return engine::toBase64Url(data);
}

engine::Bytes ByteManagement::Base64url2Bin(std::string_view b64urlstr) {
    std::optional<Bytes> bytes = engine::fromBase64Url(b64urlstr);
    if (!bytes) throw FormatError("toy data is not base64url text");
    return std::move(*bytes);
}

std::string ByteManagement::String2Base64url(std::string_view str) {
    return Bin2Base64url(engine::asBytes(str));
}

// A `setindex` of -1 puts the partition after each byte, a positive n after every nth, and 0
// nowhere. With 2 and "-", the bytes 01 02 03 give "0102-03", and a fourth byte 04 gives
// "0102-0304-", with the partition at the end too.
std::string ByteManagement::listput(ByteView data, int setindex, std::string_view partition) {
    std::string text;
    for (std::size_t i = 0; i < data.size(); ++i) {
        text += fmt::format("{:02X}", data[i]);
        if (setindex == -1 || (setindex > 0 && (i + 1) % std::size_t(setindex) == 0)) text += partition;
    }
    return text;
}

std::string ByteManagement::listput(const std::vector<std::uint16_t>& data) {
    std::string text;
    for (const std::uint16_t value : data) text += fmt::format("{:04X} ", value);
    return text;
}

std::string ByteManagement::listput(const std::vector<std::uint32_t>& data) {
    std::string text;
    for (const std::uint32_t value : data) text += fmt::format("{:08X} ", value);
    return text;
}

// The caller gets no result: a failed write shows only as the warning.
void ByteManagement::binput(const std::string& folder, const std::string& fname, ByteView data) {
    const std::string path = folder + "/" + fname + ".bin";
    if (!engine::files::replace(path, data, engine::files::Access::OwnerOnly, engine::files::Durability::Lazy))
        engine::Log::warning("could not write {}", path);
    engine::Log::info("ByteManagement:binput:{}", path);
}

engine::Bytes ByteManagement::StringToByteArray(std::string_view hex) {
    if (hex.size() % 2 != 0) throw FormatError("The binary key cannot have an odd number of digits");
    Bytes bytes(hex.size() / 2);
    // The first digit of a pair is the high half: "1F" gives 1 << 4 | 15, which is 0x1F.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(GetHexVal(hex[2 * i]) << 4 | GetHexVal(hex[2 * i + 1]));
    return bytes;
}

int ByteManagement::GetHexVal(char hex) {
    // Takes 0-9 and capital A-F. ':' follows '9' in ASCII, so '7' gives 55 - 48 = 7 and 'A' gives
    // 65 - 55 = 10.
    return hex - (hex < ':' ? 48 : 55);
}

}  // namespace Rux2App
