#include "net/disk_package_store.h"

#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Rux2App::Lib::Net {

using namespace engine;

std::optional<Bytes> DiskPackageStore::load(std::string_view key, std::string_view hash, std::uint32_t checksum) {
    // The cache tests the file against its checksum and drops a damaged one, which is then fetched again.
    if (!cache_.find(key, hash, checksum)) return std::nullopt;
    return files::read(cache_.pathOf(key, hash));
}

void DiskPackageStore::store(std::string_view key, std::string_view hash, ByteView bytes) {
    const PackageCache::Stored stored = cache_.store(key, hash, crc32(bytes), bytes);
    if (!stored.package) Log::warning("package {} not kept: {}", key, stored.error);
}

void DiskPackageStore::prune(std::string_view key, std::string_view keepHash) {
    cache_.dropOtherVersions(key, keepHash);
}

}  // namespace Rux2App::Lib::Net
