/*
 * Looks settings up by type in two maps; a key stored as the other type gives nothing, just like a
 * missing one.
 */
#include "platform/headless/memory_settings.h"

namespace engine::headless {

std::optional<int> MemorySettings::getInt(const std::string& key) const {
    const auto found = ints_.find(key);
    return found == ints_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> MemorySettings::getString(const std::string& key) const {
    const auto found = strings_.find(key);
    return found == strings_.end() ? std::nullopt : std::optional(found->second);
}

bool MemorySettings::save() {
    // A failed save is not counted, and the values in memory stay as they are.
    if (saveFails_) return false;
    ++saves_;
    return true;
}

}  // namespace engine::headless
