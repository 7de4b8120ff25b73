#pragma once

#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace engine::files {

std::optional<Bytes> read(const std::string& path);

enum class Access { Everyone, OwnerOnly };
enum class Durability { Synced, Lazy };

/// Replaces the file in one step, making its folders first: a kill leaves either the old content or the new.
/// `Lazy` skips the wait for the disk, for files that can be made again after a power cut.
[[nodiscard]] bool replace(const std::string& path, ByteView content, Access access = Access::Everyone,
                           Durability durability = Durability::Synced);

/// Deletes the drafts that `replace` left beside the file when its process was killed mid-write. Only for a file that
/// no other process is writing.
void removeDrafts(const std::string& path);

}  // namespace engine::files
