#include "platform/desktop/window_painter.h"

#include <QPainter>

namespace engine {

void WindowPainter::paint(const DrawList& list) {
    if (target_) scene_.paint(*target_, list);
}

}  // namespace engine
