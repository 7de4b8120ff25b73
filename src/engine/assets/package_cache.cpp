#include "engine/assets/package_cache.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every byte of the key that is not a letter, a digit or "-" becomes "_" and two hex digits, "_" itself included, so
// the encoding is one-to-one and holds no "/", "." or "~". Too long a key is named by its digest instead.
std::string encodeKey(std::string_view key) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string name;
    for (const unsigned char c : key) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') {
            name += char(c);
        } else {
            name += '_';
            name += digits[c >> 4];
            name += digits[c & 15];
        }
    }
    if (name.size() > 160) return "=" + toHex(sha256(asBytes(key)));
    return name;
}

// The key's part of a file name ends here; the version follows.
constexpr char versionMark = '~';
constexpr std::string_view extension = ".zip";
// Drafts older than this belong to no download still running.
constexpr auto draftAge = std::chrono::minutes(10);

bool validHash(std::string_view hash) {
    return hash.size() == 32 &&
           std::all_of(hash.begin(), hash.end(), [](char c) { return std::isxdigit((unsigned char)c); });
}

void removeQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace

PackageCache::PackageCache(std::string folder) : folder_(std::move(folder)) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const bool draft = entry.path().extension() == ".part";
        if (draft && fs::file_time_type::clock::now() - entry.last_write_time(error) > draftAge) {
            removeQuietly(entry.path());
        }
    }
}

std::string PackageCache::pathOf(std::string_view key, std::string_view hash) const {
    if (!validHash(hash)) return "";
    return (fs::path(folder_) / (encodeKey(key) + versionMark + text::lower(hash) + std::string(extension))).string();
}

PackagePtr PackageCache::find(std::string_view key, std::string_view hash, std::uint32_t crc) const {
    const std::string path = pathOf(key, hash);
    if (path.empty()) return nullptr;
    const std::optional<Bytes> file = files::read(path);
    if (!file) return nullptr;
    PackagePtr package = crc32(*file) == crc ? Package::open(*file) : nullptr;
    if (!package) {
        Log::warning("PackageCache: the cached copy of {} is damaged; it will be fetched again", key);
        removeQuietly(path);
    }
    return package;
}

PackageCache::Stored PackageCache::store(std::string_view key, std::string_view hash, std::uint32_t crc,
                                         ByteView file) const {
    const std::string path = pathOf(key, hash);
    if (path.empty()) return {nullptr, fmt::format("the version hash \"{}\" is not 32 hexadecimal digits", hash)};
    if (const std::uint32_t got = crc32(file); got != crc) {
        return {nullptr, fmt::format("checksum {} where the list says {}", got, crc)};
    }
    PackagePtr package = Package::open(file);
    if (!package) return {nullptr, "not a package"};
    // A cache that cannot be written costs a download next run, nothing more.
    if (!files::replace(path, file, files::Access::Everyone, files::Durability::Lazy)) {
        Log::warning("PackageCache: could not keep {} in {}", key, folder_);
    }
    return {std::move(package), ""};
}

void PackageCache::dropOtherVersions(std::string_view key, std::string_view hash) const {
    const std::string prefix = encodeKey(key) + versionMark;
    const std::string keep = validHash(hash) ? fs::path(pathOf(key, hash)).filename().string() : "";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(extension) && name != keep) removeQuietly(entry.path());
    }
}

}  // namespace engine
