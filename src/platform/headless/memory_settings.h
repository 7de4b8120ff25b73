#pragma once

#include <map>

#include "engine/ports/settings_store.h"

namespace engine::headless {

/// Settings kept in memory; `save` records that it was asked, and can be made to fail.
class MemorySettings final : public SettingsStore {
public:
    using SettingsStore::getInt;
    using SettingsStore::getString;

    std::optional<int> getInt(const std::string& key) const override;
    std::optional<std::string> getString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override { ints_[key] = value, strings_.erase(key); }
    void setString(const std::string& key, const std::string& value) override {
        strings_[key] = value, ints_.erase(key);
    }
    void deleteAll() override { ints_.clear(), strings_.clear(); }
    bool save() override;

    /// How many times `save` succeeded.
    int saves() const { return saves_; }
    void setSaveFails(bool fails) { saveFails_ = fails; }

private:
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
    int saves_ = 0;
    bool saveFails_ = false;
};

}  // namespace engine::headless
