#include "platform/desktop/paint/scaled_tiles.h"

#include <QPainter>
#include <algorithm>

namespace engine {
namespace {

// A piece out of sight this many frames is let go; coming back into sight, it is made again.
constexpr std::int64_t keepFrames = 10;
// The pieces made ahead a frame, for what is about to come into sight: half a millisecond's work spread over the
// threads.
constexpr int aheadPerFrame = 8;
// Qt spreads a draw of a hundred rows or more over threads of its own, which the pool's threads only wait on.
constexpr int sliceRows = 86;

// What a row of a piece shows: from its first to its last pixel that is not wholly transparent, and whether every
// pixel is opaque.
struct RowShape {
    int first = 0, last = -1;
    bool opaque = false;
};

RowShape rowShape(const QImage& image, int y) {
    RowShape shape;
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();
    if (!image.hasAlphaChannel()) return {0, width - 1, true};
    shape.first = width;
    shape.opaque = true;
    for (int x = 0; x < width; ++x) {
        const int alpha = qAlpha(row[x]);
        if (alpha != 255) shape.opaque = false;
        if (alpha == 0) continue;
        shape.first = std::min(shape.first, x);
        shape.last = x;
    }
    return shape;
}

// The rows' content together, and their longest run of opaque rows.
ScaledTiles::Shape shapeOf(const std::vector<RowShape>& rows, int width) {
    ScaledTiles::Shape shape;
    int run = 0, longest = 0, end = 0;
    for (int y = 0; y < int(rows.size()); ++y) {
        const RowShape& row = rows[std::size_t(y)];
        if (row.last >= row.first) shape.content |= QRect(row.first, y, row.last - row.first + 1, 1);
        run = row.opaque ? run + 1 : 0;
        if (run > longest) longest = run, end = y;
    }
    if (longest > 0) shape.solid = QRect(0, end - longest + 1, width, longest);
    return shape;
}

}  // namespace

std::size_t ScaledTiles::KeyHash::operator()(const Scaling& scaling) const {
    std::size_t hash = std::hash<qint64>()(scaling.picture);
    for (const int part : {scaling.left, scaling.top, scaling.width, scaling.height, scaling.toWidth, scaling.toHeight})
        hash = hash * 0x100000001b3ull ^ std::size_t(part);
    return hash;
}

std::size_t ScaledTiles::KeyHash::operator()(const Key& key) const {
    return (*this)(key.scaling) * 0x100000001b3ull ^ (std::size_t(key.column) << 20 | std::size_t(key.row));
}

ScaledTiles::Scaling ScaledTiles::scalingOf(const QImage& picture, const QRect& from, QSize size) {
    return {picture.cacheKey(), from.x(), from.y(), from.width(), from.height(), size.width(), size.height()};
}

QRect ScaledTiles::grid(QSize size, const QRect& visible) {
    const QRect seen = visible.intersected(QRect(QPoint(0, 0), size));
    if (seen.isEmpty()) return {};
    return QRect(QPoint(seen.left() / side, seen.top() / side), QPoint(seen.right() / side, seen.bottom() / side));
}

QRect ScaledTiles::placeOf(QSize size, int column, int row) {
    return QRect(column * side, row * side, side, side).intersected(QRect(QPoint(0, 0), size));
}

ScaledTiles::Tile& ScaledTiles::tile(const Key& key, const QImage& picture, const QRect& from, QSize size,
                                     std::int64_t frame) {
    auto [found, fresh] = tiles_.try_emplace(key);
    Tile& tile = found->second;
    tile.used = frame;
    if (fresh) pending_.push_back({&tile, &picture, from, size, placeOf(size, key.column, key.row)});
    return tile;
}

std::vector<ScaledTiles::Piece> ScaledTiles::pieces(const QImage& picture, const QRect& from, QSize size,
                                                    const QRect& visible, std::int64_t frame) {
    const Scaling scaling = scalingOf(picture, from, size);
    forgetOtherSizes(scaling, frame);
    std::vector<Piece> pieces;
    const QRect cells = grid(size, visible);
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column) {
            Tile& made = tile({scaling, column, row}, picture, from, size, frame);
            pieces.push_back({&made.image, &made.shape, placeOf(size, column, row)});
        }
    return pieces;
}

void ScaledTiles::ahead(const QImage& picture, const QRect& from, QSize size, const QRect& area, std::int64_t frame) {
    const Scaling scaling = scalingOf(picture, from, size);
    const QRect cells = grid(size, area);
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const Key key{scaling, column, row};
            if (auto found = tiles_.find(key); found != tiles_.end()) {
                found->second.used = frame;
            } else if (ahead_ < aheadPerFrame) {
                ++ahead_;
                tile(key, picture, from, size, frame);
            }
        }
}

void ScaledTiles::make(BandPool& pool) {
    ahead_ = 0;
    if (pending_.empty()) return;
    std::vector<uchar*> pixels;
    for (const Pending& job : pending_) {
        QImage& image = job.tile->image;
        image = QImage(job.place.size(),
                       job.picture->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        image.fill(Qt::transparent);
        pixels.push_back(image.bits());
    }
    // Each piece is made in slices of fewer rows than Qt would spread over threads of its own, on the pool's threads.
    const int slices = (side + sliceRows - 1) / sliceRows;
    std::vector<std::vector<RowShape>> rows(pending_.size());
    for (std::size_t which = 0; which < pending_.size(); ++which)
        rows[which].resize(std::size_t(pending_[which].tile->image.height()));
    pool.run(int(pending_.size()) * slices, [&](int index) {
        const std::size_t which = std::size_t(index / slices);
        const Pending& job = pending_[which];
        const QImage& image = job.tile->image;
        const int top = index % slices * sliceRows;
        if (top >= image.height()) return;
        const QRect slice(0, top, image.width(), std::min(sliceRows, image.height() - top));
        // A picture of its own on the same pixels: Qt lets a picture have one painter at a time.
        QImage pixelsOf(pixels[which], image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&pixelsOf);
        painter.setClipRect(slice);
        // The same part of the whole picture smoothly scaled, in the colours the whole would put over an empty
        // picture: its pixels beside the next piece's come from the same samples.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(-QPointF(job.place.topLeft()), QSizeF(job.size)), *job.picture, QRectF(job.from));
        painter.end();
        for (int y = slice.top(); y <= slice.bottom(); ++y) rows[which][std::size_t(y)] = rowShape(pixelsOf, y);
    });
    for (std::size_t index = 0; index < pending_.size(); ++index) {
        Tile& tile = *pending_[index].tile;
        tile.shape = shapeOf(rows[index], tile.image.width());
        // A piece wholly inside a see-through picture's opaque part is copied rather than blended.
        if (tile.image.hasAlphaChannel() && tile.shape.solid == tile.image.rect())
            tile.image.reinterpretAsFormat(QImage::Format_RGB32);
        bytes_ += tile.image.sizeInBytes();
    }
    pending_.clear();
}

void ScaledTiles::forgetOtherSizes(const Scaling& scaling, std::int64_t frame) {
    Scaling region = scaling;
    region.toWidth = region.toHeight = 0;
    const QSize size(scaling.toWidth, scaling.toHeight);
    auto [found, fresh] = sizes_.try_emplace(region, size);
    if (fresh || found->second == size) return;
    found->second = size;
    std::erase_if(tiles_, [&](const auto& entry) {
        const Scaling& other = entry.first.scaling;
        // Copies of one picture side by side may round to sizes a pixel apart, each drawn every frame: all of them
        // stay.
        const bool gone = other.picture == scaling.picture && other.left == scaling.left && other.top == scaling.top &&
                          other.width == scaling.width && other.height == scaling.height && !(other == scaling) &&
                          entry.second.used < frame - 1;
        if (gone) bytes_ -= entry.second.image.sizeInBytes();
        return gone;
    });
}

void ScaledTiles::forget(std::int64_t frame, std::int64_t limit) {
    const std::size_t before = tiles_.size();
    std::erase_if(tiles_, [&](const auto& entry) {
        const bool idle = frame - entry.second.used > keepFrames;
        if (idle) bytes_ -= entry.second.image.sizeInBytes();
        return idle;
    });
    if (bytes_ > limit) {
        // The oldest first; what this frame drew stays, whatever it weighs.
        std::vector<std::pair<std::int64_t, Key>> ages;
        for (const auto& [key, tile] : tiles_)
            if (tile.used < frame) ages.emplace_back(tile.used, key);
        std::sort(ages.begin(), ages.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [used, key] : ages) {
            if (bytes_ <= limit) break;
            auto found = tiles_.find(key);
            bytes_ -= found->second.image.sizeInBytes();
            tiles_.erase(found);
        }
    }
    if (tiles_.size() == before) return;
    std::erase_if(sizes_, [&](const auto& entry) {
        return std::none_of(tiles_.begin(), tiles_.end(),
                            [&](const auto& tile) { return tile.first.scaling.picture == entry.first.picture; });
    });
}

}  // namespace engine
