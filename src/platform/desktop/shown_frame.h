#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

#include "engine/ports/painter.h"

namespace engine {

/// The frame on the window, kept to tell which pixels the next frame changes, so that a screen where nothing moves
/// costs the engine's update and a comparison rather than a paint, and a few moving pieces cost their own pixels
/// rather than the window's.
class ShownFrame {
public:
    /// Keeps `frame` in place of the frame shown, and gives the boxes of the list's pixels where the two may differ:
    /// none when they draw the same, the whole list when they differ in size, background or the kinds of their
    /// items. The painter measures text, whose lines may run out of their box.
    std::vector<QRect> take(const DrawList& frame, const Painter& measure);
    /// Gives the next `take` the whole list, as after the window has been resized.
    void forget() { list_ = {}; }
    /// The frame last taken.
    const DrawList& list() const { return list_; }

private:
    DrawList list_;
    /// Each item's texture revision when it was taken.
    std::vector<std::uint64_t> revisions_;
};

}  // namespace engine
