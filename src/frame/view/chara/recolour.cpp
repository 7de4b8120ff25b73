/*
 * Turns a part picture into a coloured sprite, works out where other parts hang on it, and shares
 * finished sprites between views. A request goes to the cache first; on a miss the pixels are run
 * through the recipe once, and the result is remembered by weak references. Pictures carry their
 * own instructions: the first pixels of the top row name key colours, and single marker pixels
 * give positions as indices, which the placing functions turn into coordinates. The cache and its
 * counter are plain statics without a lock, so calls must not overlap between threads.
 */
#include "frame/view/chara/recolour.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "toy/data/color_management.h"

namespace Rux2App::Lib::View {

using engine::Color32;

namespace {

constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kRed{255, 0, 0, 255}, kYellow{255, 255, 0, 255}, kBlue{0, 0, 255, 255};

std::uint32_t packed(Color32 c) {
    // Red sits in the lowest byte and alpha in the highest, so kYellow becomes 0xFF00FFFF.
    return std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16 | std::uint32_t(c.a) << 24;
}

/// The key tones and their replacements as whole words, so that the loop over the pixels compares integers.
struct ToneMap {
    std::array<std::uint32_t, 8> from{};
    TonePalette to{};

    explicit ToneMap(const TonePalette& colours) : to(colours) {
        const ColorManagement::Palette& tones = ColorManagement::basecolors();
        for (std::size_t i = 0; i < from.size(); ++i) from[i] = packed(tones[i].bytes());
    }
    Color32 operator()(Color32 pixel) const {
        const std::uint32_t word = packed(pixel);
        // Alpha is part of the comparison, so a key tone with another alpha is not replaced. The
        // first match wins, and a pixel that matches none keeps its colour.
        for (std::size_t i = 0; i < from.size(); ++i)
            if (from[i] == word) return to[i];
        return pixel;
    }
};

bool inDarkBand(Color32 c) {
    return c.r <= 7 && c.g <= 3 && c.b >= 96 && c.b <= 103;
}

/// The top row's first pixels, clamped into the picture.
Color32 topRowPixel(std::span<const Color32> pixels, int width, int offset) {
    // Rows run from the bottom, so the top row is the last `width` pixels: in a 64 × 64 picture
    // offset 2 is pixel 4034. In a picture narrower than the offset the clamp settles on the last
    // pixel. The picture must not be empty, or the upper bound would fall below the lower.
    const int n = int(pixels.size());
    return pixels[std::size_t(std::clamp(n - width + offset, 0, n - 1))];
}

}  // namespace

TonePalette palette(int pver, int pno) {
    const ColorManagement::Palette row = ColorManagement::GetColorPallet(pver, pno);
    TonePalette bytes;
    std::ranges::transform(row, bytes.begin(), [](const engine::Color& c) { return c.bytes(); });
    return bytes;
}

RecolouredPart recolour(const engine::Texture& source, const RecolourRecipe& recipe) {
    using Kind = RecolourRecipe::Kind;
    const int width = source.width();
    const std::span<const Color32> in = source.pixels();
    const int n = int(in.size());
    auto made = std::make_shared<engine::Texture>(width, source.height(), engine::Filter::Point);
    RecolouredPart part;
    // An empty picture has no top row to read, so it leaves before any key colour is looked up.
    if (n == 0) {
        part.sprite = engine::Sprite::of(made, {0.5f, 0.5f}, kPartPixelsPerUnit);
        return part;
    }
    const ToneMap tones(recipe.colours);
    const std::span<Color32> out = made->edit();
    const int top = std::max(n - width, 0);

    if (recipe.kind == Kind::Pet) {
        const Color32 key = topRowPixel(in, width, 0), marker = topRowPixel(in, width, 2);
        bool foundYellow = false;
        for (int i = 0; i < n; ++i) {
            const Color32 pixel = in[std::size_t(i)];
            // The two key pixels are cleared by position, since the marker's colour may also occur
            // in the drawing and has to stay there. The transparent colour is cleared wherever it
            // occurs.
            if (i == top || i == top + 2 || pixel == key) {
                out[std::size_t(i)] = kClear;
            } else if (pixel == kYellow) {
                // What lies under the marker may itself be a key tone, so it goes through the map
                // like its neighbours. With several yellow pixels the last one gives the index.
                out[std::size_t(i)] = tones(marker);
                part.yellow = i;
                foundYellow = true;
            } else {
                out[std::size_t(i)] = tones(pixel);
            }
        }
        // A picture with a marker is pivoted at its bottom middle, one without at its centre.
        // Index 0 means no marker, so a yellow pixel there does not count.
        const bool standing = foundYellow && part.yellow >= 1;
        part.sprite =
            engine::Sprite::of(made, standing ? engine::Vec2{0.5f, 0} : engine::Vec2{0.5f, 0.5f}, kPartPixelsPerUnit);
        return part;
    }

    const bool base = recipe.kind == Kind::Base;
    for (int k = 0; k < 4; ++k) part.keys[std::size_t(k)] = topRowPixel(in, width, k);
    const Color32 transparent = base ? part.keys[0] : recipe.transparent;
    // Keeps the key strip inside the picture when the top row has fewer than four pixels.
    const int keyEnd = std::min(top + 4, n);
    for (int i = 0; i < n; ++i) {
        const Color32 pixel = in[std::size_t(i)];
        Color32& to = out[std::size_t(i)];
        // Transparency is tested first, so it wins over the band, the markers and the tones. Only
        // a base loses its top-row keys by position; in other parts those pixels belong to the
        // drawing.
        if (pixel == transparent || (base && i >= top && i < keyEnd)) {
            to = kClear;
        } else if (recipe.darkBand && inDarkBand(pixel)) {
            // The fixed colour is final and does not pass through the tone map.
            to = recipe.fixedColour;
        } else if (base && pixel == kRed) {
            to = tones(part.keys[1]);
            part.red = i;
        } else if (base && pixel == kYellow) {
            to = tones(part.keys[2]);
            part.yellow = i;
        } else if (base && pixel == kBlue) {
            to = tones(part.keys[3]);
            part.blue = i;
        } else {
            to = tones(pixel);
        }
    }
    part.sprite = engine::Sprite::of(made, base ? engine::Vec2{0.5f, 0} : engine::Vec2{0.5f, 0.5f}, kPartPixelsPerUnit);
    return part;
}

engine::Vec3 partPlace(std::optional<float> imageHeight, int width, int height, float column, float top) {
    const int w = std::max(width, 1), h = std::max(height, 1);
    // The halves are whole pixels: a width of 65 gives 32.
    const float hw = float(w / 2), hh = float(h / 2);
    if (imageHeight) {
        // With a rectangle 128 high and a 64 × 64 picture one pixel is 2 units, so column 40 and
        // top 50 give (16, 36).
        const float u = *imageHeight / float(h);
        return {(column - hw) * u, (top - hh) * u, 0};
    }
    // The same pixel in the world gives (8 / 44, 50 / 44), about (0.18, 1.14), as height is
    // measured from the bottom and not from the middle.
    const float s = float(h) / kPartPixelsPerUnit;
    return {s * (column - hw) / float(w), s * top / float(h), 0};
}

engine::Vec3 markerPlace(std::optional<float> imageHeight, int width, int height, int index) {
    const int w = std::max(width, 1);
    // Index 1000 in a picture 64 wide is column 40 of row 15, so its top is 16.
    return partPlace(imageHeight, width, height, float(index % w), float(index / w + 1));
}

namespace {

// The picture is known by its address alone, which is why an entry must also prove that its source
// still lives.
struct Key {
    const engine::Texture* source;
    RecolourRecipe recipe;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::size_t h = std::hash<const void*>()(key.source);
        const auto mix = [&h](std::uint32_t word) { h = (h ^ word) * 0x100000001b3ull; };
        // The kind takes the low four bits and the band flag the next one, so the two cannot
        // overlap. Every field that equality compares is mixed in; a new recipe field belongs here
        // too, or keys differing only in it would share a hash.
        mix(std::uint32_t(key.recipe.kind) | std::uint32_t(key.recipe.darkBand) << 4);
        for (const Color32 c : key.recipe.colours) mix(packed(c));
        mix(packed(key.recipe.fixedColour));
        mix(packed(key.recipe.transparent));
        return h;
    }
};

struct Entry {
    /// Both weak: the cache keeps nothing alive, and a source that has gone cannot be confused with a new picture
    /// that happens to sit at the same address.
    std::weak_ptr<const engine::Texture> source;
    std::weak_ptr<const engine::Sprite> sprite;
    RecolouredPart part;
};

std::unordered_map<Key, Entry, KeyHash>& entries() {
    static std::unordered_map<Key, Entry, KeyHash> cache;
    return cache;
}

std::size_t& madeCount() {
    static std::size_t count = 0;
    return count;
}

/// Drops what no view holds any more, whenever the cache has doubled since it last did.
void prune() {
    static std::size_t limit = 256;
    auto& cache = entries();
    if (cache.size() < limit) return;
    std::erase_if(cache, [](const auto& item) { return item.second.sprite.expired() || item.second.source.expired(); });
    // If 200 entries survive, the next sweep waits for 400; the floor of 256 spares a small cache
    // from constant sweeping.
    limit = std::max<std::size_t>(256, cache.size() * 2);
}

}  // namespace

RecolouredPart RecolourCache::get(const engine::TexturePtr& source, const RecolourRecipe& recipe) {
    // The unused transparent colour is blanked below, so that recipes differing only in it share
    // one sprite.
    Key key{source.get(), recipe};
    // Only a part's transparent colour comes from outside its own picture.
    if (recipe.kind != RecolourRecipe::Kind::Part) key.recipe.transparent = {};
    auto& cache = entries();
    if (const auto found = cache.find(key); found != cache.end()) {
        if (!found->second.source.expired())
            if (engine::SpritePtr sprite = found->second.sprite.lock()) {
                // The stored part has no sprite of its own, so the copy is given the one just
                // locked, which also keeps it alive for the caller.
                RecolouredPart shared = found->second.part;
                shared.sprite = std::move(sprite);
                return shared;
            }
    }
    RecolouredPart part = recolour(*source, recipe);
    ++madeCount();
    Entry entry{source, part.sprite, part};
    // The copy inside the entry would otherwise own the sprite, and it would never expire.
    entry.part.sprite.reset();
    prune();
    // Replaces a dead entry under the same key, where a plain insert would leave the old one in
    // place.
    cache.insert_or_assign(key, std::move(entry));
    return part;
}

std::size_t RecolourCache::made() {
    return madeCount();
}

}  // namespace Rux2App::Lib::View
