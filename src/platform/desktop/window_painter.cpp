#include "platform/desktop/window_painter.h"

#include <QPainter>

namespace engine {

void WindowPainter::paint(const DrawList& list) {
    if (!target_) return;
    // Painted in memory first, where several threads can share the work, then copied to the window in one go.
    scene_.paint(frame_, list);
    target_->save();
    target_->setCompositionMode(QPainter::CompositionMode_Source);
    target_->drawImage(QPointF(0, 0), frame_);
    target_->restore();
}

}  // namespace engine
