/*
 * Opens the packages below assetRoot once, at construction, to learn the item codes and the
 * characters' sexes, and afterwards answers requests for the folder's files. Neither list changes
 * later, while file() goes to the disk for each request, so refilled packages show in items() and
 * npcSex() only through a new Content. A package that cannot be read is no error: a fallback item
 * or an alternating sex takes its place.
 */
#include "standin/server/content.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/package.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "standin/server/toy_record.h"

namespace standin {
namespace fs = std::filesystem;
namespace {

constexpr const char* assetRoot = "asset/v7/Android/";
// Named by the app's own test fixtures, so every content build carries it.
constexpr const char* fallbackItem = "nv18_as16053_1";

// The iterator reports a missing folder through error instead of throwing, which leaves the
// fallback alone; the result is therefore never empty.
std::vector<std::string> findItems(const fs::path& folder) {
    std::vector<std::string> items;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().has_extension()) continue;
        const auto bytes = engine::files::read(entry.path().string());
        const auto package = bytes ? engine::Package::open(*bytes) : nullptr;
        if (!package) continue;
        for (const auto& name : package->assetNames()) {
            // An asset named "icons/nv18_as16053_1.png" gives "nv18_as16053_1"; a bare "nv18" has
            // only four characters and is left out.
            std::string code = fs::path(name).stem().string();
            if (code.starts_with("nv") && code.size() > 4) items.push_back(code);
        }
    }
    std::ranges::sort(items);
    items.erase(std::unique(items.begin(), items.end()), items.end());
    if (items.empty()) items.push_back(fallbackItem);
    return items;
}

}  // namespace

bool safeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    for (const auto& segment : engine::text::split(path, '/')) {
        if (segment.empty() || segment == "." || segment == "..") return false;
        // Unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char and count
        // as control characters.
        for (unsigned char c : segment)
            if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    }
    return true;
}

Content::Content(std::string root) : root_(std::move(root)) {
    items_ = findItems(fs::path(root_) / assetRoot / "item_en");
    const auto bytes = engine::files::read((fs::path(root_) / assetRoot / "npc/npcbin").string());
    const auto package = bytes ? engine::Package::open(*bytes) : nullptr;
    // The town's users and, after them, the events' guests, numbered without gaps.
    for (int n = 1; package; ++n) {
        const auto record = package->textAsset("aplChara_" + std::to_string(n));
        if (!record) break;
        // A record without a readable sex is left out of the map, but the numbering goes on.
        if (const auto sex = toy::firstSex(record->bytes)) npcSexes_[n] = *sex;
    }
}

std::optional<engine::Bytes> Content::file(std::string_view requestPath) const {
    if (!requestPath.starts_with('/')) return std::nullopt;
    // Decoded before the check, so that "%2e%2e" is judged as "..".
    const std::string relative = engine::text::urlDecode(requestPath.substr(1));
    if (root_.empty() || !safeRelativePath(relative)) return std::nullopt;
    std::error_code error;
    // Resolving links as well keeps a link inside the folder from pointing out of it.
    const fs::path root = fs::canonical(root_, error);
    if (error) return std::nullopt;
    const fs::path target = fs::weakly_canonical(root / relative, error);
    if (error || !fs::is_regular_file(target, error)) return std::nullopt;
    // Compares whole path components, not characters: with the root /srv/content, the target
    // /srv/content2/a differs at the second component, though its text begins alike.
    const auto [rootEnd, targetAt] = std::ranges::mismatch(root, target);
    if (rootEnd != root.end()) return std::nullopt;
    return engine::files::read(target.string());
}

int Content::npcSex(int n) const {
    const auto found = npcSexes_.find(n);
    // Without a readable record the sexes alternate, odd numbers being boys.
    return found != npcSexes_.end() ? found->second : (n % 2 == 1 ? 0 : 1);
}

}  // namespace standin
