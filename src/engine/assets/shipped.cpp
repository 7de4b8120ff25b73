/*
 * Reads assets from the app's content folder: each loader hands `load` its extensions and a
 * decoder, and sprites are also shared through a map of weak pointers while in use.
 */
#include "engine/assets/shipped.h"

#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/draw/png.h"

namespace engine {
namespace {

// The first extension with a readable file ends the search, even if decoding it fails; that
// failure is logged like a missing file.
template <class Decode>
auto load(std::string_view name, std::initializer_list<std::string_view> extensions, Decode decode) {
    decltype(decode(Bytes())) asset;
    for (const std::string_view extension : extensions) {
        if (auto file = files::read(fmt::format("{}/app/{}{}", BuildInfo::contentDir, name, extension))) {
            asset = decode(std::move(*file));
            break;
        }
    }
    if (asset) {
        asset->name = name.substr(name.rfind('/') + 1);
    } else {
        Log::error("missing shipped asset: {}", name);
    }
    return asset;
}

}  // namespace

SpritePtr shippedSprite(std::string_view name) {
    static std::map<std::string, std::weak_ptr<const Sprite>> inUse;
    auto& shared = inUse[std::string(name)];
    SpritePtr sprite = shared.lock();
    // A failed load stores an empty pointer, so the next call reads the disk again.
    if (!sprite) shared = sprite = load(name, {".png"}, decodePng);
    return sprite;
}

AudioClipPtr shippedAudio(std::string_view name) {
    return load(name, {".wav"}, decodeWav);
}

TextAssetPtr shippedText(std::string_view name) {
    return load(name, {".json", ".txt", ".bytes"},
                [](Bytes bytes) { return std::make_shared<TextAsset>(TextAsset{"", std::move(bytes)}); });
}

}  // namespace engine
