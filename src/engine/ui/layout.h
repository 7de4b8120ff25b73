#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

/// Places its active children that have a rectangle, each at its own size, in a row, a column or a grid, in sibling
/// order. The layout pass runs it before the children are placed, so their own anchors and positions are overwritten.
class LayoutGroup : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind = Kind::Column) : kind(kind) {}

    Kind kind;
    Edges padding;
    /// Between neighbours: x in a row or grid, y in a column or grid.
    Vec2 spacing{0, 0};
    /// Where the run of children sits in the rectangle: (0, 1) top left, (0.5, 0.5) centre.
    Vec2 alignment{0, 1};
    /// Grid cells; each child is made this size.
    Vec2 cellSize{100, 100};
    /// Grid columns; 0 fits as many as the width allows.
    int columns = 0;
    /// Grows or shrinks its own rectangle along the run (the height for columns and grids) to hold the children.
    bool fitContent = false;

    /// The size the children need, padding included, for a rectangle of this width.
    Vec2 contentSize(float width) const;

    /// For the layout pass: resizes its own rectangle when it fits its content, given the parent's size.
    void fit(Vec2 parentSize);
    /// For the layout pass: places the children inside `rect`, the group's rectangle around its pivot.
    void arrange(const Rect& rect);

private:
    int gridColumns(float width) const;
};

/// Keeps its rectangle at one shape.
class AspectRatioFitter : public Component {
public:
    enum class Mode {
        /// The height follows the width.
        WidthControlsHeight,
        /// The width follows the height.
        HeightControlsWidth,
        /// As large as fits inside the parent.
        FitInParent,
        /// As small as covers the parent.
        EnvelopeParent,
    };

    Mode mode = Mode::WidthControlsHeight;
    /// Width over height.
    float aspectRatio = 1;

    /// For the layout pass: reshapes the rectangle inside a parent of this size.
    void fit(Vec2 parentSize);
};

}  // namespace engine
