#pragma once

#include <string>

#include "engine/assets/package_cache.h"
#include "net/package_store.h"

namespace Rux2App::Lib::Net {

/// Keeps packages in a folder on disk, between runs, through the engine's package cache: its files are named by an
/// encoding of the key, so no key reaches the file system as it stands.
class DiskPackageStore final : public PackageStore {
public:
    explicit DiskPackageStore(std::string folder) : cache_(std::move(folder)) {}

    std::optional<engine::Bytes> load(std::string_view key, std::string_view hash, std::uint32_t checksum) override;
    void store(std::string_view key, std::string_view hash, engine::ByteView bytes) override;
    void prune(std::string_view key, std::string_view keepHash) override;

private:
    engine::PackageCache cache_;
};

}  // namespace Rux2App::Lib::Net
