#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Filter { Smooth, Point };

/// A picture in memory: straight-alpha RGBA8, with row 0 at the bottom.
class Texture {
public:
    /// Starts transparent.
    Texture(int width, int height, Filter filter = Filter::Point)
        : width_(width), height_(height), filter_(filter), pixels_(std::size_t(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    /// Transparent outside the picture.
    Color32 pixel(int x, int y) const { return contains(x, y) ? pixels_[std::size_t(y) * width_ + x] : Color32(); }
    /// Ignored outside the picture.
    void setPixel(int x, int y, Color32 color) {
        if (contains(x, y)) edit()[std::size_t(y) * width_ + x] = color;
    }
    std::span<const Color32> pixels() const { return pixels_; }
    /// The pixels for writing; ask again for each change.
    std::span<Color32> edit() {
        ++revision_;
        return pixels_;
    }
    /// Changes with the pixels, so that a painter knows when its own copy is stale.
    std::uint64_t revision() const { return revision_; }

private:
    int width_, height_;
    Filter filter_;
    std::vector<Color32> pixels_;
    std::uint64_t revision_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
