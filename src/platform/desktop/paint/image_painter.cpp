/*
 * Paints draw lists into one picture held in memory, which later calls read back by pixel or write
 * out as PNG. A ScenePainter does the painting and text measuring, and the picture it fills stays
 * until the next paint. Before the first paint the picture is null, so its width and height are 0.
 */
#include "platform/desktop/paint/image_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <filesystem>
#include <new>

#include "platform/desktop/paint/scene_painter.h"

namespace engine {
namespace {

// Fonts and images need an application object before anything else is made.
struct Application {
    Application();
};

Application::Application() {
    if (QCoreApplication::instance()) return;
    // Static, because Qt keeps referring to the count and the argument array for as long as the
    // application lives.
    static char program[] = "nuvlet", option[] = "-platform", platform[] = "offscreen";
    static char* arguments[] = {program, option, platform, nullptr};
    static int count = 3;
    // Lives until the process ends and is never destroyed: at exit, Qt's own statics are gone before ours.
    alignas(QGuiApplication) static std::byte storage[sizeof(QGuiApplication)];
    new (storage) QGuiApplication(count, arguments);
}

}  // namespace

struct ImagePainter::State {
    explicit State(int threads) : painter(threads) {}
    // Declared before the painter so that it is built first: the painter's constructor loads the
    // fonts, which need an application.
    Application application;
    ScenePainter painter;
    QImage picture;
};

ImagePainter::ImagePainter() : ImagePainter(ScenePainter::defaultThreads()) {}
ImagePainter::ImagePainter(int threads) : state_(std::make_unique<State>(threads)) {}
ImagePainter::~ImagePainter() = default;

void ImagePainter::paint(const DrawList& list) {
    state_->painter.paint(state_->picture, list);
}

Vec2 ImagePainter::measure(const TextBlock& block) const {
    return state_->painter.measure(block);
}

bool ImagePainter::canShow(const std::string& text) const {
    return state_->painter.canShow(text);
}

int ImagePainter::width() const {
    return state_->picture.width();
}
int ImagePainter::height() const {
    return state_->picture.height();
}

Color32 ImagePainter::pixel(int x, int y) const {
    const QImage& picture = state_->picture;
    if (!picture.valid(x, y)) return {};
    // The picture holds premultiplied colours; pixelColor divides the alpha out again.
    const QColor c = picture.pixelColor(x, y);
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()), std::uint8_t(c.alpha())};
}

bool ImagePainter::savePng(const std::string& path) const {
    std::error_code ignored;
    // An error here is dropped, as for a bare file name without a folder; the save alone decides
    // the result.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return state_->picture.save(QString::fromStdString(path), "PNG");
}

}  // namespace engine
