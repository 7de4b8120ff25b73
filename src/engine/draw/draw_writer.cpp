/*
 * Writes draw items into a list kept between frames: each call takes the next slot, overwrites
 * what the frame before left there, and stores a transform that maps the unit square onto the
 * target rectangle. A slot may have held another kind of item, and fields that a call does not set
 * keep their old values.
 */
#include "engine/draw/draw_writer.h"

namespace engine {

const TexturePtr& whiteTexture() {
    static const TexturePtr white = [] {
        auto texture = std::make_shared<Texture>(1, 1, Filter::Point);
        texture->setPixel(0, 0, {255, 255, 255, 255});
        return TexturePtr(std::move(texture));
    }();
    return white;
}

Affine unitSquareOnto(const Affine& toScreen, const Rect& rect) {
    const Vec2 size = rect.size();
    // For a rect from (10, 20) to (30, 60), (0, 0) goes to (10, 60) and (1, 1) to (30, 20), before
    // `toScreen` applies.
    return toScreen * Affine{{size.x, 0}, {0, -size.y}, {rect.min.x, rect.max.y}};
}

DrawItem& DrawWriter::next(DrawItem::Kind kind) {
    // Grows only when the frame needs more items than the list holds; otherwise an old slot is
    // reused with its strings.
    if (count_ == list_.items.size()) list_.items.emplace_back();
    DrawItem& item = list_.items[count_++];
    item.kind = kind;
    return item;
}

void DrawWriter::image(const Affine& toScreen, const Rect& rect, const TexturePtr& texture, const Rect& source,
                       Color tint) {
    DrawItem& item = next(DrawItem::Kind::Image);
    item.transform = unitSquareOnto(toScreen, rect);
    if (item.texture != texture) item.texture = texture;
    item.source = source;
    item.tint = tint;
}

void DrawWriter::solid(const Affine& toScreen, const Rect& rect, Color color) {
    image(toScreen, rect, whiteTexture(), {{0, 0}, {1, 1}}, color);
}

void DrawWriter::text(const Affine& toScreen, const Rect& rect, const TextBlock& block, Color tint) {
    DrawItem& item = next(DrawItem::Kind::Text);
    item.transform = unitSquareOnto(toScreen, rect);
    // Lets go of a texture that an image left in this slot in an earlier frame.
    item.texture.reset();
    item.text.runs.resize(block.runs.size());
    for (std::size_t i = 0; i < block.runs.size(); ++i) {
        item.text.runs[i].text.assign(block.runs[i].text);
        item.text.runs[i].color = block.runs[i].color;
    }
    item.text.style = block.style;
    item.text.wrapWidth = block.wrapWidth;
    item.text.lineSpacing = block.lineSpacing;
    item.text.horizontal = block.horizontal;
    item.text.vertical = block.vertical;
    item.textBox = rect.size();
    item.tint = tint;
}

void DrawWriter::pushClip(const Affine& toScreen, const Rect& rect) {
    DrawItem& item = next(DrawItem::Kind::PushClip);
    item.transform = unitSquareOnto(toScreen, rect);
}

void DrawWriter::popClip() {
    next(DrawItem::Kind::PopClip);
}

}  // namespace engine
