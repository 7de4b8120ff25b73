#include "platform/desktop/shown_frame.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Smooth scaling and antialiased edges reach a pixel or so past an item's square.
constexpr float bleed = 2;
// Each box is painted on its own, with every item of the list, so a few boxes are cheap and many cost more than the
// pixels between them; two boxes go together where one would cover little more than both.
constexpr std::size_t mostBoxes = 4;
constexpr double joinedWaste = 1.3;

std::uint64_t revision(const DrawItem& item) {
    return item.texture ? item.texture->revision() : 0;
}

std::int64_t area(const QRect& box) {
    return std::int64_t(box.width()) * box.height();
}

bool sameKinds(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    return std::ranges::equal(a, b, [](const DrawItem& x, const DrawItem& y) { return x.kind == y.kind; });
}

// What the item can touch, in the list's pixels; null when that is beyond telling.
std::optional<QRect> reach(const DrawItem& item, const Painter& measure) {
    Rect square{{0, 0}, {1, 1}};
    if (item.kind == DrawItem::Kind::PopClip) return QRect();
    if (item.kind == DrawItem::Kind::Text && item.textBox.x > 0 && item.textBox.y > 0) {
        // Lines wider or taller than the box overflow it on the side its alignment leaves open, or on both; the
        // outline and the glyphs' own overhang reach further still.
        const Vec2 box = item.textBox, size = measure.measure(item.text);
        const float pad = item.text.style.outline + item.text.style.size / 4;
        const Vec2 low{std::min(0.f, box.x - size.x) - pad, std::min(0.f, box.y - size.y) - pad};
        const Vec2 high{std::max(box.x, size.x) + pad, std::max(box.y, size.y) + pad};
        square = {low / box, high / box};
    }
    const Rect bounds = item.transform.bounds(square);
    if (!std::isfinite(bounds.min.x + bounds.min.y + bounds.max.x + bounds.max.y)) return std::nullopt;
    const auto pixel = [](float at) { return int(std::clamp(at, -1e6f, 1e6f)); };
    return QRect(QPoint(pixel(std::floor(bounds.min.x - bleed)), pixel(std::floor(bounds.min.y - bleed))),
                 QPoint(pixel(std::ceil(bounds.max.x + bleed)), pixel(std::ceil(bounds.max.y + bleed))));
}

void gather(std::vector<QRect>& boxes, QRect box) {
    if (box.isEmpty()) return;
    for (auto at = boxes.begin(); at != boxes.end();) {
        const QRect joined = at->united(box);
        if (double(area(joined)) > joinedWaste * double(area(*at) + area(box))) {
            ++at;
            continue;
        }
        // The grown box may now join one already passed.
        box = joined;
        boxes.erase(at);
        at = boxes.begin();
    }
    boxes.push_back(box);
}

}  // namespace

std::vector<QRect> ShownFrame::take(const DrawList& frame, const Painter& measure) {
    const QRect whole(0, 0, frame.width, frame.height);
    std::vector<QRect> boxes;
    // A clip that comes or goes changes what every later item shows, wherever it lies.
    bool all = frame.width != list_.width || frame.height != list_.height || frame.background != list_.background ||
               !sameKinds(frame.items, list_.items);
    for (std::size_t i = 0; i < frame.items.size() && !all; ++i) {
        const DrawItem &now = frame.items[i], &before = list_.items[i];
        if (now == before && revision(now) == revisions_[i]) continue;
        const auto from = reach(before, measure), to = reach(now, measure);
        all = !from || !to;
        if (all) break;
        gather(boxes, from->intersected(whole));
        gather(boxes, to->intersected(whole));
    }
    if (all) boxes = {whole};
    if (boxes.size() > mostBoxes) {
        QRect bounding;
        for (const QRect& box : boxes) bounding |= box;
        boxes = {bounding};
    }
    if (!boxes.empty()) {
        list_ = frame;
        revisions_.resize(frame.items.size());
        std::ranges::transform(frame.items, revisions_.begin(), revision);
    }
    return boxes;
}

}  // namespace engine
