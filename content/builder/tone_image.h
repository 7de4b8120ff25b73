#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// Pixel art in key tones. Our creatures are drawn as tone numbers, never colours: the app recolours each tone
/// with a character's palette, so one drawing serves every colouring. Coordinates run from the top left.
namespace content {

/// The meaning that every palette gives its eight tones, lightest first; our drawings keep to it so that any part
/// reads well in any palette.
enum Tone : std::int8_t {
    kEmpty = -1,
    kLight = 0,   // highlights and pale patches
    kMain = 1,    // the fill
    kShade = 2,   // the side away from the light
    kTrim = 3,    // a contrasting colour: stripes, buttons, tears in the face palette
    kAccent = 4,  // rosy: cheeks, inner ears
    kDeep = 5,    // dark accent: mouths, seams
    kWhite = 6,   // eye shine, collars
    kInk = 7,     // the outline, plum in every palette
};

/// The three places a base drawing marks for the other parts.
enum class Marker { Head, Face, Body };

/// A boolean picture, for building shapes before they are painted.
class Mask {
public:
    Mask(int width, int height) : width_(width), height_(height), on_(std::size_t(width) * height, 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && on_[y * width_ + x]; }
    void set(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) on_[y * width_ + x] = on;
    }
    bool empty() const;
    Mask& operator|=(const Mask& other);
    Mask& operator-=(const Mask& other);
    Mask& operator&=(const Mask& other);
    Mask shifted(int dx, int dy) const;
    Mask mirrored(float axis) const;

private:
    int width_, height_;
    std::vector<std::uint8_t> on_;
};

inline Mask operator&(Mask a, const Mask& b) {
    return a &= b;
}
inline Mask operator|(Mask a, const Mask& b) {
    return a |= b;
}

/// Shapes, measured in pixels with (0, 0) the top left corner of the picture; a pixel is inside when its centre is.
Mask ellipse(int width, int height, float cx, float cy, float rx, float ry, float degrees = 0);
Mask roundRect(int width, int height, float left, float top, float right, float bottom, float radius);
/// A convex or concave polygon by its corners.
Mask polygon(int width, int height, const std::vector<std::array<float, 2>>& corners);
/// A thick line between two points.
Mask stroke(int width, int height, float x0, float y0, float x1, float y1, float thickness);

struct Paint {
    Tone fill = kMain;
    /// A crescent of `kShade` on the lower right, away from the light.
    bool shade = true;
    /// A glint of `kLight` on the upper left.
    bool shine = false;
    Tone outline = kInk;
};

class ToneImage {
public:
    static constexpr int kSide = 44;

    ToneImage(int width = kSide, int height = kSide)
        : width_(width), height_(height), tones_(std::size_t(width) * height, kEmpty) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Tone at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? Tone(tones_[y * width_ + x]) : kEmpty;
    }
    void set(int x, int y, Tone tone) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) tones_[y * width_ + x] = tone;
    }
    /// Fills the shape with an outline around its edge, over what is there.
    void paint(const Mask& shape, const Paint& paint = {});
    /// Sets every pixel of the shape to one tone, with no outline.
    void fill(const Mask& shape, Tone tone);
    /// Only where this picture already has something.
    void fillInside(const Mask& shape, Tone tone);
    /// Draws `other` over this one, moved.
    void stamp(const ToneImage& other, int dx = 0, int dy = 0);
    /// A shape that covers what this picture shows.
    Mask coverage() const;

    void mark(Marker marker, int x, int y) { markers_[int(marker)] = {x, y}; }
    std::array<int, 2> marker(Marker marker) const { return markers_[int(marker)]; }
    bool hasMarkers() const { return marked_; }
    void setMarked(bool marked) { marked_ = marked; }

private:
    int width_, height_;
    std::vector<std::int8_t> tones_;
    std::array<std::array<int, 2>, 3> markers_{};
    bool marked_ = false;
};

}  // namespace content
