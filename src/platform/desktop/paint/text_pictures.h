#pragma once

#include <QImage>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/ports/painter.h"

class QPainter;

namespace engine {

/// Text that swells, shrinks or turns from frame to frame, as a prompt that pulses or a panel that grows in, would have
/// every glyph drawn anew at each new size: for a colour picture such as an emoji, that means decoding it again. Such
/// text is drawn instead from a picture of it, made once at each of a few sizes a little apart and scaled down to the
/// size of the frame. Text that stands at the size it had in the frame before is left to its glyphs, which are
/// sharpest.
class TextPictures {
public:
    struct Picture {
        QImage image;
        /// Where the image lies in the text's own units.
        QRectF place;
        std::int64_t used = 0;
    };
    /// Paints the text in its own units under the transform given, onto a painter that starts out clear.
    using Draw = std::function<void(QPainter&, const QTransform&)>;

    /// The picture to paint the text from in `frame`, under `transform` from its own units to the screen's pixels;
    /// null when it is new or stands as it stood in the frame before. `area` is all it may touch, in its own units.
    const Picture* find(const DrawItem& text, const QTransform& transform, const QRectF& area, std::int64_t frame,
                        const Draw& draw);
    /// Counts nothing drawn before `frame` as motion: when the screen takes a new size, all its text does at once.
    void restart(std::int64_t frame) { since_ = frame; }
    /// Lets go of the pictures of text not drawn in this many frames.
    void forget(std::int64_t frame, std::int64_t unused);

private:
    struct Key {
        TextBlock block;
        Vec2 box;
    };
    /// A text of the frame looked up without copying it.
    struct Seen {
        const TextBlock& block;
        Vec2 box;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const Key& key) const { return (*this)(Seen{key.block, key.box}); }
        std::size_t operator()(const Seen& key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.box == b.box && a.block == b.block;
        }
    };
    /// A transform's part that changes how the glyphs come out; moving alone does not.
    struct Shape {
        qreal m11, m12, m21, m22;
        bool operator==(const Shape&) const = default;
    };
    struct Entry {
        /// The frame `now` is of, and the shapes the text took in it and in the frame before.
        std::int64_t frame = 0;
        std::vector<Shape> before, now;
        /// By the size they were made at, as a step on the scale of sizes.
        std::unordered_map<int, Picture> pictures;
    };

    /// Trims the picture to the pixels its text touches.
    static void keepInk(Picture& picture, qreal size);

    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    std::int64_t since_ = 0;
};

}  // namespace engine
