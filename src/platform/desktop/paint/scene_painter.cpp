#include "platform/desktop/paint/scene_painter.h"

#include <QPainter>
#include <QRawFont>
#include <QTextCharFormat>
#include <QTextLayout>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/desktop/paint/fonts.h"

namespace engine {
namespace {

// Images and layouts unused for this many frames are let go.
constexpr std::int64_t keepFrames = 180;
// Pictures of a megabyte and more, such as a backdrop or a strip of street, go after a short while unused: making one
// again costs a few milliseconds, keeping a scene's worth of them costs tens of megabytes.
constexpr std::int64_t keepLargeFrames = 20;
constexpr qsizetype largeBytes = 1 << 20;
// More threads than this gain little: the bands grow thin and the last to finish sets the pace.
constexpr int maxThreads = 8;
// Fewer rows a band than this cost more in starting the band's painter than the band saves.
constexpr int minBandRows = 64;
// Qt spreads a draw of a hundred rows or more over threads of its own, which, called from several bands at once, spend
// more in waking each other than in painting: a band holds fewer, and the threads take several bands each.
constexpr int maxBandRows = 95;

std::mutex& textLock() {
    static std::mutex lock;
    return lock;
}

// Frames painted this far apart still make a run, as when a slow frame lets the engine step twice before the next.
constexpr std::int64_t runFrames = 8;

// The scaled pieces of scenery kept at most: a few screens' worth, as many as the layers of a street on screen hold.
std::int64_t tileBytes(const QRect& screen) {
    return std::int64_t(screen.width()) * screen.height() * 4 * 4;
}

// Pieces pay where a picture is drawn much larger than it is, as scenery on a large screen; near its own size Qt scales
// it on the spot fast enough, and the pieces' memory would be spent for little.
bool magnified(QSize from, QSize to) {
    return std::int64_t(to.width()) * to.height() > 2 * std::int64_t(from.width()) * from.height();
}

bool idle(const QImage& image, std::int64_t unused) {
    return unused > (image.sizeInBytes() >= largeBytes ? keepLargeFrames : keepFrames);
}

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

// Textures keep row 0 at the bottom and straight alpha; Qt paints fastest from premultiplied rows running down. One
// pass turns the rows, tints, premultiplies and notes whether the picture is opaque, which Qt copies rather than
// blends.
QImage toImage(const Texture& texture, std::uint32_t tint) {
    const int width = texture.width(), height = texture.height();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const auto pixels = texture.pixels();
    const unsigned factor[3] = {tint >> 16 & 255, tint >> 8 & 255, tint & 255};
    const bool tinted = tint != 0xffffff;
    bool opaque = true;
    for (int y = 0; y < height; ++y) {
        const Color32* from = &pixels[std::size_t(height - 1 - y) * width];
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = from[x];
            unsigned r = pixel.r, g = pixel.g, b = pixel.b;
            const unsigned a = pixel.a;
            if (tinted) {
                r = (r * factor[0] + 127) / 255;
                g = (g * factor[1] + 127) / 255;
                b = (b * factor[2] + 127) / 255;
            }
            if (a != 255) {
                opaque = false;
                r = (r * a + 127) / 255;
                g = (g * a + 127) / 255;
                b = (b * a + 127) / 255;
            }
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    if (opaque) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// Where an upright picture lies, in the picture's pixels.
std::optional<QRectF> uprightPlace(const DrawItem& item) {
    const Affine& to = item.transform;
    if (item.kind != DrawItem::Kind::Image || to.x.y != 0 || to.y.x != 0) return std::nullopt;
    return QRectF(std::min(to.origin.x, to.origin.x + to.x.x), std::min(to.origin.y, to.origin.y + to.y.y),
                  std::abs(to.x.x), std::abs(to.y.y));
}

// Turned pieces side by side: their sides run the same ways, and a corner of one follows the other along a side.
bool turnedTouching(const Affine& a, const Affine& b) {
    const auto same = [](Vec2 p, Vec2 q) { return std::abs(p.x - q.x) < 1e-2f && std::abs(p.y - q.y) < 1e-2f; };
    const auto parallel = [](Vec2 p, Vec2 q) {
        return std::abs(p.x * q.y - p.y * q.x) <= 1e-4f * (length(p) * length(q));
    };
    if (!parallel(a.x, b.x) || !parallel(a.y, b.y)) return false;
    return same(a.origin + a.x, b.origin) || same(b.origin + b.x, a.origin) || same(a.origin + a.y, b.origin) ||
           same(b.origin + b.y, a.origin);
}

// Two pieces of one picture side by side, as a sliced picture is drawn: same texture, upright, sharing an edge.
bool touching(const DrawItem& first, const DrawItem& second) {
    if (first.kind != DrawItem::Kind::Image || second.kind != DrawItem::Kind::Image || first.texture != second.texture)
        return false;
    const auto a = uprightPlace(first), b = uprightPlace(second);
    if (!a || !b) return turnedTouching(first.transform, second.transform);
    constexpr qreal near = 1e-2;
    const auto meet = [](qreal p, qreal q) { return std::abs(p - q) < near; };
    const auto overlap = [](qreal from1, qreal to1, qreal from2, qreal to2) {
        return std::min(to1, to2) - std::max(from1, from2) > near;
    };
    return ((meet(a->right(), b->left()) || meet(b->right(), a->left())) &&
            overlap(a->top(), a->bottom(), b->top(), b->bottom())) ||
           ((meet(a->bottom(), b->top()) || meet(b->bottom(), a->top())) &&
            overlap(a->left(), a->right(), b->left(), b->right()));
}

// A scaled copy saves work only in proportion to the pixels it puts on screen, but costs memory by all the pixels it
// holds: a pixel or a panel's middle stretched over the screen, or a long strip of scenery of which the screen shows
// a part, would hold megabytes to spare a stretch of no more pixels than the copy draws. So copies are kept of small
// pictures, and of those mostly on screen that are shrunk or grown a little.
bool worthKeeping(QSize from, const QRect& to, const QRect& screen) {
    const auto area = [](QSize size) { return std::int64_t(size.width()) * size.height(); };
    constexpr std::int64_t smallArea = 256 * 256;
    const std::int64_t held = area(to.size());
    return held <= smallArea || (held <= 2 * area(from) && held <= 2 * area(to.intersected(screen).size()));
}

// The pixels a picture drawn into the rectangle surely paints whole.
QRect coveredPixels(const QRectF& to) {
    return to == QRectF(to.toRect()) ? to.toRect() : to.toAlignedRect().adjusted(1, 1, -1, -1);
}

// Made for every text of every frame, so out of its numbers' bytes rather than their decimals.
std::string layoutKey(const TextBlock& block) {
    const float numbers[] = {block.style.size, block.wrapWidth, block.lineSpacing};
    std::string key(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key += block.style.bold ? '|' : '-';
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
/// The toys write Latin names in full-width letters, which the line breaker splits anywhere, as it would ideographs;
/// a word joiner between two of them keeps such words whole.
QString keepFullWidthWords(const QString& text) {
    const auto letter = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0xFF10 && u <= 0xFF19) || (u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A);
    };
    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && letter(text[i - 1]) && letter(text[i])) joined += QChar(0x2060);
        joined += text[i];
    }
    return joined;
}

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
    return std::hash<const void*>()(key.texture) ^ (std::size_t(key.tint) * 0x9e3779b97f4a7c15ull) ^
           std::size_t(key.flips);
}

std::size_t ScenePainter::ScaledKeyHash::operator()(const ScaledKey& key) const {
    std::size_t hash = TextureKeyHash()(key.picture);
    for (const int part : {key.left, key.top, key.width, key.height, key.toWidth, key.toHeight})
        hash = hash * 0x100000001b3ull ^ std::size_t(part);
    return hash;
}

int ScenePainter::defaultThreads() {
    return std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, maxThreads);
}

ScenePainter::ScenePainter(int threads) : pool_(std::clamp(threads, 1, maxThreads) - 1) {
    FontSet::get();
}
ScenePainter::~ScenePainter() = default;

void ScenePainter::paint(QImage& picture, const DrawList& list, QRect area) {
    paint(picture, list, std::span(&area, 1));
}

void ScenePainter::paint(QImage& picture, const DrawList& list, std::span<const QRect> areas) {
    const int width = std::max(list.width, 0), height = std::max(list.height, 0);
    screen_ = QRect(0, 0, width, height);
    const QRect whole[] = {screen_};
    const bool resized = picture.width() != width || picture.height() != height;
    if (resized || picture.format() != QImage::Format_ARGB32_Premultiplied) {
        picture = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        areas = whole;
    }
    if (picture.isNull()) return;
    std::vector<QRect> shown;
    for (const QRect& area : areas)
        if (const QRect inside = area.isNull() ? screen_ : area.intersected(screen_); !inside.isEmpty())
            shown.push_back(inside);
    if (shown.empty()) return;
    ++frame_;
    if (resized) textPictures_.restart(frame_);
    // Scaled pieces pay over frames that follow one another. A picture painted on its own, some frames after the last,
    // would make pieces that no frame uses again: it is scaled on the spot, as the first frame of a run is. A run
    // begins with the very next frame, and goes on through a few frames the painter misses.
    running_ = list.frame >= lastFrame_ && list.frame - lastFrame_ <= (running_ ? runFrames : 1);
    lastFrame_ = list.frame;
    background_ = list.background;
    // Every cache is read and filled here, on this thread; the bands only read what this left.
    steps_.clear();
    const auto& items = list.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        switch (item.kind) {
            case DrawItem::Kind::Image:
                prepareImage(item, (i > 0 && touching(items[i - 1], item)) ||
                                       (i + 1 < items.size() && touching(item, items[i + 1])));
                break;
            case DrawItem::Kind::Text: prepareText(item); break;
            case DrawItem::Kind::PushClip:
                steps_.push_back({.kind = Step::Kind::Clip, .transform = toQt(item.transform)});
                break;
            case DrawItem::Kind::PopClip: steps_.push_back({.kind = Step::Kind::Unclip}); break;
        }
    }
    makeScaled();
    drawArtWhole();
    tiles_.make(pool_);
    findCovers();
    for (const QRect& area : shown) paintArea(picture, area);
    forgetUnused();
}

void ScenePainter::paintArea(QImage& picture, const QRect& area) {
    const int width = screen_.width(), height = screen_.height();
    // Threads pay for themselves on large areas only; the few changed boxes of a still screen are painted here.
    const bool small = std::int64_t(area.width()) * area.height() * 4 < std::int64_t(width) * height;
    const std::vector<int> edges =
        small ? std::vector<int>{area.top(), area.bottom() + 1} : bandEdges(area.top(), area.bottom() + 1);
    if (edges.size() == 2) {
        replay(picture, area == screen_ ? QRect() : area);
    } else {
        uchar* const pixels = picture.bits();
        pool_.run(int(edges.size()) - 1, [&](int band) {
            // A picture of its own on the same pixels: Qt lets a picture have one painter at a time.
            QImage rows(pixels, width, height, picture.bytesPerLine(), picture.format());
            const int top = edges[std::size_t(band)], bottom = edges[std::size_t(band) + 1];
            replay(rows, QRect(area.left(), top, area.width(), bottom - top));
        });
    }
}

std::vector<int> ScenePainter::bandEdges(int top, int bottom) const {
    // The strokes around text come out a shade apart in a band even when it holds them whole, so such a frame is
    // painted whole; the town writes none.
    const auto outlined = [](const Step& step) {
        return step.kind == Step::Kind::Text && step.item->text.style.outline > 0;
    };
    if (std::any_of(steps_.begin(), steps_.end(), outlined)) return {top, bottom};
    const int rows = bottom - top;
    const int bands =
        std::max(std::clamp(rows / minBandRows, 1, pool_.threads()), (rows + maxBandRows - 1) / maxBandRows);
    // Qt draws some things a shade apart when a clip cuts them, rather than the device's edge: a turned picture's
    // edges and samples, pixel art scaled on the spot. A band's edge moves up above such a thing, so that one band
    // paints it whole, as the whole picture would.
    std::vector<std::pair<int, int>> whole;
    for (const Step& step : steps_)
        if (!step.reach.isEmpty())
            whole.emplace_back(int(std::floor(step.reach.top())) - 2, int(std::ceil(step.reach.bottom())) + 2);
    std::vector<int> edges{top};
    for (int band = 1; band < bands; ++band) {
        int edge = top + (bottom - top) * band / bands;
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& [above, below] : whole)
                if (above < edge && edge < below) {
                    edge = above;
                    moved = true;
                }
        }
        if (edge > edges.back()) edges.push_back(edge);
    }
    edges.push_back(bottom);
    return edges;
}

void ScenePainter::findCovers() {
    // A street's backdrop and pavement are opaque and wide, and much of the scenery lies behind them: what they paint
    // over wholly need not be painted first, which leaves the picture as it would be.
    covers_.clear();
    std::vector<bool> clipped(steps_.size());
    for (std::size_t i = 0, clips = 0; i < steps_.size(); ++i) {
        if (steps_[i].kind == Step::Kind::Clip) ++clips;
        if (steps_[i].kind == Step::Kind::Unclip && clips > 0) --clips;
        clipped[i] = clips > 0;
    }
    std::size_t merging = steps_.size() + 1;
    for (std::size_t i = steps_.size(); i-- > 0;) {
        Step* const step = &steps_[i];
        switch (step->kind) {
            case Step::Kind::Copy:
            case Step::Kind::Placed:
            case Step::Kind::Stretch:
            case Step::Kind::Turned: break;
            default: continue;
        }
        step->coveredBy = int(covers_.size());
        // A piece of a scaled picture is copied only where it shows anything, and hides what lies below where it is
        // opaque.
        if (step->shape) {
            const QRect from = step->from.toRect(), content = step->shape->content.intersected(from);
            if (content.isEmpty()) {
                step->kind = Step::Kind::None;
                continue;
            }
            const QPoint offset = step->to.toRect().topLeft() - from.topLeft();
            step->from = QRectF(content);
            step->to = QRectF(content.translated(offset));
            step->solid = step->shape->solid.intersected(content).translated(offset);
        }
        trimCovered(*step);
        if (step->kind == Step::Kind::None) continue;
        // A pixel more all round, for where Qt rounds an edge that falls between pixels.
        step->place = step->transform.mapRect(step->to).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (clipped[i] || step->opacity < 1 || step->kind == Step::Kind::Turned) continue;
        step->cover = (step->picture->hasAlphaChannel() ? step->solid : coveredPixels(step->to)).intersected(screen_);
        if (step->cover.isEmpty() || hidden(step, step->cover)) continue;
        // The pieces of a row of a scaled picture come one after another, each opaque one a cover of its own: side by
        // side, they make one cover, which hides what they hide together.
        if (merging == i + 1 && covers_.back().top() == step->cover.top() &&
            covers_.back().bottom() == step->cover.bottom() && covers_.back().left() == step->cover.right() + 1) {
            covers_.back().setLeft(step->cover.left());
            step->coveredBy = int(covers_.size()) - 1;
        } else {
            covers_.push_back(step->cover);
        }
        merging = i;
    }
}

void ScenePainter::trimCovered(Step& step) const {
    // Only a copy on whole pixels can be cut exactly; the covers are those of the pictures painted after it.
    if ((step.kind != Step::Kind::Copy && step.kind != Step::Kind::Placed) || step.to != QRectF(step.to.toRect()))
        return;
    const QRect before = step.to.toRect();
    QRect drawn = before;
    const auto covers = std::span(covers_).first(std::size_t(step.coveredBy));
    for (bool cut = true; cut && !drawn.isEmpty();) {
        cut = false;
        for (const QRect& cover : covers) {
            const bool across = cover.left() <= drawn.left() && cover.right() >= drawn.right();
            const bool down = cover.top() <= drawn.top() && cover.bottom() >= drawn.bottom();
            if (across && cover.top() <= drawn.top() && cover.bottom() >= drawn.top()) {
                drawn.setTop(cover.bottom() + 1);
            } else if (across && cover.bottom() >= drawn.bottom() && cover.top() <= drawn.bottom()) {
                drawn.setBottom(cover.top() - 1);
            } else if (down && cover.left() <= drawn.left() && cover.right() >= drawn.left()) {
                drawn.setLeft(cover.right() + 1);
            } else if (down && cover.right() >= drawn.right() && cover.left() <= drawn.right()) {
                drawn.setRight(cover.left() - 1);
            } else {
                continue;
            }
            cut = true;
            if (drawn.isEmpty()) break;
        }
    }
    if (drawn == before) return;
    if (drawn.isEmpty()) {
        step.kind = Step::Kind::None;
        return;
    }
    const QRectF from = step.kind == Step::Kind::Placed ? QRectF(step.picture->rect()) : step.from;
    step.from = QRectF(from.topLeft() + QPointF(drawn.topLeft() - before.topLeft()), QSizeF(drawn.size()));
    step.to = QRectF(drawn);
    step.kind = Step::Kind::Copy;
}

bool ScenePainter::hidden(const Step* step, const QRect& rows) const {
    const QRect painted = (step ? step->place : screen_).intersected(rows);
    if (painted.isEmpty()) return true;
    const auto over = covers_.begin() + (step ? step->coveredBy : std::ptrdiff_t(covers_.size()));
    return std::any_of(covers_.begin(), over, [&](const QRect& cover) { return cover.contains(painted); });
}

void ScenePainter::replay(QImage& picture, const QRect& band) const {
    QPainter painter(&picture);
    if (!band.isNull()) painter.setClipRect(band);
    const QRect rows = band.isNull() ? screen_ : band;
    if (!hidden(nullptr, rows)) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRectF(screen_), toQt(background_));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    int clips = 0;
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::Clip:
                painter.save();
                painter.setTransform(step.transform);
                painter.setClipRect(QRectF(0, 0, 1, 1), Qt::IntersectClip);
                ++clips;
                continue;
            case Step::Kind::Unclip:
                if (clips > 0) {
                    painter.restore();
                    --clips;
                }
                continue;
            case Step::Kind::Text:
                if (band.isNull() || textReach(step).intersects(QRectF(band))) drawText(painter, step);
                continue;
            default: break;
        }
        // A picture wholly outside the rows being painted costs Qt its whole set-up all the same.
        if (step.kind != Step::Kind::None && hidden(&step, rows)) continue;
        painter.setOpacity(step.opacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, step.smooth);
        painter.setTransform(step.transform);
        painter.setRenderHint(QPainter::Antialiasing, step.antialiased);
        switch (step.kind) {
            case Step::Kind::Copy: painter.drawImage(step.to.topLeft(), *step.picture, step.from); break;
            case Step::Kind::Placed: painter.drawImage(step.to.topLeft(), *step.picture); break;
            case Step::Kind::Stretch:
            case Step::Kind::Turned: painter.drawImage(step.to, *step.picture, step.from); break;
            default: break;
        }
    }
    for (; clips > 0; --clips) painter.restore();
}

const QImage* ScenePainter::image(const TexturePtr& texture, Color tint, int flips) {
    const TextureKey key{texture.get(), rgb(tint), flips};
    CachedImage& cached = images_[key];
    // The address alone could be a new texture where a freed one lay.
    if (cached.texture.lock() != texture || cached.revision != texture->revision() || cached.image.isNull()) {
        cached.texture = texture;
        cached.revision = texture->revision();
        cached.image = toImage(*texture, key.tint);
        if (flips) cached.image = cached.image.mirrored(flips & 1, flips & 2);
        forgetOtherTints(key);
    }
    cached.used = frame_;
    return &cached.image;
}

void ScenePainter::forgetOtherTints(const TextureKey& key) {
    // A picture that takes a new colour, as a season retints the grass or a tween fades one, seldom takes the old one
    // again; the old copy would otherwise stay its full size until the idle sweep.
    std::erase_if(images_, [&](const auto& entry) {
        const TextureKey& other = entry.first;
        return other.texture == key.texture && other.flips == key.flips && other.tint != key.tint &&
               entry.second.used < frame_ - 1;
    });
}

ScenePainter::ScaledImage& ScenePainter::scaledEntry(const TexturePtr& texture, const TextureKey& key,
                                                     const QRect& from, QSize to, bool& steady) {
    const ScaledKey scaledKey{key, from.x(), from.y(), from.width(), from.height(), to.width(), to.height()};
    auto [found, fresh] = scaled_.try_emplace(scaledKey);
    ScaledImage& cached = found->second;
    const bool stale = cached.texture.lock() != texture || cached.revision != texture->revision();
    steady = !fresh && !stale && cached.used >= frame_ - 1;
    if (stale) {
        cached.texture = texture;
        cached.revision = texture->revision();
        cached.image = QImage();
    }
    cached.used = frame_;
    return cached;
}

const QImage* ScenePainter::scaled(const TexturePtr& texture, const TextureKey& key, const QImage& picture,
                                   const QRect& from, const QRect& into, bool& steady) {
    ScaledImage& cached = scaledEntry(texture, key, from, into.size(), steady);
    // A size that changes every frame, as in a tween, is drawn scaled on the spot rather than copied each time.
    if (cached.image.isNull() && !cached.making && steady && worthKeeping(from.size(), into, screen_)) {
        cached.making = true;
        scalings_.push_back({&cached, &picture, from, into.size(),
                             texture->filter() == Filter::Smooth ? Qt::SmoothTransformation : Qt::FastTransformation});
    }
    return cached.image.isNull() && !cached.making ? nullptr : &cached.image;
}

void ScenePainter::makeScaled() {
    // A crowd taking new poses at once asks for many copies in one frame.
    pool_.run(int(scalings_.size()), [&](int index) {
        const Scaling& job = scalings_[std::size_t(index)];
        job.into->image = job.picture->copy(job.from).scaled(job.size, Qt::IgnoreAspectRatio, job.mode);
    });
    for (const Scaling& job : scalings_) job.into->making = false;
    scalings_.clear();
}

void ScenePainter::prepareImage(const DrawItem& item, bool joined) {
    if (!item.texture || item.tint.a <= 0 || item.transform.determinant() == 0) return;
    const Texture& texture = *item.texture;
    const Rect source = item.source.intersection({{0, 0}, {float(texture.width()), float(texture.height())}});
    if (source.empty()) return;
    const Vec2 size = source.size();
    const Affine& to = item.transform;
    Step& step = steps_.emplace_back();
    step.opacity = std::min(item.tint.a, 1.f);
    step.smooth = texture.filter() == Filter::Smooth;
    // Most sprites are upright, some mirrored, as characters facing right are: drawn into a rectangle of the picture
    // (from a mirrored copy, for those), they take Qt's quickest paths; and what is drawn at the same size frame
    // after frame is scaled once and then only copied.
    if (to.x.y == 0 && to.y.x == 0) {
        const int flips = (to.x.x < 0 ? 1 : 0) | (to.y.y < 0 ? 2 : 0);
        const TextureKey key{item.texture.get(), rgb(item.tint), flips};
        const QImage* picture = image(item.texture, item.tint, flips);
        const float left = flips & 1 ? float(texture.width()) - source.max.x : source.min.x;
        const float top = flips & 2 ? source.min.y : float(texture.height()) - source.max.y;
        const QRectF from(left, top, size.x, size.y);
        const QRectF into(std::min(to.origin.x, to.origin.x + to.x.x), std::min(to.origin.y, to.origin.y + to.y.y),
                          std::abs(to.x.x), std::abs(to.y.y));
        step.picture = picture;
        step.from = from;
        if (into.size() == from.size()) {
            step.kind = Step::Kind::Copy;
            step.to = into;
            return;
        }
        const QRect whole = from.toAlignedRect();
        // The pieces of a sliced picture put each edge on its nearest whole pixel, which the piece beside it shares: so
        // they meet on one pixel at any scale, with neither a gap nor an overlap, whether scaled on the spot or
        // copied. A picture on its own rounds only its size, so that gliding by whole and half pixels it keeps one
        // scaled copy.
        const QRect target =
            joined ? QRect(QPoint(qRound(into.left()), qRound(into.top())),
                           QPoint(qRound(into.right()) - 1, qRound(into.bottom()) - 1))
                   : QRect(qRound(into.x()), qRound(into.y()), qRound(into.width()), qRound(into.height()));
        if (joined && target.isEmpty()) return;
        step.to = joined ? QRectF(target) : into;
        step.kind = Step::Kind::Stretch;
        // Qt steps down a picture scaled without smoothing row by row from the first row it paints.
        if (!step.smooth && from.height() > 1) step.reach = step.to;
        if (whole == from.toRect() && !target.isEmpty()) {
            bool steady = false;
            if (const QImage* ready = scaled(item.texture, key, *picture, whole, target, steady)) {
                step.to = QRectF(target);
                step.kind = Step::Kind::Placed;
                step.picture = ready;
                step.reach = QRectF();
            } else if (step.smooth && running_ && magnified(whole.size(), target.size())) {
                // A strip of pieces side by side gliding by rounds its edges anew each frame, and it is joined only
                // while its neighbour is on screen, so its width comes out a pixel more or less from one frame to the
                // next: its pieces are made at the width it rounds up to, and cut to where it lies, so that one set
                // serves it wherever it goes.
                const QSize size(int(std::ceil(into.width() - 1e-3)), int(std::ceil(into.height() - 1e-3)));
                if (size != target.size()) scaledEntry(item.texture, key, whole, size, steady);
                if (steady) placeTiles(*picture, whole, target, size);
            }
        }
        return;
    }
    step.kind = Step::Kind::Turned;
    // Smoothed edges of two pieces side by side each let the backdrop show through half, a line along their seam;
    // unsmoothed, they meet on whole pixels.
    step.antialiased = !joined;
    step.picture = image(item.texture, item.tint);
    step.from = QRectF(source.min.x, float(texture.height()) - source.max.y, size.x, size.y);
    step.to = QRectF(0, 0, size.x, size.y);
    step.transform = QTransform::fromScale(1 / size.x, 1 / size.y) * toQt(to);
    step.reach = step.transform.mapRect(step.to);
}

void ScenePainter::drawArtWhole() {
    // Qt steps down pixel art scaled on the spot row by row from the first row it paints, so a band that began inside
    // it would sample other rows: drawn alone on a picture whose edges are the screen's where it meets them, it comes
    // out as the whole screen draws it, and its copy may be cut anywhere. A clip cuts it as a band would, so what lies
    // under one keeps its band whole as before.
    std::vector<Step*> art;
    int clips = 0;
    for (Step& step : steps_) {
        if (step.kind == Step::Kind::Clip) ++clips;
        if (step.kind == Step::Kind::Unclip && clips > 0) --clips;
        if (clips == 0 && step.kind == Step::Kind::Stretch && !step.smooth && !step.reach.isEmpty())
            art.push_back(&step);
    }
    artWhole_.clear();
    std::vector<QRect> places;
    for (const Step* step : art) {
        const QRect place = step->to.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(screen_);
        places.push_back(place);
        QImage& picture = artWhole_.emplace_back();
        if (place.isEmpty()) continue;
        picture = QImage(place.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    }
    pool_.run(int(art.size()), [&](int index) {
        QImage& picture = artWhole_[std::size_t(index)];
        if (picture.isNull()) return;
        const Step& step = *art[std::size_t(index)];
        QPainter painter(&picture);
        // Moved by whole pixels, so that Qt rounds and samples it as it would in place.
        painter.drawImage(step.to.translated(-places[std::size_t(index)].topLeft()), *step.picture, step.from);
    });
    for (std::size_t i = 0; i < art.size(); ++i) {
        Step& step = *art[i];
        if (!step.picture->hasAlphaChannel()) step.solid = coveredPixels(step.to);
        step.kind = artWhole_[i].isNull() ? Step::Kind::None : Step::Kind::Placed;
        step.picture = &artWhole_[i];
        step.to = QRectF(places[i]);
        step.from = QRectF();
        step.reach = QRectF();
    }
}

void ScenePainter::placeTiles(const QImage& picture, const QRect& from, const QRect& target, QSize size) {
    const Step stretch = steps_.back();
    steps_.pop_back();
    // On whole pixels, as a copy kept whole is placed: so the pieces serve a strip at every place it glides to.
    const QRect visible = screen_.translated(-target.topLeft()).intersected(QRect(QPoint(0, 0), target.size()));
    // The pieces just out of sight beside the screen are made a few a frame, so that the street scrolling brings them
    // in ready.
    constexpr int margin = ScaledTiles::side;
    tiles_.ahead(picture, from, size, visible.adjusted(-margin, 0, margin, 0), frame_);
    for (const ScaledTiles::Piece& piece : tiles_.pieces(picture, from, size, visible, frame_)) {
        const QRect shown = piece.place.intersected(QRect(QPoint(0, 0), target.size()));
        if (shown.isEmpty()) continue;
        Step& step = steps_.emplace_back(stretch);
        step.kind = Step::Kind::Copy;
        step.picture = piece.image;
        step.from = QRectF(shown.translated(-piece.place.topLeft()));
        step.to = QRectF(shown.translated(target.topLeft()));
        step.reach = QRectF();
        step.shape = piece.shape;
    }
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
        text += keepFullWidthWords(QString::fromStdString(run.text));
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

void ScenePainter::prepareText(const DrawItem& item) {
    const TextBlock& block = item.text;
    if (item.tint.a <= 0 || item.textBox.x <= 0 || item.textBox.y <= 0 || item.transform.determinant() == 0) return;
    LaidText& laid = layout(block);
    if (laid.lines.empty()) return;
    if (block.style.outline > 0)
        for (LaidLine& line : laid.lines)
            if (!line.outline) line.outline = outlineOf(line);
    Step& step = steps_.emplace_back(
        Step{.kind = Step::Kind::Text,
             .transform = QTransform::fromScale(1 / item.textBox.x, 1 / item.textBox.y) * toQt(item.transform),
             .opacity = std::min(item.tint.a, 1.f),
             .item = &item,
             .text = &laid});
    const auto draw = [&step](QPainter& painter, const QTransform& transform) {
        Step whole = step;
        whole.transform = transform;
        whole.opacity = 1;
        drawText(painter, whole);
    };
    if (const auto* picture = textPictures_.find(item, step.transform, textArea(item, laid), frame_, draw)) {
        step.kind = Step::Kind::Stretch;
        step.picture = &picture->image;
        step.from = picture->image.rect();
        step.to = picture->place;
        step.smooth = true;
        // Scaled on the spot, it comes out a shade apart where a band's edge cuts it.
        step.reach = step.transform.mapRect(step.to);
    }
}

QRectF ScenePainter::textArea(const DrawItem& item, const LaidText& laid) {
    const TextBlock& block = item.text;
    const float top = alignedOffset(block.vertical, item.textBox.y - laid.size.y);
    QRectF reach;
    for (const LaidLine& line : laid.lines)
        reach |= QRectF(alignedOffset(block.horizontal, item.textBox.x - line.width), top, line.width, laid.size.y);
    // Glyphs may reach past their advance, and the outline past the glyphs.
    const qreal margin = block.style.size * 0.5 + block.style.outline + 2;
    return reach.adjusted(-margin, -margin, margin, margin);
}

QRectF ScenePainter::textReach(const Step& step) {
    return step.transform.mapRect(textArea(*step.item, *step.text));
}

void ScenePainter::drawText(QPainter& painter, const Step& step) {
    const TextBlock& block = step.item->text;
    const LaidText& laid = *step.text;
    painter.setOpacity(step.opacity);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Qt keeps the glyphs it has drawn, and the lazily made parts of a path, in the font and the path themselves,
    // shared by every band: one band at a time draws text.
    const std::lock_guard lock(textLock());
    const float top = alignedOffset(block.vertical, step.item->textBox.y - laid.size.y);
    for (const LaidLine& line : laid.lines) {
        const float left = alignedOffset(block.horizontal, step.item->textBox.x - line.width);
        painter.setTransform(QTransform::fromTranslate(left, top) * step.transform);
        if (block.style.outline > 0) {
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
    const bool sweepIdle = frame_ % keepLargeFrames == 0;
    std::erase_if(scaled_, [&](const auto& entry) {
        return entry.second.texture.expired() || (sweepIdle && idle(entry.second.image, frame_ - entry.second.used));
    });
    std::erase_if(images_, [&](const auto& entry) {
        return entry.second.texture.expired() || (sweepIdle && idle(entry.second.image, frame_ - entry.second.used));
    });
    tiles_.forget(frame_, tileBytes(screen_));
    if (sweepIdle) {
        std::erase_if(texts_, [&](const auto& entry) { return frame_ - entry.second.used > keepFrames; });
        textPictures_.forget(frame_, keepFrames);
    }
}

}  // namespace engine
