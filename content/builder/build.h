#pragma once

#include <filesystem>
#include <string>

#include "content/builder/plan.h"

namespace content {

struct BuildReport {
    int made = 0;
    int kept = 0;
    int removed = 0;
};

/// Writes the plan's files below `output`, then the ten package lists. A file is made again only when the hash
/// of its sources and of `fingerprint` (the builder's own identity) differs from the last build's; files that the
/// plan no longer names are removed. Packages of equal entries are equal bytes, so lists of equal sources are equal.
BuildReport build(const Plan& plan, const std::filesystem::path& output, const std::string& fingerprint, int workers);

/// One list line: key, CRC-32, 128-bit version hash in hex, and size.
std::string listLine(const std::string& key, engine::ByteView package);

}  // namespace content
