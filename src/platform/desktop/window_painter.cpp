#include "platform/desktop/window_painter.h"

#include <QPainter>

namespace engine {

void WindowPainter::paint(const DrawList& list) {
    if (!target_) return;
    // Painted in memory first, where several threads can share the work, then copied to the window in one go.
    const bool whole = frame_.width() != list.width || frame_.height() != list.height || area_.isNull();
    scene_.paint(frame_, list, whole ? QRect() : area_);
    const QRect copied = whole ? frame_.rect() : area_.intersected(frame_.rect());
    target_->save();
    target_->setCompositionMode(QPainter::CompositionMode_Source);
    target_->drawImage(copied.topLeft(), frame_, copied);
    target_->restore();
}

}  // namespace engine
