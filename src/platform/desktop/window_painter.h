#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "engine/ports/painter.h"
#include "platform/desktop/paint/scene_painter.h"

class QPainter;

namespace engine {

/// The window's painter: it keeps what the window shows in memory, where several threads can share the painting and
/// a frame repaints only the boxes it changed, and copies from there whatever the window asks to have painted. It
/// measures text like any painter.
class WindowPainter final : public Painter {
public:
    /// Paints the whole list in memory.
    void paint(const DrawList& list) override;
    /// Paints only the boxes of the list's pixels, leaving the rest as the frame before left it; all of it when the
    /// list is of another size than the last.
    void paint(const DrawList& list, const std::vector<QRect>& boxes);
    /// Copies `area` of what was painted (in the list's pixels) onto a painter that counts them.
    void show(QPainter& target, const QRect& area) const;
    Vec2 measure(const TextBlock& block) const override { return scene_.measure(block); }
    bool canShow(const std::string& text) const override { return scene_.canShow(text); }

private:
    ScenePainter scene_;
    QImage frame_;
};

}  // namespace engine
