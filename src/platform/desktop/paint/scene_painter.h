#pragma once

#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports/painter.h"

class QPainter;

namespace engine {

/// Paints draw lists with a QPainter, on the window and on pictures in memory alike. It keeps what is costly to make
/// each frame (textures turned into images, laid-out text) for as long as the frames keep using it.
class ScenePainter {
public:
    ScenePainter();
    ~ScenePainter();

    /// Paints the list over the painter's whole target, whose size in pixels is the list's. The painter's own
    /// transform stays beneath, such as the window's scale from its pixels to its logical pixels.
    void paint(QPainter& painter, const DrawList& list);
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
    };

    const QImage* image(const TexturePtr& texture, Color tint, int flips = 0);
    /// Lets go of the texture's copies in other colours that the last frames did not draw.
    void forgetOtherTints(const TextureKey& key);
    /// The region already scaled to the rectangle's size, once it is asked for in a second frame running; null before.
    const QImage* scaled(const TexturePtr& texture, const TextureKey& key, const QImage& picture, const QRect& from,
                         const QRect& into);
    LaidText& layout(const TextBlock& block) const;
    void drawImage(QPainter& painter, const DrawItem& item);
    void drawText(QPainter& painter, const DrawItem& item);
    void forgetUnused();

    /// The painter's transform when the list began.
    QTransform base_;
    /// The list's own pixels, which is all of a picture that can show.
    QRect screen_;
    std::unordered_map<TextureKey, CachedImage, TextureKeyHash> images_;
    std::unordered_map<ScaledKey, ScaledImage, ScaledKeyHash> scaled_;
    mutable std::unordered_map<std::string, LaidText> texts_;
    mutable std::int64_t frame_ = 0;
};

}  // namespace engine
