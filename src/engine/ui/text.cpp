/*
 * Holds text and its style and turns them into a block for the painter on demand. Setters only
 * mark the block stale; the next call of block rebuilds the runs, and preferredSize and draw both
 * go through it, so they work on the same runs.
 */
#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/ui/markup.h"

namespace engine {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Text::setMarkup(bool markup) {
    if (markup == markup_) return;
    markup_ = markup;
    changed();
}

void Text::setStyle(const TextStyle& style) {
    block_.style = style;
    changed();
}

void Text::setSize(float size) {
    block_.style.size = size;
    changed();
}

void Text::setAlignment(Align horizontal, Align vertical) {
    block_.horizontal = horizontal;
    block_.vertical = vertical;
    changed();
}

void Text::setWrap(bool wrap) {
    wrap_ = wrap;
    changed();
}

void Text::setLineSpacing(float spacing) {
    block_.lineSpacing = spacing;
    changed();
}

const TextBlock& Text::block(float width) {
    // 0 means no wrapping, so a wrapping text in a narrower rectangle gets at least 1.
    const float wrapWidth = wrap_ ? std::max(width, 1.f) : 0;
    // The colour can change without a call to changed(), so it is compared with the one the runs
    // were built in.
    if (stale_ || runsColor_ != color) {
        block_.runs = markup_ ? parseMarkup(text_, color) : plainRuns(text_, color);
        block_.style.color = color;
        runsColor_ = color;
        stale_ = false;
        // Matches no wrap width, so the next preferredSize measures again.
        measuredWidth_ = -1;
    }
    block_.wrapWidth = wrapWidth;
    return block_;
}

Vec2 Text::preferredSize(float width) {
    const TextBlock& laid = block(width);
    if (measuredWidth_ != laid.wrapWidth) {
        measured_ = laid.runs.empty() ? Vec2(0, 0) : engine().platform().painter.measure(laid);
        measuredWidth_ = laid.wrapWidth;
    }
    return measured_;
}

void Text::draw(DrawWriter& out, const Affine& toScreen, const Rect& rect, float alpha) {
    const TextBlock& laid = block(rect.size().x);
    if (laid.runs.empty() || color.a * alpha <= 0) return;
    // The runs already carry their colours; white adds only the alpha.
    out.text(toScreen, rect, laid, Color::white().withAlpha(alpha));
}

}  // namespace engine
