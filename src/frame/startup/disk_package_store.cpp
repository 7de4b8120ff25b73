#include "frame/startup/disk_package_store.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Rux2App::Title {

std::optional<engine::Bytes> DiskPackageStore::load(std::string_view key, std::string_view hash,
                                                    std::uint32_t checksum) {
    // The cache tests the file against its checksum; only a copy that passes is read back.
    if (!cache_.find(key, hash, checksum)) return std::nullopt;
    return engine::files::read(cache_.pathOf(key, hash));
}

void DiskPackageStore::store(std::string_view key, std::string_view hash, engine::ByteView bytes) {
    // The checksum was tested by the asset service before it hands the bytes on; a package kept wrongly is only
    // fetched again at the next start, so a failed store is no more than a warning.
    const auto stored = cache_.store(key, hash, engine::crc32(bytes), bytes);
    if (!stored.package) engine::Log::warning("DiskPackageStore: {} not kept: {}", key, stored.error);
}

void DiskPackageStore::prune(std::string_view key, std::string_view keepHash) {
    cache_.dropOtherVersions(key, keepHash);
}

}  // namespace Rux2App::Title
