/*
 * Builds shapes as on/off masks and turns them into tone numbers on a picture. The shape functions
 * test each pixel's centre against a formula, masks can then be combined, moved or mirrored, and
 * `ToneImage` paints or fills through them. Reads outside a mask or picture give off or empty and
 * writes there are dropped, so the loops need no border checks of their own.
 */
#include "content/builder/tone_image.h"

#include <algorithm>
#include <cmath>

namespace content {

bool Mask::empty() const {
    return std::none_of(on_.begin(), on_.end(), [](std::uint8_t on) { return on != 0; });
}

Mask& Mask::operator|=(const Mask& other) {
    // The loop runs over this mask's pixels by index, so both masks must have the same width and
    // height. The same holds for the two operators below.
    for (std::size_t i = 0; i < on_.size(); ++i) on_[i] |= other.on_[i];
    return *this;
}

Mask& Mask::operator-=(const Mask& other) {
    for (std::size_t i = 0; i < on_.size(); ++i) on_[i] &= std::uint8_t(!other.on_[i]);
    return *this;
}

Mask& Mask::operator&=(const Mask& other) {
    for (std::size_t i = 0; i < on_.size(); ++i) on_[i] &= other.on_[i];
    return *this;
}

Mask Mask::shifted(int dx, int dy) const {
    Mask moved(width_, height_);
    for (int y = 0; y < height_; ++y) {
        // Pixels moved over the edge are lost, and those uncovered on the other side stay off.
        for (int x = 0; x < width_; ++x) moved.set(x + dx, y + dy, at(x, y));
    }
    return moved;
}

Mask Mask::mirrored(float axis) const {
    Mask flipped(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // The axis is a position between pixels, while x names a pixel's left edge, hence the
            // extra -1. With the axis at 22, pixel 10 has its centre at 10.5, which mirrors to
            // 33.5, so pixel 33 is set.
            if (at(x, y)) flipped.set(int(std::lround(2 * axis - x - 1)), y);
        }
    }
    return flipped;
}

Mask ellipse(int width, int height, float cx, float cy, float rx, float ry, float degrees) {
    Mask mask(width, height);
    const float angle = degrees * float(M_PI) / 180, c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f - cx, py = y + 0.5f - cy;
            // Turns the pixel back by the angle instead of turning the ellipse, then scales both
            // axes to a unit circle. As y runs down, positive degrees turn the shape clockwise.
            const float u = (px * c + py * s) / rx, v = (-px * s + py * c) / ry;
            mask.set(x, y, u * u + v * v <= 1.0f);
        }
    }
    return mask;
}

Mask roundRect(int width, int height, float left, float top, float right, float bottom, float radius) {
    Mask mask(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            if (px < left || px > right || py < top || py > bottom) continue;
            // How far the pixel lies past the corner circle's centre, or 0 along the straight
            // sides. With left and top 10 and radius 4, the centre (10.5, 10.5) gives 3.5 both
            // ways; 24.5 exceeds 16, so the corner pixel stays off.
            const float qx = std::max({left + radius - px, px - (right - radius), 0.f});
            const float qy = std::max({top + radius - py, py - (bottom - radius), 0.f});
            mask.set(x, y, qx * qx + qy * qy <= radius * radius);
        }
    }
    return mask;
}

Mask polygon(int width, int height, const std::vector<std::array<float, 2>>& corners) {
    Mask mask(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const auto [xi, yi] = corners[i];
                const auto [xj, yj] = corners[j];
                // Counts the edges crossed by a ray to the right; an odd count means inside. A
                // horizontal edge fails the first test, so the division never meets a zero height.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            mask.set(x, y, inside);
        }
    }
    return mask;
}

Mask stroke(int width, int height, float x0, float y0, float x1, float y1, float thickness) {
    Mask mask(width, height);
    // The lower bound keeps a line of no length from dividing by zero; it comes out as a disc.
    const float dx = x1 - x0, dy = y1 - y0, length2 = std::max(dx * dx + dy * dy, 1e-6f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // The nearest point of the line, held between its ends, which makes the ends round.
            const float t = std::clamp((px * dx + py * dy) / length2, 0.f, 1.f);
            const float ex = px - t * dx, ey = py - t * dy;
            mask.set(x, y, ex * ex + ey * ey <= thickness * thickness / 4);
        }
    }
    return mask;
}

void ToneImage::paint(const Mask& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!shape.at(x, y)) continue;
            // The outline takes the shape's own border pixels, so painting never grows the shape.
            // Only the four direct neighbours count, and the picture's border counts as outside.
            const bool edge = !shape.at(x - 1, y) || !shape.at(x + 1, y) || !shape.at(x, y - 1) || !shape.at(x, y + 1);
            Tone tone = paint.fill;
            if (edge) {
                tone = paint.outline;
            } else if (paint.shade && (!shape.at(x + 2, y + 1) || !shape.at(x + 1, y + 2))) {
                tone = kShade;
            } else if (paint.shine && !shape.at(x - 2, y - 2) && shape.at(x + 2, y + 2)) {
                tone = kLight;
            }
            set(x, y, tone);
        }
    }
}

void ToneImage::fill(const Mask& shape, Tone tone) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (shape.at(x, y)) set(x, y, tone);
        }
    }
}

void ToneImage::fillInside(const Mask& shape, Tone tone) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Leaves the silhouette as it was, so a pattern may be drawn larger than the body it
            // decorates.
            if (shape.at(x, y) && at(x, y) != kEmpty) set(x, y, tone);
        }
    }
}

void ToneImage::stamp(const ToneImage& other, int dx, int dy) {
    for (int y = 0; y < other.height(); ++y) {
        for (int x = 0; x < other.width(); ++x) {
            // Empty pixels of `other` let this picture show through. Only tones are copied, not
            // the markers.
            if (other.at(x, y) != kEmpty) set(x + dx, y + dy, other.at(x, y));
        }
    }
}

Mask ToneImage::coverage() const {
    Mask mask(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) mask.set(x, y, at(x, y) != kEmpty);
    }
    return mask;
}

}  // namespace content
