#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QTouchEvent>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "platform/desktop/audio_sink.h"
#include "platform/desktop/host.h"
#include "platform/desktop/http.h"
#include "platform/desktop/settings_file.h"
#include "platform/desktop/shown_frame.h"
#include "platform/desktop/system.h"
#include "platform/desktop/web_views.h"
#include "platform/desktop/window_painter.h"

namespace engine {

/// The game's window. It owns the ports and the engine, steps the engine at 60 updates a second of real time, paints
/// the pixels that each new frame changes, and turns what the user does into the engine's input events.
class GameWindow final : public QWidget {
public:
    explicit GameWindow(const DesktopOptions& options);
    ~GameWindow() override;

    Engine& engine() { return *engine_; }
    PluginSlot& plugin() { return plugin_; }
    QtSystem& system() { return system_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void tick();
    /// Takes the engine's frame and paints in memory the boxes of the window's pixels that it changed; those boxes.
    std::vector<QRect> drawFrame();
    void resizeEngine();
    Vec2 pixels(QPointF logical) const;
    void touch(QTouchEvent& event);

    // The engine goes first, while every port it uses still stands.
    SystemClock clock_;
    WindowPainter painter_;
    QtHttp http_;
    SettingsFile settings_;
    QtAudioDevice audio_;
    QtWebViews webViews_;
    std::unique_ptr<Location> location_;
    QtSystem system_;
    PluginSlot plugin_;
    Platform platform_;
    std::unique_ptr<Engine> engine_;
    ShownFrame shown_;

    QTimer timer_;
    QElapsedTimer realTime_;
    double steppedTo_ = 0;
    float pixelRatio_ = 0;
    bool painted_ = false;
};

}  // namespace engine
