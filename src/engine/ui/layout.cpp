/*
 * Turns children's sizes into rows, columns and grids, and holds a rectangle to a fixed ratio.
 * Both fit methods write only their own node's rectangle, so they have to run before that node is
 * placed; arrange then takes the placed rectangle and writes the children's anchors, sizes and
 * positions before those are placed in turn. Measuring and arranging share contentSize and
 * gridColumns, so they agree on the column count as long as both get the same width.
 */
#include "engine/ui/layout.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// The children a group places, in order; fixed room so that the pass allocates nothing.
template <class Step>
void forPlaced(const Node& node, Step&& step) {
    // Inactive children and those without a rectangle take neither a cell nor a gap, in measuring
    // and in placing alike.
    for (Node& child : node.children())
        if (child.activeSelf())
            if (RectTransform* rect = child.get<RectTransform>()) step(*rect);
}

// The part of the size that the anchors give; the full size is this plus sizeDelta. Anchors 0 and
// 1 in a parent 300 wide span 300, so a sizeDelta of -20 makes 280.
Vec2 spanIn(const RectTransform& rect, Vec2 parentSize) {
    return (rect.anchorMax - rect.anchorMin) * parentSize;
}

}  // namespace

int LayoutGroup::gridColumns(float width) const {
    if (columns > 0) return columns;
    const float inner = width - padding.left - padding.right;
    // n columns need n cells but only n - 1 gaps, so one gap is added before dividing: 320 inside,
    // cells of 100 and gaps of 10 give 330 / 110 = 3. The result is at least 1 because callers
    // divide by it.
    return std::max(1, int(std::floor((inner + spacing.x) / std::max(cellSize.x + spacing.x, 1e-3f))));
}

Vec2 LayoutGroup::contentSize(float width) const {
    Vec2 size{0, 0};
    int count = 0;
    forPlaced(node(), [&](const RectTransform& child) {
        const Vec2 own = kind == Kind::Grid ? cellSize : child.sizeDelta;
        if (kind == Kind::Row) {
            size.x += own.x;
            size.y = std::max(size.y, own.y);
        } else if (kind == Kind::Column) {
            size.x = std::max(size.x, own.x);
            size.y += own.y;
        }
        ++count;
    });
    if (kind == Kind::Grid) {
        // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        const int across = gridColumns(width), rows = (count + across - 1) / across;
        size = {float(std::min(count, across)) * cellSize.x, float(rows) * cellSize.y};
        // An empty grid would otherwise count -1 gaps each way.
        if (count > 0) size += Vec2(float(std::min(count, across) - 1), float(rows - 1)) * spacing;
    } else if (count > 1) {
        size += (kind == Kind::Row ? Vec2(spacing.x, 0) : Vec2(0, spacing.y)) * float(count - 1);
    }
    return size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::fit(Vec2 parentSize) {
    if (!fitContent) return;
    RectTransform* own = node().get<RectTransform>();
    if (!own) return;
    const Vec2 span = spanIn(*own, parentSize);
    // The current full width, which a grid needs to count its columns; rows and columns ignore it.
    const Vec2 needed = contentSize(span.x + own->sizeDelta.x);
    if (kind == Kind::Row) {
        // Stored relative to the span: 250 needed over a span of 200 leaves a sizeDelta of 50.
        own->sizeDelta.x = needed.x - span.x;
    } else {
        own->sizeDelta.y = needed.y - span.y;
    }
}

void LayoutGroup::arrange(const Rect& rect) {
    const Vec2 inner = rect.size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    // contentSize includes the padding, which comes off again so that only the run itself is
    // aligned in the inner space.
    const Vec2 content = contentSize(rect.size().x) - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    // The top left corner of the run, measured from the rectangle's top left, y down.
    const Vec2 start{padding.left + (inner.x - content.x) * alignment.x,
                     padding.top + (inner.y - content.y) * (1 - alignment.y)};
    const int across = kind == Kind::Grid ? gridColumns(rect.size().x) : 0;
    Vec2 cursor = start;
    int index = 0;
    forPlaced(node(), [&](RectTransform& child) {
        Vec2 size = kind == Kind::Grid ? cellSize : child.sizeDelta;
        Vec2 at = cursor;
        if (kind == Kind::Grid) {
            // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1, both counted
            // from 0.
            at = start + Vec2(float(index % across), float(index / across)) * (cellSize + spacing);
        } else if (kind == Kind::Row) {
            // A smaller child is aligned within the tallest: 40 high in a run 100 high at
            // alignment.y 0.5 moves down by 30.
            at.y += (content.y - size.y) * (1 - alignment.y);
            cursor.x += size.x + spacing.x;
        } else {
            at.x += (content.x - size.x) * alignment.x;
            cursor.y += size.y + spacing.y;
        }
        // Pinned to the parent's top left corner, so the position below is the distance from
        // there, with y negated because it runs up.
        child.anchorMin = child.anchorMax = {0, 1};
        child.sizeDelta = size;
        // pivot.y counts from the bottom: a child 40 high with pivot.y 0.25 has its pivot 30 below
        // its top edge.
        const Vec2 pivotAt = at + Vec2(child.pivot.x * size.x, (1 - child.pivot.y) * size.y);
        const Vec3 position = child.node().localPosition();
        child.node().setLocalPosition({pivotAt.x, -pivotAt.y, position.z});
        ++index;
    });
}

void AspectRatioFitter::fit(Vec2 parentSize) {
    RectTransform* own = node().get<RectTransform>();
    // A ratio of zero or less leaves the rectangle alone, which also keeps the divisions below
    // defined.
    if (!own || aspectRatio <= 0) return;
    const Vec2 span = spanIn(*own, parentSize);
    const Vec2 size = span + own->sizeDelta;
    switch (mode) {
        case Mode::WidthControlsHeight: own->sizeDelta.y = size.x / aspectRatio - span.y; return;
        case Mode::HeightControlsWidth: own->sizeDelta.x = size.y * aspectRatio - span.x; return;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            const bool wider = parentSize.x / std::max(parentSize.y, 1e-3f) > aspectRatio;
            // Fitting inside a wider parent and covering a narrower one both take the parent's
            // height. For ratio 1 in a parent of 200 by 100, FitInParent gives 100 by 100 and
            // EnvelopeParent 200 by 200.
            const bool byHeight = (mode == Mode::FitInParent) == wider;
            const Vec2 fitted = byHeight ? Vec2(parentSize.y * aspectRatio, parentSize.y)
                                         : Vec2(parentSize.x, parentSize.x / aspectRatio);
            own->anchorMin = own->anchorMax = {0.5f, 0.5f};
            own->sizeDelta = fitted;
            const Vec3 position = own->node().localPosition();
            own->node().setLocalPosition({0, 0, position.z});
            return;
        }
    }
}

}  // namespace engine
