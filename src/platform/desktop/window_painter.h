#pragma once

#include <QImage>
#include <QRect>

#include "engine/ports/painter.h"
#include "platform/desktop/paint/scene_painter.h"

class QPainter;

namespace engine {

/// The window's painter: it paints on the window while the window is painting, and measures text like any painter.
class WindowPainter final : public Painter {
public:
    /// Opens the painter on the window for as long as it lives, to paint the window's `area` (in its pixels), or all
    /// of it.
    class Target {
    public:
        Target(WindowPainter& painter, QPainter& target, QRect area = {}) : painter_(painter) {
            painter_.target_ = &target;
            painter_.area_ = area;
        }
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;
        ~Target() { painter_.target_ = nullptr; }

    private:
        WindowPainter& painter_;
    };

    /// Does nothing outside the window's painting.
    void paint(const DrawList& list) override;
    Vec2 measure(const TextBlock& block) const override { return scene_.measure(block); }
    bool canShow(const std::string& text) const override { return scene_.canShow(text); }

private:
    ScenePainter scene_;
    /// What the window shows, kept between paints so that a paint of a part of it leaves the rest as it was.
    QImage frame_;
    QPainter* target_ = nullptr;
    QRect area_;
};

}  // namespace engine
