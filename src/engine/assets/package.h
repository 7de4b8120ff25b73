#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/bytes.h"
#include "engine/draw/sprite.h"

namespace engine {

/// Raw text or bytes; data sheets and other descriptions are JSON in one of these.
struct TextAsset {
    std::string name;
    Bytes bytes;

    std::string_view text() const { return asText(bytes); }
};

using TextAssetPtr = std::shared_ptr<const TextAsset>;

/// An asset package: a zip file of data, never code. An entry's extension gives its kind:
///
///     .png                    a sprite, and its texture; one saved without a sprite's settings is a texture only
///     NAME.atlas/*.png        the sprites of the atlas NAME
///     .wav                    an audio clip
///     .json .txt .bytes       a text asset
///
/// An asset is found by kind and name, where the name is the entry's file name without folders or extension, in any
/// case. The loaders answer null for an asset that is missing or unreadable, and share one that is still in use.
class Package {
public:
    /// Entry paths with their content.
    using Entries = std::map<std::string, Bytes>;

    /// The same entries always give the same bytes.
    static Bytes pack(const Entries& entries);
    /// Null when the file is no zip file or would unpack to more than a package may hold.
    static std::shared_ptr<const Package> open(ByteView file);

    explicit Package(Entries entries);

    /// The entries' paths, sorted, such as "audio/se/se11.wav".
    std::vector<std::string> assetNames() const;

    SpritePtr sprite(std::string_view name) const;
    /// Every picture, in the order of the paths.
    std::vector<SpritePtr> sprites() const;
    TexturePtr texture(std::string_view name) const;
    /// A picture saved as a plain texture: the loaders still make a sprite of it, but it is not one.
    bool isTexture(std::string_view name) const;
    SpriteAtlasPtr atlas(std::string_view name) const;
    AudioClipPtr audioClip(std::string_view name) const;
    TextAssetPtr textAsset(std::string_view name) const;

private:
    using Entry = Entries::value_type;

    const Entry* find(std::string_view name, std::string_view extension) const;
    SpritePtr spriteOf(const Entry& entry) const;

    Entries entries_;
    std::map<std::string, const Entry*> byFileName_;
    mutable std::map<const Entry*, std::weak_ptr<const Sprite>> decoded_;
};

using PackagePtr = std::shared_ptr<const Package>;

}  // namespace engine
