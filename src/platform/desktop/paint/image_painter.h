#pragma once

#include <memory>
#include <string>

#include "engine/ports/painter.h"

namespace engine {

/// Paints into a picture in memory; makes the QGuiApplication it needs (offscreen) if there is none yet.
class ImagePainter final : public Painter {
public:
    ImagePainter();
    /// Paints with this many threads, one painting the whole picture.
    explicit ImagePainter(int threads);
    ~ImagePainter() override;
    void paint(const DrawList& list) override;
    Vec2 measure(const TextBlock& block) const override;
    bool canShow(const std::string& text) const override;
    /// The last painted picture.
    int width() const;
    int height() const;
    /// Straight alpha, with y running down as painted; transparent outside the picture.
    Color32 pixel(int x, int y) const;
    /// Makes the folders on the way; false when the file could not be written.
    bool savePng(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
