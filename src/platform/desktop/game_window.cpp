#include "platform/desktop/game_window.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTouchEvent>
#include <QWheelEvent>

#include "engine/core/log.h"
#include "platform/desktop/location.h"

namespace engine {
namespace {

// The engine may fall this far behind real time before it stops catching up, so that a stall (a debugger, a slow
// disk) does not make the game race afterwards.
constexpr int maxStepsPerTick = 4;

Key keyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return Key(qtKey);
    switch (qtKey) {
        case Qt::Key_Backspace: return Key::Backspace;
        case Qt::Key_Tab: return Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::Enter;
        case Qt::Key_Escape: return Key::Escape;
        case Qt::Key_Space: return Key::Space;
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_Delete: return Key::Delete;
        case Qt::Key_Home: return Key::Home;
        case Qt::Key_End: return Key::End;
        default: return Key::None;
    }
}

std::unique_ptr<Location> makeLocation(const DesktopOptions& options) {
    if (options.location) return std::make_unique<FixedLocation>(*options.location);
    return std::make_unique<QtLocation>();
}

}  // namespace

GameWindow::GameWindow(const DesktopOptions& options)
    : settings_(options.dataDir + "/settings.json"),
      webViews_(*this),
      location_(makeLocation(options)),
      system_(options.openingUrl),
      platform_{clock_,     painter_, http_,   settings_,       audio_,          webViews_,
                *location_, system_,  plugin_, options.dataDir, options.cacheDir},
      engine_(std::make_unique<Engine>(platform_)) {
    setWindowTitle("Nuvlet");
    resize(options.width, options.height);
    setMinimumSize(320, 240);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_InputMethodEnabled);
    // The painter covers every pixel that it is asked to repaint; Qt need not clear them first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeEngine();

    realTime_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    // Each tick wakes the app when the next update is due, and no sooner.
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(0);
}

GameWindow::~GameWindow() {
    engine_.reset();
}

void GameWindow::tick() {
    const double now = double(realTime_.nsecsElapsed()) * 1e-9;
    int steps = 0;
    while (steppedTo_ + Time::delta <= now && steps < maxStepsPerTick) {
        // Qt cannot carry an exception through its event loop; a frame that fails is reported and the game goes on.
        try {
            engine_->step();
        } catch (...) {
            Log::fault("frame");
        }
        steppedTo_ += Time::delta;
        ++steps;
    }
    if (steppedTo_ + Time::delta <= now) steppedTo_ = now;
    if (steps > 0) {
        // The frame's boxes are painted in memory, each alone; the window then copies all of them in one paint and
        // sends them to the screen at once.
        QRegion changed;
        for (const QRect& pixels : drawFrame()) {
            changed += QRectF(pixels.x() / pixelRatio_, pixels.y() / pixelRatio_, pixels.width() / pixelRatio_,
                              pixels.height() / pixelRatio_)
                           .toAlignedRect();
        }
        if (!changed.isEmpty()) repaint(changed);
    }
    const double due = steppedTo_ + Time::delta - double(realTime_.nsecsElapsed()) * 1e-9;
    timer_.start(std::max(0, int(std::ceil(due * 1000))));
}

std::vector<QRect> GameWindow::drawFrame() {
    std::vector<QRect> boxes;
    try {
        boxes = shown_.take(engine_->draw(), painter_);
    } catch (...) {
        Log::fault("draw");
        return {};
    }
    try {
        painter_.paint(shown_.list(), boxes);
    } catch (...) {
        Log::fault("paint");
    }
    return boxes;
}

void GameWindow::resizeEngine() {
    pixelRatio_ = float(devicePixelRatioF());
    engine_->resize(int(std::lround(width() * pixelRatio_)), int(std::lround(height() * pixelRatio_)), pixelRatio_);
    shown_.forget();
    webViews_.setPixelRatio(pixelRatio_);
}

Vec2 GameWindow::pixels(QPointF logical) const {
    return {float(logical.x()) * pixelRatio_, float(logical.y()) * pixelRatio_};
}

void GameWindow::paintEvent(QPaintEvent* event) {
    // The window may have moved to a screen of another density, or be shown or resized before the next frame; then
    // all of it is painted again once this paint is done.
    if (float(devicePixelRatioF()) != pixelRatio_) resizeEngine();
    const Screen& screen = engine_->screen();
    if (shown_.list().width != screen.width || shown_.list().height != screen.height) {
        drawFrame();
        update();
    }
    QPainter painter(this);
    painter.scale(1 / pixelRatio_, 1 / pixelRatio_);
    // The frame is already painted in memory; only what Qt asks for is copied.
    for (const QRect& logical : event->region()) {
        const QRectF asked(logical);
        painter_.show(painter, QRectF(asked.x() * pixelRatio_, asked.y() * pixelRatio_, asked.width() * pixelRatio_,
                                      asked.height() * pixelRatio_)
                                   .toAlignedRect());
    }
    // How long a start takes to show something is measured by this line.
    if (!painted_) {
        painted_ = true;
        Log::info("window: first frame painted");
    }
}

void GameWindow::resizeEvent(QResizeEvent*) {
    resizeEngine();
}

void GameWindow::moveEvent(QMoveEvent*) {
    webViews_.layout();
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    engine_->post({.kind = InputEvent::Kind::PointerDown, .position = pixels(event->position())});
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    engine_->post({.kind = InputEvent::Kind::PointerMove, .position = pixels(event->position())});
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    engine_->post({.kind = InputEvent::Kind::PointerUp, .position = pixels(event->position())});
}

void GameWindow::wheelEvent(QWheelEvent* event) {
    const float notches = float(event->angleDelta().y()) / 120;
    if (notches == 0) return;
    engine_->post({.kind = InputEvent::Kind::Wheel, .position = pixels(event->position()), .wheel = notches});
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        engine_->post({.kind = InputEvent::Kind::KeyDown, .key = Key::Paste});
        return;
    }
    if (const Key key = keyOf(event->key()); key != Key::None) {
        engine_->post({.kind = InputEvent::Kind::KeyDown, .key = key});
    }
    // Control characters arrive as keys; only what can be written is text.
    const QString text = event->text();
    if (!text.isEmpty() && text.front().isPrint()) {
        engine_->post({.kind = InputEvent::Kind::Text, .text = text.toStdString()});
    }
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        engine_->post({.kind = InputEvent::Kind::KeyUp, .key = Key::Paste});
        return;
    }
    if (const Key key = keyOf(event->key()); key != Key::None) {
        engine_->post({.kind = InputEvent::Kind::KeyUp, .key = key});
    }
}

void GameWindow::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        engine_->post({.kind = InputEvent::Kind::Text, .text = event->commitString().toStdString()});
    }
    engine_->post({.kind = InputEvent::Kind::Composing, .text = event->preeditString().toStdString()});
    event->accept();
}

QVariant GameWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled: return true;
        // The candidates window opens near the bottom, where it hides the least of the game.
        case Qt::ImCursorRectangle: return QRect(width() / 2, height() * 3 / 4, 1, 24);
        default: return QWidget::inputMethodQuery(query);
    }
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: touch(static_cast<QTouchEvent&>(*event)); return true;
        default: return QWidget::event(event);
    }
}

void GameWindow::touch(QTouchEvent& event) {
    const bool cancelled = event.type() == QEvent::TouchCancel;
    for (const QEventPoint& point : event.points()) {
        // Pointer 0 is the mouse; fingers count from 1.
        InputEvent input{.pointer = point.id() + 1, .position = pixels(point.position())};
        if (cancelled || point.state() == QEventPoint::Released) {
            input.kind = InputEvent::Kind::PointerUp;
        } else if (point.state() == QEventPoint::Pressed) {
            input.kind = InputEvent::Kind::PointerDown;
        } else if (point.state() == QEventPoint::Updated) {
            input.kind = InputEvent::Kind::PointerMove;
        } else {
            continue;
        }
        engine_->post(std::move(input));
    }
    event.accept();
}

}  // namespace engine
