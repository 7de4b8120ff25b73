#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/package.h"

namespace engine {

/// Downloaded asset packages, kept on disk between runs: one file per key and version hash. A file is trusted only
/// while it matches its checksum. A download is written aside and moved into place only once it is whole and its
/// checksum matches, so a kill in the middle leaves nothing that a later run would take; a copy damaged on disk is
/// found out by its checksum, removed, and so fetched again.
///
/// Keys come from the server's lists, so the files are named by an encoding of the key that cannot leave the folder.
class PackageCache {
public:
    /// What a download came to.
    struct Stored {
        /// Null when the download failed its checksum or is no package.
        PackagePtr package;
        std::string error;
    };

    /// Made on first store. Clears away drafts that a killed run left behind.
    explicit PackageCache(std::string folder);

    /// The cached copy of this version, or null when there is none or it no longer matches its checksum.
    /// `hash` is the version's 32 hexadecimal digits; `crc` the CRC-32 of the whole file.
    PackagePtr find(std::string_view key, std::string_view hash, std::uint32_t crc) const;
    /// Tests a downloaded file and keeps it. A file that fails is not kept.
    Stored store(std::string_view key, std::string_view hash, std::uint32_t crc, ByteView file) const;
    /// Removes every cached version of the key but the one with this hash.
    void dropOtherVersions(std::string_view key, std::string_view hash) const;

    /// The file that holds a version, or "" for a hash that is not 32 hexadecimal digits.
    std::string pathOf(std::string_view key, std::string_view hash) const;

private:
    std::string folder_;
};

}  // namespace engine
