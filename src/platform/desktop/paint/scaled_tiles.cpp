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

bool opaque(const QImage& image, const QRect& rows) {
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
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
        for (int column = cells.left(); column <= cells.right(); ++column)
            pieces.push_back(
                {&tile({scaling, column, row}, picture, from, size, frame).image, placeOf(size, column, row)});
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
    std::vector<char> opaqueRows(pending_.size() * std::size_t(slices), 1);
    pool.run(int(pending_.size()) * slices, [&](int index) {
        const std::size_t which = std::size_t(index / slices);
        const Pending& job = pending_[which];
        const QImage& image = job.tile->image;
        const int top = index % slices * sliceRows;
        if (top >= image.height()) return;
        const QRect slice(0, top, image.width(), std::min(sliceRows, image.height() - top));
        // A picture of its own on the same pixels: Qt lets a picture have one painter at a time.
        QImage rows(pixels[which], image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&rows);
        painter.setClipRect(slice);
        // The same part of the whole picture smoothly scaled, in the colours the whole would put over an empty
        // picture: its pixels beside the next piece's come from the same samples.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(-QPointF(job.place.topLeft()), QSizeF(job.size)), *job.picture, QRectF(job.from));
        painter.end();
        if (image.hasAlphaChannel()) opaqueRows[std::size_t(index)] = opaque(rows, slice);
    });
    for (std::size_t index = 0; index < pending_.size(); ++index) {
        // A piece wholly inside a see-through picture's opaque part is copied rather than blended, and hides what
        // lies beneath it.
        QImage& image = pending_[index].tile->image;
        const auto first = opaqueRows.begin() + std::ptrdiff_t(index) * slices;
        if (image.hasAlphaChannel() && std::all_of(first, first + slices, [](char all) { return all != 0; }))
            image.reinterpretAsFormat(QImage::Format_RGB32);
        bytes_ += image.sizeInBytes();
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
