#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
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

    /// Where a piece shows anything, and where it is wholly opaque, in its own pixels.
    struct Shape {
        QRect content;
        /// Rows right across it, for what it hides of the pictures below.
        QRect solid;
    };
    struct Piece {
        /// Made by `make`, which fills the image and the shape these point to.
        const QImage* image;
        const Shape* shape;
        /// Where it lies in the scaled picture.
        QRect place;
    };

    /// The pieces of `from` of `picture` scaled to `size` that meet `visible`, a rectangle of the scaled picture; those
    /// not yet at hand are made by the next `make`. The picture must stay unchanged until then.
    std::vector<Piece> pieces(const QImage& picture, const QRect& from, QSize size, const QRect& visible,
                              std::int64_t frame);
    /// Makes a few of the pieces that meet `area` and are not yet at hand, and keeps those at hand: what is about to
    /// come into sight is then ready when it does.
    void ahead(const QImage& picture, const QRect& from, QSize size, const QRect& area, std::int64_t frame);
    /// Makes the pieces asked for since the last call, on the pool's threads.
    void make(BandPool& pool);
    /// Lets go of pieces unused for a while, and of the least recently used beyond `limit` bytes.
    void forget(std::int64_t frame, std::int64_t limit);

private:
    /// One picture's region scaled to one size; the picture by its cache key, which a changed picture never shares.
    struct Scaling {
        qint64 picture;
        int left, top, width, height;
        int toWidth, toHeight;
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
        Shape shape;
        std::int64_t used = 0;
    };
    struct Pending {
        Tile* tile;
        const QImage* picture;
        QRect from;
        QSize size;
        QRect place;
    };

    static Scaling scalingOf(const QImage& picture, const QRect& from, QSize size);
    /// The pieces' columns and rows that meet `visible`, as a rectangle of them.
    static QRect grid(QSize size, const QRect& visible);
    /// Where a piece lies in the scaled picture.
    static QRect placeOf(QSize size, int column, int row);
    /// Lets go of the region's pieces at other sizes that the last frame did not draw: a picture that changed its size
    /// draws them no more.
    void forgetOtherSizes(const Scaling& scaling, std::int64_t frame);
    Tile& tile(const Key& key, const QImage& picture, const QRect& from, QSize size, std::int64_t frame);

    std::unordered_map<Key, Tile, KeyHash> tiles_;
    /// The size each region was last drawn at, by its scaling with no size.
    std::unordered_map<Scaling, QSize, KeyHash> sizes_;
    std::vector<Pending> pending_;
    /// Pieces made ahead this frame.
    int ahead_ = 0;
    std::int64_t bytes_ = 0;
};

}  // namespace engine
