#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/draw/sprite.h"

/// The picture sets that a season's or an event's package brings to the arcade and the shop. Each is a small JSON
/// data asset in the package, named after its kind, that names the package's pictures; a set, or a picture of it,
/// that the package lacks is simply not there, and the scene keeps its own.
namespace Rux2App::Arcade {

/// The catch game's season: its title, backdrop, garland, cloud and the six falling prizes.
struct SeasonImg {
    engine::SpritePtr ImgTitle, ImgBG, ImgMomiji, ImgKumo;
    std::vector<engine::SpritePtr> ImgItem;

    /// The first set of the package; none without a package or a set.
    static std::optional<SeasonImg> from(const engine::PackagePtr& package);
};

/// The order game's event: its backdrop, title, the banner of the town's title panel and the eight treats.
struct MiniGame2EventImg {
    engine::SpritePtr ImgBG, ImgTitle, ImgBanner;
    std::vector<engine::SpritePtr> ImgItem;

    static std::optional<MiniGame2EventImg> from(const engine::PackagePtr& package);
};

/// The point shop's event picture.
struct PointShopEventImg {
    engine::SpritePtr ImgBase;

    static std::optional<PointShopEventImg> from(const engine::PackagePtr& package);
};

}  // namespace Rux2App::Arcade
