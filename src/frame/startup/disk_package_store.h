#pragma once

#include <string>

#include "engine/assets/package_cache.h"
#include "net/package_store.h"

namespace Rux2App::Title {

/// The asset service's package store on the platform's disk cache, so that a second start downloads nothing it kept.
class DiskPackageStore final : public Lib::Net::PackageStore {
public:
    explicit DiskPackageStore(std::string folder) : cache_(std::move(folder)) {}

    std::optional<engine::Bytes> load(std::string_view key, std::string_view hash, std::uint32_t checksum) override;
    void store(std::string_view key, std::string_view hash, engine::ByteView bytes) override;
    void prune(std::string_view key, std::string_view keepHash) override;

private:
    engine::PackageCache cache_;
};

}  // namespace Rux2App::Title
