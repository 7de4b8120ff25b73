#include "platform/desktop/paint/scene_painter.h"

#include <fmt/format.h>
#include <QPainter>
#include <QRawFont>
#include <QTextCharFormat>
#include <QTextLayout>
#include <cstring>

#include "platform/desktop/paint/fonts.h"

namespace engine {
namespace {

// Images and layouts unused for this many frames are let go.
constexpr std::int64_t keepFrames = 180;

QTransform toQt(const Affine& a) {
    return {a.x.x, a.x.y, a.y.x, a.y.y, a.origin.x, a.origin.y};
}

QColor toQt(Color c) {
    return QColor::fromRgbF(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f),
                            std::clamp(c.a, 0.f, 1.f));
}

std::uint32_t rgb(Color c) {
    const Color32 b = c.bytes();
    return std::uint32_t(b.r) << 16 | std::uint32_t(b.g) << 8 | b.b;
}

float alignedOffset(Align align, float room) {
    switch (align) {
        case Align::Start: return 0;
        case Align::Centre: return room / 2;
        case Align::End: return room;
    }
    return 0;
}

// Textures keep row 0 at the bottom and straight alpha; Qt paints fastest from premultiplied rows running down.
QImage toImage(const Texture& texture, std::uint32_t tint) {
    const int width = texture.width(), height = texture.height();
    QImage image(width, height, QImage::Format_RGBA8888);
    const auto pixels = texture.pixels();
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(y), &pixels[std::size_t(height - 1 - y) * width], std::size_t(width) * 4);
    }
    if (tint != 0xffffff) {
        const int factor[3] = {int(tint >> 16 & 255), int(tint >> 8 & 255), int(tint & 255)};
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = image.scanLine(y);
            for (int x = 0; x < width * 4; x += 4) {
                for (int c = 0; c < 3; ++c) row[x + c] = std::uint8_t((row[x + c] * factor[c] + 127) / 255);
            }
        }
    }
    // Qt copies an opaque picture where it would have to blend one with alpha.
    const bool opaque =
        std::all_of(texture.pixels().begin(), texture.pixels().end(), [](Color32 pixel) { return pixel.a == 255; });
    image.convertTo(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return image;
}

std::string layoutKey(const TextBlock& block) {
    std::string key =
        fmt::format("{}|{}|{}|{}|", block.style.size, int(block.style.bold), block.wrapWidth, block.lineSpacing);
    for (const TextRun& run : block.runs) {
        key += run.text;
        key += '\x1f';
    }
    return key;
}

// Colour glyphs go without: they have no outline to trace, and asking the face for one spoils how it draws them.
QPainterPath outlineOf(const auto& line) {
    QPainterPath path;
    for (const auto& [glyphs, run] : line.glyphs) {
        const QRawFont font = glyphs.rawFont();
        if (FontSet::get().emojiFamilies().contains(font.familyName())) continue;
        const auto indexes = glyphs.glyphIndexes();
        const auto positions = glyphs.positions();
        for (int i = 0; i < indexes.size(); ++i) path.addPath(font.pathForGlyph(indexes[i]).translated(positions[i]));
    }
    return path;
}

// Pictures come from the colour face, whatever the text faces hold.
QList<QTextLayout::FormatRange> emojiFormats(const QString& text) {
    QList<QTextLayout::FormatRange> formats;
    const std::u32string characters = text.toStdU32String();
    QTextCharFormat emoji;
    emoji.setFontFamilies(FontSet::get().emojiFamilies());
    int unit = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const int units = characters[at] > 0xffff ? 2 : 1;
        if (FontSet::isEmoji(characters, at)) {
            if (!formats.isEmpty() && formats.back().start + formats.back().length == unit) {
                formats.back().length += units;
            } else {
                formats.push_back({unit, units, emoji});
            }
        }
        unit += units;
    }
    return formats;
}

}  // namespace

std::size_t ScenePainter::TextureKeyHash::operator()(const TextureKey& key) const {
    return std::hash<const void*>()(key.texture) ^ (std::size_t(key.tint) * 0x9e3779b97f4a7c15ull);
}

ScenePainter::ScenePainter() {
    FontSet::get();
}
ScenePainter::~ScenePainter() = default;

void ScenePainter::paint(QPainter& painter, const DrawList& list) {
    ++frame_;
    base_ = painter.worldTransform();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF(0, 0, list.width, list.height), toQt(list.background));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    int clips = 0;
    for (const DrawItem& item : list.items) {
        switch (item.kind) {
            case DrawItem::Kind::Image: drawImage(painter, item); break;
            case DrawItem::Kind::Text: drawText(painter, item); break;
            case DrawItem::Kind::PushClip:
                painter.save();
                painter.setTransform(toQt(item.transform) * base_);
                painter.setClipRect(QRectF(0, 0, 1, 1), Qt::IntersectClip);
                ++clips;
                break;
            case DrawItem::Kind::PopClip:
                if (clips > 0) {
                    painter.restore();
                    --clips;
                }
                break;
        }
    }
    for (; clips > 0; --clips) painter.restore();
    painter.restore();
    forgetUnused();
}

const QImage* ScenePainter::image(const TexturePtr& texture, Color tint) {
    const TextureKey key{texture.get(), rgb(tint)};
    CachedImage& cached = images_[key];
    // The address alone could be a new texture where a freed one lay.
    if (cached.texture.lock() != texture || cached.revision != texture->revision() || cached.image.isNull()) {
        cached.texture = texture;
        cached.revision = texture->revision();
        cached.image = toImage(*texture, key.tint);
    }
    cached.used = frame_;
    return &cached.image;
}

void ScenePainter::drawImage(QPainter& painter, const DrawItem& item) {
    if (!item.texture || item.tint.a <= 0 || item.transform.determinant() == 0) return;
    const Texture& texture = *item.texture;
    const Rect source = item.source.intersection({{0, 0}, {float(texture.width()), float(texture.height())}});
    if (source.empty()) return;
    const QImage* picture = image(item.texture, item.tint);
    const Vec2 size = source.size();
    const QRectF from(source.min.x, float(texture.height()) - source.max.y, size.x, size.y);
    const Affine& to = item.transform;
    painter.setOpacity(std::min(item.tint.a, 1.f));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, texture.filter() == Filter::Smooth);
    // Most sprites are upright and unmirrored: drawn into a rectangle of the picture, they take Qt's quickest paths.
    if (to.x.y == 0 && to.y.x == 0 && to.x.x > 0 && to.y.y > 0) {
        painter.setTransform(base_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QRectF into(to.origin.x, to.origin.y, to.x.x, to.y.y);
        if (into.size() == from.size()) {
            painter.drawImage(into.topLeft(), *picture, from);
        } else {
            painter.drawImage(into, *picture, from);
        }
        return;
    }
    painter.setTransform(QTransform::fromScale(1 / size.x, 1 / size.y) * toQt(to) * base_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QRectF(0, 0, size.x, size.y), *picture, from);
}

ScenePainter::LaidText& ScenePainter::layout(const TextBlock& block) const {
    auto [found, fresh] = texts_.try_emplace(layoutKey(block));
    LaidText& laid = found->second;
    laid.used = frame_;
    if (!fresh) return laid;

    QString text;
    std::vector<std::pair<int, int>> ranges;  // where each run lies in the text
    for (const TextRun& run : block.runs) {
        const int start = int(text.size());
        text += QString::fromStdString(run.text);
        ranges.emplace_back(start, int(text.size()) - start);
    }
    text.replace('\r', ' ').replace('\n', QChar::LineSeparator);
    if (text.isEmpty()) return laid;

    const QFont font = FontSet::get().font(block.style);
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.setFormats(emojiFormats(text));
    QTextOption option;
    option.setWrapMode(block.wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const float advance = float(metrics.lineSpacing()) * block.lineSpacing;
    layout.beginLayout();
    for (int index = 0;; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(block.wrapWidth > 0 ? block.wrapWidth : 1e7);
        // Fallback faces have their own heights; a common baseline keeps the lines evenly spaced.
        line.setPosition(QPointF(0, index * advance + metrics.ascent() - line.ascent()));
        LaidLine& laidLine = laid.lines.emplace_back();
        laidLine.width = float(line.naturalTextWidth());
        const int lineStart = line.textStart(), lineEnd = lineStart + line.textLength();
        for (int run = 0; run < int(ranges.size()); ++run) {
            const int from = std::max(lineStart, ranges[run].first);
            const int to = std::min(lineEnd, ranges[run].first + ranges[run].second);
            if (from >= to) continue;
            for (const QGlyphRun& glyphs : line.glyphRuns(from, to - from)) laidLine.glyphs.emplace_back(glyphs, run);
        }
        laid.size.x = std::max(laid.size.x, laidLine.width);
    }
    layout.endLayout();
    laid.size.y = float(laid.lines.size() - 1) * advance + float(metrics.height());
    return laid;
}

Vec2 ScenePainter::measure(const TextBlock& block) const {
    return layout(block).size;
}

bool ScenePainter::canShow(const std::string& text) const {
    return FontSet::get().canShow(text);
}

void ScenePainter::drawText(QPainter& painter, const DrawItem& item) {
    const TextBlock& block = item.text;
    if (item.tint.a <= 0 || item.textBox.x <= 0 || item.textBox.y <= 0 || item.transform.determinant() == 0) return;
    LaidText& laid = layout(block);
    if (laid.lines.empty()) return;

    const QTransform box = QTransform::fromScale(1 / item.textBox.x, 1 / item.textBox.y) * toQt(item.transform);
    painter.setOpacity(std::min(item.tint.a, 1.f));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const float top = alignedOffset(block.vertical, item.textBox.y - laid.size.y);
    for (LaidLine& line : laid.lines) {
        const float left = alignedOffset(block.horizontal, item.textBox.x - line.width);
        painter.setTransform(QTransform::fromTranslate(left, top) * box * base_);
        if (block.style.outline > 0) {
            if (!line.outline) line.outline = outlineOf(line);
            painter.setPen(QPen(toQt(block.style.outlineColor), 2 * block.style.outline, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(*line.outline);
        }
        for (const auto& [glyphs, run] : line.glyphs) {
            painter.setPen(toQt(block.runs[run].color));
            painter.drawGlyphRun(QPointF(0, 0), glyphs);
        }
    }
}

void ScenePainter::forgetUnused() {
    // The picture of a texture that has gone is of no more use, and a scene's worth of them is large, so it goes at
    // once, even when frames are few; what is merely unused for now stays a while, in case it comes back.
    const bool sweepIdle = frame_ % 60 == 0;
    std::erase_if(images_, [&](const auto& entry) {
        return entry.second.texture.expired() || (sweepIdle && frame_ - entry.second.used > keepFrames);
    });
    if (sweepIdle) std::erase_if(texts_, [&](const auto& entry) { return frame_ - entry.second.used > keepFrames; });
}

}  // namespace engine
