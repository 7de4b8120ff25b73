#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/texture.h"

namespace engine {

/// How a run of text looks. Sizes are in pixels of the picture being drawn.
struct TextStyle {
    float size = 28;
    bool bold = false;
    Color color = Color::black();
    /// A plum outline of this many pixels around each glyph; 0 for none.
    float outline = 0;
    Color outlineColor = Color::black();
    bool operator==(const TextStyle&) const = default;
};

enum class Align { Start, Centre, End };

/// One piece of a text block; markup splits a block into runs of their own colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

/// A block of text laid out in a box, as the painter will draw it.
struct TextBlock {
    std::vector<TextRun> runs;
    TextStyle style;
    /// In the block's own pixels; a width of 0 never wraps.
    float wrapWidth = 0;
    float lineSpacing = 1;
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    bool operator==(const TextBlock&) const = default;
};

/// One thing to draw, in the picture's pixels with y running down, painted in list order.
struct DrawItem {
    enum class Kind {
        /// `texture`'s `source` region (texture pixels, row 0 at the bottom) onto the unit square under `transform`.
        Image,
        /// `text` inside the unit square under `transform`.
        Text,
        /// Limits the items that follow to the unit square under `transform`, until the matching `PopClip`.
        PushClip,
        PopClip,
    };

    Kind kind = Kind::Image;
    /// Maps the unit square, (0, 0) top left to (1, 1) bottom right, onto the picture.
    Affine transform;
    TexturePtr texture;
    Rect source;
    /// Multiplies the texture's colours; for text, its alpha multiplies the style's.
    Color tint;
    TextBlock text;
    /// The size the text is laid out in, before `transform`; the unit square stands for this box.
    Vec2 textBox{0, 0};
    /// The texture by identity: its pixels can change under the same pointer, which its revision tells.
    bool operator==(const DrawItem&) const = default;
};

struct DrawList {
    int width = 0, height = 0;
    Color background = Color::black();
    std::vector<DrawItem> items;
    /// The engine's frame it shows, by which a painter tells frames that follow one another from a lone picture.
    std::int64_t frame = 0;
};

/// The port for turning a draw list into pixels, and for measuring text the same way.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(const DrawList& list) = 0;
    /// The size the block takes, in its own pixels, wrapped as it will be drawn.
    virtual Vec2 measure(const TextBlock& block) const = 0;
    /// Whether the fonts hold a glyph for every character, so that nothing shows as a box.
    virtual bool canShow(const std::string& text) const = 0;
};

}  // namespace engine
