#include "platform/desktop/paint/scaled_tiles.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// A piece out of sight this many frames is let go; coming back into sight, it is made again.
constexpr std::int64_t keepFrames = 20;
// The pieces made ahead a frame, for what is about to come into sight and for pictures standing still: half a
// millisecond's work spread over the threads.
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
    for (const int part : {scaling.left, scaling.top, scaling.width, scaling.height})
        hash = hash * 0x100000001b3ull ^ std::size_t(part);
    for (const float part : {scaling.x, scaling.y, scaling.toWidth, scaling.toHeight})
        hash = hash * 0x100000001b3ull ^ std::bit_cast<std::uint32_t>(part);
    return hash;
}

std::size_t ScaledTiles::KeyHash::operator()(const Key& key) const {
    return (*this)(key.scaling) * 0x100000001b3ull ^ (std::size_t(key.column) << 20 | std::size_t(key.row));
}

ScaledTiles::Scaling ScaledTiles::scalingOf(const QImage& picture, const QRect& from, const QRectF& placed) {
    return {picture.cacheKey(),    from.x(),          from.y(),          from.width(),
            from.height(),         float(placed.x()), float(placed.y()), float(placed.width()),
            float(placed.height())};
}

QRect ScaledTiles::grid(const QRectF& placed, const QRect& visible) {
    const QRect covered(0, 0, int(std::ceil(placed.right())), int(std::ceil(placed.bottom())));
    const QRect seen = visible.intersected(covered);
    if (seen.isEmpty()) return {};
    return QRect(QPoint(seen.left() / side, seen.top() / side), QPoint(seen.right() / side, seen.bottom() / side));
}

ScaledTiles::Tile& ScaledTiles::tile(const Key& key, const QImage& picture, const QRect& from, const QRectF& placed,
                                     std::int64_t frame) {
    auto [found, fresh] = tiles_.try_emplace(key);
    Tile& tile = found->second;
    tile.used = frame;
    if (fresh) {
        const QRect covered(0, 0, int(std::ceil(placed.right())), int(std::ceil(placed.bottom())));
        const QRect place = QRect(key.column * side, key.row * side, side, side).intersected(covered);
        pending_.push_back({&tile, &picture, from, placed, place});
    }
    return tile;
}

std::vector<ScaledTiles::Piece> ScaledTiles::pieces(const QImage& picture, const QRect& from, const QRectF& placed,
                                                    const QRect& visible, std::int64_t frame) {
    const Scaling scaling = scalingOf(picture, from, placed);
    forgetOthers(scaling, frame);
    std::vector<Piece> pieces;
    const QRect cells = grid(placed, visible);
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const Tile& made = tile({scaling, column, row}, picture, from, placed, frame);
            const QRect covered(0, 0, int(std::ceil(placed.right())), int(std::ceil(placed.bottom())));
            pieces.push_back({&made.image, QRect(column * side, row * side, side, side).intersected(covered)});
        }
    return pieces;
}

bool ScaledTiles::ready(const QImage& picture, const QRect& from, const QRectF& placed, const QRect& visible,
                        std::int64_t frame) {
    std::int64_t& asked = asked_[scalingOf(picture, from, placed)];
    const bool again = asked >= frame - 1;
    asked = frame;
    return again && ahead(picture, from, placed, visible, frame);
}

bool ScaledTiles::ahead(const QImage& picture, const QRect& from, const QRectF& placed, const QRect& area,
                        std::int64_t frame) {
    const Scaling scaling = scalingOf(picture, from, placed);
    bool whole = true;
    const QRect cells = grid(placed, area);
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const Key key{scaling, column, row};
            if (auto found = tiles_.find(key); found != tiles_.end()) {
                found->second.used = frame;
                whole = whole && !found->second.image.isNull();
            } else {
                whole = false;
                if (ahead_ < aheadPerFrame) {
                    ++ahead_;
                    tile(key, picture, from, placed, frame);
                }
            }
        }
    return whole;
}

void ScaledTiles::make(BandPool& pool) {
    ahead_ = 0;
    if (pending_.empty()) return;
    for (const Pending& job : pending_) {
        job.tile->image = QImage(job.place.size(), job.picture->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                  : QImage::Format_RGB32);
        job.tile->image.fill(Qt::transparent);
    }
    // Each piece is made in slices of fewer rows than Qt would spread over threads of its own, on the pool's threads.
    const int slices = (side + sliceRows - 1) / sliceRows;
    std::vector<char> opaqueRows(pending_.size() * std::size_t(slices), 1);
    pool.run(int(pending_.size()) * slices, [&](int index) {
        const Pending& job = pending_[std::size_t(index / slices)];
        QImage& image = job.tile->image;
        const int top = index % slices * sliceRows;
        if (top >= image.height()) return;
        const QRect slice(0, top, image.width(), std::min(sliceRows, image.height() - top));
        // A picture of its own on the same pixels: Qt lets a picture have one painter at a time.
        QImage rows(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&rows);
        painter.setClipRect(slice);
        // The same part of the whole picture smoothly scaled, in the colours the whole would put over an empty
        // picture: its pixels beside the next piece's come from the same samples.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(job.placed.translated(-QPointF(job.place.topLeft())), *job.picture, QRectF(job.from));
        painter.end();
        if (image.hasAlphaChannel()) opaqueRows[std::size_t(index)] = opaque(image, slice);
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

void ScaledTiles::forgetOthers(const Scaling& scaling, std::int64_t frame) {
    Scaling region = scaling;
    region.x = region.y = region.toWidth = region.toHeight = 0;
    auto [found, fresh] = placings_.try_emplace(region, scaling);
    if (fresh || found->second == scaling) return;
    found->second = scaling;
    std::erase_if(tiles_, [&](const auto& entry) {
        const Scaling& other = entry.first.scaling;
        // Copies of one picture side by side may be placed apart, each drawn every frame: all of them stay.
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
    std::erase_if(asked_, [&](const auto& entry) { return entry.second < frame - 1; });
    if (tiles_.size() == before) return;
    std::erase_if(placings_, [&](const auto& entry) {
        return std::none_of(tiles_.begin(), tiles_.end(),
                            [&](const auto& tile) { return tile.first.scaling.picture == entry.first.picture; });
    });
}

}  // namespace engine
