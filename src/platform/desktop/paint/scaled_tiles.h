#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/desktop/paint/band_pool.h"

namespace engine {

/// Square pieces of pictures drawn smoothly at a size other than their own, each scaled once and then only copied. A
/// long strip of scenery is far larger scaled than the screen that shows a part of it: its pieces are made as they
/// come into sight and let go once they have been out of it a while, so that a strip scrolling by costs a copy per
/// pixel rather than a smooth scale, and only the pieces on screen are held.
class ScaledTiles {
public:
    /// The side of a piece, in the scaled picture's pixels.
    static constexpr int side = 256;

    struct Piece {
        /// Made by `make`, which fills the image this points to.
        const QImage* image;
        /// Where it lies, counted from the pieces' corner.
        QRect place;
    };

    /// The pieces of `from` of `picture` scaled into `placed`, a rectangle counted from the pieces' corner that starts
    /// within the first pixel, that meet `visible`; those not yet at hand are made by the next `make`. The picture must
    /// stay unchanged until then.
    std::vector<Piece> pieces(const QImage& picture, const QRect& from, const QRectF& placed, const QRect& visible,
                              std::int64_t frame);
    /// Whether the pieces of `placed` that meet `visible` are all at hand, asked for in the frame before as well. Each
    /// frame it is asked again, a few more of them are made, so that a picture that stands still comes to be drawn
    /// from them while the frames go on at their pace.
    bool ready(const QImage& picture, const QRect& from, const QRectF& placed, const QRect& visible,
               std::int64_t frame);
    /// Makes a few of the pieces that meet `area` and are not yet at hand, as for `ready`, and keeps those at hand;
    /// whether all of them are.
    bool ahead(const QImage& picture, const QRect& from, const QRectF& placed, const QRect& area, std::int64_t frame);
    /// Makes the pieces asked for since the last call, on the pool's threads.
    void make(BandPool& pool);
    /// Lets go of pieces unused for a while, and of the least recently used beyond `limit` bytes.
    void forget(std::int64_t frame, std::int64_t limit);

private:
    /// One picture's region scaled into one rectangle; the picture by its cache key, which a changed picture never
    /// shares.
    struct Scaling {
        qint64 picture;
        int left, top, width, height;
        float x, y, toWidth, toHeight;
        bool operator==(const Scaling&) const = default;
    };
    struct Key {
        Scaling scaling;
        int column, row;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Scaling& scaling) const;
        std::size_t operator()(const Key& key) const;
    };
    struct Tile {
        QImage image;
        std::int64_t used = 0;
    };
    struct Pending {
        Tile* tile;
        const QImage* picture;
        QRect from;
        QRectF placed;
        QRect place;
    };

    static Scaling scalingOf(const QImage& picture, const QRect& from, const QRectF& placed);
    /// The pieces' columns and rows that meet `visible`, as a rectangle of them.
    static QRect grid(const QRectF& placed, const QRect& visible);
    /// Lets go of the region's pieces placed otherwise that the last frame did not draw: a picture that has moved
    /// between pixels, or changed its size, draws them no more.
    void forgetOthers(const Scaling& scaling, std::int64_t frame);
    Tile& tile(const Key& key, const QImage& picture, const QRect& from, const QRectF& placed, std::int64_t frame);

    std::unordered_map<Key, Tile, KeyHash> tiles_;
    /// How each region was last placed, by its scaling with no place.
    std::unordered_map<Scaling, Scaling, KeyHash> placings_;
    /// The frame each placing was last asked for in, for `ready`.
    std::unordered_map<Scaling, std::int64_t, KeyHash> asked_;
    std::vector<Pending> pending_;
    /// Pieces made ahead this frame, for `ready`.
    int ahead_ = 0;
    std::int64_t bytes_ = 0;
};

}  // namespace engine
