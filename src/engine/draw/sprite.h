#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/draw/texture.h"

namespace engine {

/// A texture, or a region of one, and how it sits in the world.
struct Sprite {
    std::string name;
    TexturePtr texture;
    /// In the texture's pixels.
    Rect region;
    /// The point that stands at the object's position: (0, 0) bottom left, (1, 1) top right.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1;
    /// The nine-slice border in pixels; none by default.
    Edges border;

    /// A sprite of a whole texture.
    static std::shared_ptr<Sprite> of(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 1) {
        const Rect whole{{0, 0}, {texture->width(), texture->height()}};
        return std::make_shared<Sprite>(Sprite{"", std::move(texture), whole, pivot, pixelsPerUnit});
    }
    /// In units.
    Vec2 size() const { return region.size() / pixelsPerUnit; }
    /// In units, around the pivot.
    Rect bounds() const { return {-pivot * size(), (1.f - pivot) * size()}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Sprites that are loaded together and found by name.
struct SpriteAtlas {
    std::map<std::string, SpritePtr, std::less<>> sprites;

    SpritePtr find(std::string_view name) const {
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace engine
