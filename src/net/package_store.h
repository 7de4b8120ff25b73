#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace Rux2App::Lib::Net {

/// Where downloaded packages are kept between runs, by key and version hash. The asset service checks keys before
/// they reach a store, and a store names its files by an encoding of the key, never by the key itself.
class PackageStore {
public:
    virtual ~PackageStore() = default;
    /// The kept bytes of that version when they pass the checksum.
    virtual std::optional<engine::Bytes> load(std::string_view key, std::string_view hash, std::uint32_t checksum) = 0;
    virtual void store(std::string_view key, std::string_view hash, engine::ByteView bytes) = 0;
    /// Drops every kept version of the package but this one.
    virtual void prune(std::string_view key, std::string_view keepHash) = 0;
};

}  // namespace Rux2App::Lib::Net
