#pragma once

#include "engine/ports/painter.h"

namespace engine {

/// A plain white pixel, stretched and tinted for solid shapes.
const TexturePtr& whiteTexture();

/// The map of the unit square (y down) onto `rect` (y up) under `toScreen`, as draw items want it.
Affine unitSquareOnto(const Affine& toScreen, const Rect& rect);

/// Fills a draw list frame after frame, reusing the items, their runs and their strings of the frame before, so that
/// a steady picture allocates nothing.
class DrawWriter {
public:
    explicit DrawWriter(DrawList& list) : list_(list) {}
    DrawWriter(const DrawWriter&) = delete;
    DrawWriter& operator=(const DrawWriter&) = delete;
    /// Drops the items that this frame did not write again.
    ~DrawWriter() { list_.items.resize(count_); }

    /// `source` in texture pixels, row 0 at the bottom; `rect` is where it goes, y up, before `toScreen`.
    void image(const Affine& toScreen, const Rect& rect, const TexturePtr& texture, const Rect& source, Color tint);
    void solid(const Affine& toScreen, const Rect& rect, Color color);
    /// The block is copied into a slot that already holds strings, so an unchanged text costs no allocation.
    void text(const Affine& toScreen, const Rect& rect, const TextBlock& block, Color tint);
    void pushClip(const Affine& toScreen, const Rect& rect);
    void popClip();
    std::size_t count() const { return count_; }

private:
    DrawItem& next(DrawItem::Kind kind);

    DrawList& list_;
    std::size_t count_ = 0;
};

}  // namespace engine
