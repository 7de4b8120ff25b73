#pragma once

#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports/painter.h"
#include "platform/desktop/paint/band_pool.h"
#include "platform/desktop/paint/scaled_tiles.h"
#include "platform/desktop/paint/text_pictures.h"

class QPainter;

namespace engine {

/// Paints draw lists into a picture in memory, for the window and for pictures alike. It keeps what is costly to make
/// each frame (textures turned into images, laid-out text) for as long as the frames keep using it. A large picture is
/// painted in horizontal bands at once on several threads, each band exactly as the whole would paint it, and what an
/// opaque picture covers wholly is left unpainted.
class ScenePainter {
public:
    /// The threads to paint with where none are named: a few of the machine's cores, leaving the rest to the app.
    static int defaultThreads();
    explicit ScenePainter(int threads = defaultThreads());
    ~ScenePainter();

    /// Paints the list over the picture, whose size in pixels is the list's, or only over `area` of it, leaving the
    /// rest as it was; a picture of another size is made anew and painted whole.
    void paint(QImage& picture, const DrawList& list, QRect area = {});
    /// Paints the list over each of the areas in turn, as one frame: what they share is made once.
    void paint(QImage& picture, const DrawList& list, std::span<const QRect> areas);
    Vec2 measure(const TextBlock& block) const;
    bool canShow(const std::string& text) const;

private:
    struct TextureKey {
        const Texture* texture;
        /// The tint's colour, 0xRRGGBB; the alpha is painted as opacity.
        std::uint32_t tint;
        /// Turned about the vertical axis (1), as a character facing the other way is drawn, or the horizontal (2).
        int flips = 0;
        bool operator==(const TextureKey&) const = default;
    };
    struct TextureKeyHash {
        std::size_t operator()(const TextureKey& key) const;
    };
    struct CachedImage {
        std::weak_ptr<const Texture> texture;
        std::uint64_t revision = 0;
        QImage image;
        std::int64_t used = 0;
    };
    struct LaidLine {
        /// With the index of the run whose colour they take.
        std::vector<std::pair<QGlyphRun, int>> glyphs;
        float width = 0;
        /// The glyphs' outlines, made when an outline is first asked for.
        std::optional<QPainterPath> outline;
    };
    struct LaidText {
        std::vector<LaidLine> lines;
        Vec2 size{0, 0};
        std::int64_t used = 0;
    };

    /// A region of a picture drawn at a size other than its own, again and again.
    struct ScaledKey {
        TextureKey picture;
        int left, top, width, height;
        int toWidth, toHeight;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const;
    };
    struct ScaledImage {
        std::weak_ptr<const Texture> texture;
        std::uint64_t revision = 0;
        /// Empty until the region has been drawn at this size in two frames running.
        QImage image;
        std::int64_t used = 0;
        /// Asked for this frame, to be made with the others before the painting.
        bool making = false;
    };
    /// A scaled copy to make, by `makeScaled`.
    struct Scaling {
        ScaledImage* into;
        const QImage* picture;
        QRect from;
        QSize size;
        Qt::TransformationMode mode;
    };

    /// One thing to paint with every look-up done, so that the bands only read it.
    struct Step {
        enum class Kind {
            /// The state alone, for a picture that covers no whole pixel.
            None,
            /// `from` at its own size at `to`'s corner.
            Copy,
            /// `picture` whole at `to`'s corner, already at its size.
            Placed,
            /// `from` scaled into `to`.
            Stretch,
            /// `from` into `to` under `transform`.
            Turned,
            Text,
            Clip,
            Unclip,
        };
        Kind kind = Kind::None;
        const QImage* picture = nullptr;
        QRectF from, to;
        QTransform transform;
        qreal opacity = 1;
        bool smooth = false;
        /// Smoothed edges, for a turned picture on its own.
        bool antialiased = false;
        const DrawItem* item = nullptr;
        LaidText* text = nullptr;
        /// The pixels it may touch, for what a band's edge must not cut; empty for the rest.
        QRectF reach;
        /// The pixels it paints over with opaque colours, hiding what lies below.
        QRect cover;
        /// The pixels it may paint, and how many of the covers that follow it lie over it.
        QRect place;
        int coveredBy = 0;
        /// For a piece of a scaled picture, where it shows anything and where it is opaque, known once it is made.
        const ScaledTiles::Shape* shape = nullptr;
        /// Where a picture with see-through parts paints opaque pixels all the same.
        QRect solid;
    };

    const QImage* image(const TexturePtr& texture, Color tint, int flips = 0);
    /// Lets go of the texture's copies in other colours that the last frames did not draw.
    void forgetOtherTints(const TextureKey& key);
    /// The region's entry at this size, noted as used by this frame; `steady` tells whether the last frame used it too.
    ScaledImage& scaledEntry(const TexturePtr& texture, const TextureKey& key, const QRect& from, QSize to,
                             bool& steady);
    /// The region scaled to the rectangle's size, once it is asked for in a second frame running, made by the next
    /// `makeScaled`; null before, and for a copy too large to keep whole. `steady` tells whether the last frame drew it
    /// at this size as well.
    const QImage* scaled(const TexturePtr& texture, const TextureKey& key, const QImage& picture, const QRect& from,
                         const QRect& into, bool& steady);
    /// Makes the scaled copies this frame asked for, on the pool's threads.
    void makeScaled();
    /// Draws each piece of pixel art scaled on the spot whole into a picture of its own, on the pool's threads, as the
    /// whole screen would draw it, and makes its step a copy of that: so a band's edge may cut it like any other.
    void drawArtWhole();
    /// Turns the last step, a smooth stretch of `from` into `target`, into copies of the pieces on screen of `from`
    /// scaled to `size`, which is `target`'s or a pixel more, cut to `target`.
    void placeTiles(const QImage& picture, const QRect& from, const QRect& target, QSize size);
    LaidText& layout(const TextBlock& block) const;
    /// `joined` for a piece of a picture drawn in pieces, which must meet its neighbours on whole pixels.
    void prepareImage(const DrawItem& item, bool joined);
    void prepareText(const DrawItem& item);
    /// Paints the prepared steps over one area of the picture, in bands where it is large.
    void paintArea(QImage& picture, const QRect& area);
    /// Notes what each step paints and which opaque pictures painted after it cover it.
    void findCovers();
    /// Leaves out of a copy the rows and columns along its edges that opaque pictures painted after it cover.
    void trimCovered(Step& step) const;
    /// Painted over wholly within `rows` by the opaque pictures after it, or, for a null step, by any.
    bool hidden(const Step* step, const QRect& rows) const;
    /// Paints the steps onto a picture whose rows outside `band` are left as they are.
    void replay(QImage& picture, const QRect& band) const;
    /// The rows where the bands meet, from `top` to `bottom`; two for one band.
    std::vector<int> bandEdges(int top, int bottom) const;
    /// The pixels a text step may touch, with room for glyphs that reach past their box.
    static QRectF textReach(const Step& step);
    /// The same in the text's own units.
    static QRectF textArea(const DrawItem& item, const LaidText& laid);
    static void drawText(QPainter& painter, const Step& step);
    void forgetUnused();

    /// The list's own pixels, which is all of a picture that can show.
    QRect screen_;
    std::vector<Step> steps_;
    /// The opaque pictures' covers, from the last painted to the first.
    std::vector<QRect> covers_;
    /// This frame's pixel art drawn whole, with where each lies.
    std::vector<QImage> artWhole_;
    Color background_;
    BandPool pool_;
    std::unordered_map<TextureKey, CachedImage, TextureKeyHash> images_;
    std::unordered_map<ScaledKey, ScaledImage, ScaledKeyHash> scaled_;
    std::vector<Scaling> scalings_;
    ScaledTiles tiles_;
    mutable std::unordered_map<std::string, LaidText> texts_;
    TextPictures textPictures_;
    mutable std::int64_t frame_ = 0;
    /// The engine's frame the last list showed, and whether this one follows it closely.
    std::int64_t lastFrame_ = 0;
    bool running_ = false;
};

}  // namespace engine
