#pragma once

#include "engine/assets/package.h"

/// Assets that ship with the app, by their path below the content's app/ folder, without extension.
/// A missing one is our own mistake: it is logged as an error and comes back null.
namespace engine {

/// `shippedSprite("home/house")` is content/art/home/house.svg. Callers share it for as long as one holds it.
SpritePtr shippedSprite(std::string_view name);
AudioClipPtr shippedAudio(std::string_view name);
TextAssetPtr shippedText(std::string_view name);

}  // namespace engine
