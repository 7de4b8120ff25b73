#include "platform/desktop/window_painter.h"

#include <QPainter>

namespace engine {

void WindowPainter::paint(const DrawList& list) {
    scene_.paint(frame_, list);
}

void WindowPainter::paint(const DrawList& list, const std::vector<QRect>& boxes) {
    scene_.paint(frame_, list, boxes);
}

void WindowPainter::show(QPainter& target, const QRect& area) const {
    const QRect copied = area.intersected(frame_.rect());
    if (copied.isEmpty()) return;
    // Qt copies a picture row by row only where it is opaque and the clip is one rectangle; otherwise it blends it
    // pixel by pixel, in parts shared out among threads of its own that each frame would have to wake. Every pixel the
    // window shows is opaque, and a paint of several boxes clips to all of them at once, so each box narrows the clip
    // to itself.
    const QImage opaque(frame_.constBits(), frame_.width(), frame_.height(), frame_.bytesPerLine(),
                        QImage::Format_RGB32);
    target.save();
    target.setClipRect(copied);
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(copied.topLeft(), opaque, copied);
    target.restore();
}

}  // namespace engine
