#pragma once

#include <optional>
#include <string>

namespace engine {

/// The port for stored key-value settings. Writes stay in memory until `save`, which replaces the stored file in one
/// step; the file is readable by its owner only, since it holds the app key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<int> getInt(const std::string& key) const = 0;
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteAll() = 0;
    /// False when the file could not be written; the values stay in memory.
    virtual bool save() = 0;

    int getInt(const std::string& key, int fallback) const { return getInt(key).value_or(fallback); }
    std::string getString(const std::string& key, const std::string& fallback) const {
        return getString(key).value_or(fallback);
    }
};

}  // namespace engine
