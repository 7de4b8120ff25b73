// The least a frame can cost: a bare QPainter drawing a full-screen backdrop and 400 pixel-art sprites, scaled up, into
// a picture of the window's first size. The engine's own frame is measured against this.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int width = 1280, height = 720, sprites = 400, frames = 300;

QImage backdrop() {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = qRgb(120 + x % 100, 180 + y % 60, 220);
    }
    return image;
}

// A round figure with a transparent surround, as a character sprite has.
QImage sprite() {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 32, dy = y - 32;
            if (dx * dx + dy * dy < 900) image.setPixel(x, y, qRgba(255, (x * 4) & 255, (y * 4) & 255, 255));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QImage back = backdrop(), figure = sprite();
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    std::vector<QRectF> places;
    for (int i = 0; i < sprites; ++i)
        places.emplace_back((i * 97) % (width - 104), (i * 53) % (height - 104), 104, 104);

    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, back);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        for (const QRectF& place : places) painter.drawImage(place, figure);
        painter.end();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    std::printf("floor_frame_ms %.3f\n", times[frames / 2]);
}
