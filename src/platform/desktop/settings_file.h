#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/ports/settings_store.h"

namespace engine {

/// Settings kept in one JSON file that only its owner may read, since it holds the app key. A save replaces the whole
/// file in one step. A file that cannot be read as settings is moved aside with a warning, never overwritten, so that
/// nothing in it is lost for good.
class SettingsFile final : public SettingsStore {
public:
    /// Reads the file, when there is one.
    explicit SettingsFile(std::string path);

    std::optional<int> getInt(const std::string& key) const override;
    std::optional<std::string> getString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteAll() override;
    bool save() override;

    using SettingsStore::getInt;
    using SettingsStore::getString;

private:
    void setAside(const std::string& why);

    std::string path_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

}  // namespace engine
