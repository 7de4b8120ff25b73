#pragma once

#include <QImage>

#include "engine/ports/painter.h"
#include "platform/desktop/paint/scene_painter.h"

class QPainter;

namespace engine {

/// The window's painter: it paints on the window while the window is painting, and measures text like any painter.
class WindowPainter final : public Painter {
public:
    /// Opens the painter on the window for as long as it lives.
    class Target {
    public:
        Target(WindowPainter& painter, QPainter& target) : painter_(painter) { painter_.target_ = &target; }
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
    QImage frame_;
    QPainter* target_ = nullptr;
};

}  // namespace engine
