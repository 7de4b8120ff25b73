#include "platform/desktop/paint/text_pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// The sizes pictures are made at lie this many to a doubling apart, so that a picture is shrunk by 4 % at most, where
// smoothing blurs it least, and a pulse over a tenth of its size needs three or four of them.
constexpr int stepsPerDoubling = 16;
// A picture of text this large would hold more memory than its glyphs cost to draw.
constexpr qreal largestArea = 1024 * 1024;

}  // namespace

std::size_t TextPictures::KeyHash::operator()(const Seen& key) const {
    std::size_t hash = std::hash<float>()(key.block.style.size) ^ std::hash<float>()(key.box.x) * 31 ^
                       std::hash<float>()(key.box.y) * 131;
    for (const TextRun& run : key.block.runs) hash = hash * 0x100000001b3ull ^ std::hash<std::string>()(run.text);
    return hash;
}

const TextPictures::Picture* TextPictures::find(const DrawItem& text, const QTransform& transform, const QRectF& area,
                                                std::int64_t frame, const Draw& draw) {
    auto found = entries_.find(Seen{text.text, text.textBox});
    if (found == entries_.end()) found = entries_.emplace(Key{text.text, text.textBox}, Entry{}).first;
    Entry& entry = found->second;
    if (entry.frame != frame) {
        entry.before = entry.frame == frame - 1 && entry.frame >= since_ ? std::move(entry.now) : std::vector<Shape>{};
        entry.now.clear();
        entry.frame = frame;
    }
    const Shape shape{transform.m11(), transform.m12(), transform.m21(), transform.m22()};
    entry.now.push_back(shape);
    // The same words may stand in several places at once, each at a size of its own; only one whose size is none of
    // those of the frame before is moving.
    if (entry.before.empty() || std::ranges::find(entry.before, shape) != entry.before.end()) return nullptr;

    // Made at least as large as it shows, so that it is only ever shrunk.
    const qreal scale = std::max(std::hypot(shape.m11, shape.m12), std::hypot(shape.m21, shape.m22));
    if (!std::isfinite(scale) || scale <= 0 || area.isEmpty()) return nullptr;
    const int step = int(std::ceil(std::log2(scale) * stepsPerDoubling - 1e-6));
    const qreal size = std::exp2(qreal(step) / stepsPerDoubling);
    const QSize pixels(int(std::ceil(area.width() * size)), int(std::ceil(area.height() * size)));
    if (qreal(pixels.width()) * pixels.height() > largestArea) return nullptr;

    auto [made, fresh] = entry.pictures.try_emplace(step);
    Picture& picture = made->second;
    picture.used = frame;
    if (fresh) {
        picture.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.image.fill(Qt::transparent);
        picture.place = QRectF(area.topLeft(), QSizeF(pixels) / size);
        {
            QPainter painter(&picture.image);
            draw(painter, QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(size, size));
        }
        keepInk(picture, size);
    }
    return &picture;
}

void TextPictures::keepInk(Picture& picture, qreal size) {
    // The area leaves room for the tallest glyphs of any face; most text touches far less of it, and every row kept
    // is blended again each frame.
    const QImage& image = picture.image;
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                top = std::min(top, y);
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    // A pixel of room each way, so that smoothing fades the edges out as it would inside the whole picture.
    const QRect ink = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1).intersected(image.rect());
    if (ink.isEmpty() || ink == image.rect()) return;
    picture.place = QRectF(picture.place.topLeft() + QPointF(ink.topLeft()) / size, QSizeF(ink.size()) / size);
    picture.image = image.copy(ink);
}

void TextPictures::forget(std::int64_t frame, std::int64_t unused) {
    for (auto at = entries_.begin(); at != entries_.end();) {
        std::erase_if(at->second.pictures, [&](const auto& picture) { return frame - picture.second.used > unused; });
        if (at->second.pictures.empty() && frame - at->second.frame > unused) {
            at = entries_.erase(at);
        } else {
            ++at;
        }
    }
}

}  // namespace engine
