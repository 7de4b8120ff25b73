/*
 * Finds a picture set in a package and turns its sprite names into sprites. Each `from` takes the
 * first readable JSON asset whose file name starts with its kind, ignoring case, and looks up
 * fixed keys in it. A key that is absent or no string leaves a null sprite, while a missing asset
 * gives no set at all.
 */
#include "scenes/games/arcade/event_pictures.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Rux2App::Arcade {
namespace {

using Json = nlohmann::json;

/// The first data asset of the kind, in the order of the package's paths: its members, or none.
std::optional<Json> firstOfKind(const engine::PackagePtr& package, std::string_view kind) {
    if (!package) return std::nullopt;
    const std::string prefix = engine::text::lower(kind);
    for (const std::string& path : package->assetNames()) {
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path
        // counts as the file name.
        const std::string file = engine::text::lower(path.substr(path.find_last_of('/') + 1));
        if (!file.starts_with(prefix) || !file.ends_with(".json")) continue;
        const engine::TextAssetPtr asset = package->textAsset(file.substr(0, file.size() - 5));
        if (!asset) continue;
        // With exceptions off, malformed JSON comes back as a discarded value, which is no object,
        // so it is logged and the search goes on.
        Json members = Json::parse(asset->text(), nullptr, false);
        if (members.is_object()) return members;
        engine::Log::warning("{}: {} does not read", kind, path);
    }
    return std::nullopt;
}

engine::SpritePtr picture(const engine::Package& package, const Json& members, const char* key) {
    const auto found = members.find(key);
    return found != members.end() && found->is_string() ? package.sprite(found->get<std::string>()) : nullptr;
}

std::vector<engine::SpritePtr> pictures(const engine::Package& package, const Json& members, const char* key) {
    std::vector<engine::SpritePtr> list;
    const auto found = members.find(key);
    if (found == members.end() || !found->is_array()) return list;
    // An entry that is no string still takes its place as a null, so the others keep their index.
    for (const Json& name : *found)
        list.push_back(name.is_string() ? package.sprite(name.get<std::string>()) : nullptr);
    return list;
}

}  // namespace

std::optional<SeasonImg> SeasonImg::from(const engine::PackagePtr& package) {
    const std::optional<Json> set = firstOfKind(package, "SeasonImg");
    if (!set) return std::nullopt;
    return SeasonImg{picture(*package, *set, "ImgTitle"), picture(*package, *set, "ImgBG"),
                     picture(*package, *set, "ImgMomiji"), picture(*package, *set, "ImgKumo"),
                     pictures(*package, *set, "ImgItem")};
}

std::optional<MiniGame2EventImg> MiniGame2EventImg::from(const engine::PackagePtr& package) {
    const std::optional<Json> set = firstOfKind(package, "MiniGame2EventImg");
    if (!set) return std::nullopt;
    // Filled by position: here the backdrop comes before the title, the reverse of SeasonImg.
    return MiniGame2EventImg{picture(*package, *set, "ImgBG"), picture(*package, *set, "ImgTitle"),
                             picture(*package, *set, "ImgBanner"), pictures(*package, *set, "ImgItem")};
}

std::optional<PointShopEventImg> PointShopEventImg::from(const engine::PackagePtr& package) {
    const std::optional<Json> set = firstOfKind(package, "PointShopEventImg");
    if (!set) return std::nullopt;
    return PointShopEventImg{picture(*package, *set, "ImgBase")};
}

}  // namespace Rux2App::Arcade
