#include "platform/desktop/settings_file.h"

#include <chrono>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Why the file cannot be read as settings; "" when `values` holds them.
std::string read(const std::string& path, nlohmann::ordered_json& values) {
    const std::optional<Bytes> content = files::read(path);
    if (!content) return "it cannot be read";
    auto parsed = nlohmann::ordered_json::parse(content->begin(), content->end(), nullptr, false);
    if (!parsed.is_object()) return "it is not a settings file";
    for (const auto& [key, value] : parsed.items()) {
        const bool whole = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT32_MAX
                           : value.is_number_integer()
                               ? value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX
                               : false;
        if (!whole && !value.is_string()) return "\"" + key + "\" holds neither a whole number nor a text";
    }
    values = std::move(parsed);
    return "";
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
    // One app runs on a data folder at a time, so any draft here is a killed run's.
    files::removeDrafts(path_);
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) return;
    if (const std::string why = read(path_, values_); !why.empty()) setAside(why);
}

void SettingsFile::setAside(const std::string& why) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // An earlier damaged file keeps its own name.
    std::string aside = path_ + ".damaged-" + std::to_string(stamp);
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = path_ + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::filesystem::rename(path_, aside, error);
    if (error) {
        // Then it stays where it is, and saving would overwrite it: keep the values in memory only.
        Log::error("Settings: {} is damaged ({}) and could not be moved aside: {}", path_, why, error.message());
        path_.clear();
        return;
    }
    Log::warning("Settings: {} is damaged ({}); it was moved to {} and the settings start afresh", path_, why, aside);
}

std::optional<int> SettingsFile::getInt(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
}

std::optional<std::string> SettingsFile::getString(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

void SettingsFile::setInt(const std::string& key, int value) {
    values_[key] = value;
}

void SettingsFile::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void SettingsFile::deleteAll() {
    values_ = nlohmann::ordered_json::object();
}

bool SettingsFile::save() {
    if (path_.empty()) return false;
    // A text that is not UTF-8 is stored with replacement characters rather than lost with the rest.
    const std::string text = values_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (files::replace(path_, asBytes(text), files::Access::OwnerOnly)) return true;
    Log::warning("Settings: {} could not be written", path_);
    return false;
}

}  // namespace engine
