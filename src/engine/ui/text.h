#pragma once

#include <string>

#include "engine/ports/painter.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Text in an interface rectangle. Colour markup ("<color=red>...</color>") is read only when `setMarkup` asks for it,
/// so that a user's name shows exactly as typed. The laid-out block is kept until something changes.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string text) : Text() { setText(std::move(text)); }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool markup() const { return markup_; }
    void setMarkup(bool markup);
    const TextStyle& style() const { return block_.style; }
    /// The style's colour is ignored: the graphic's `color` colours the text.
    void setStyle(const TextStyle& style);
    void setSize(float size);
    void setAlignment(Align horizontal, Align vertical = Align::Centre);
    Align horizontal() const { return block_.horizontal; }
    /// Wraps at the rectangle's width; otherwise one line per line break.
    void setWrap(bool wrap);
    void setLineSpacing(float spacing);

    /// The size the text takes, wrapped at `width` when it wraps, as the painter measures it.
    Vec2 preferredSize(float width = 0);
    /// The block as drawn, for a rectangle of this width.
    const TextBlock& block(float width);

    void draw(DrawWriter& out, const Affine& toScreen, const Rect& rect, float alpha) override;

private:
    void changed() { stale_ = true; }

    std::string text_;
    bool markup_ = false, wrap_ = true, stale_ = true;
    Color runsColor_ = Color::white();
    TextBlock block_;
    float measuredWidth_ = -1;
    Vec2 measured_{0, 0};
};

}  // namespace engine
