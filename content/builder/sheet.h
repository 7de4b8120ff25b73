#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <string>

namespace content::ink {

/// A transparent picture with an antialiased painter in the picture's pixels, and the strokes that the art drawn in
/// code shares: shapes filled and rimmed in ink, lines, and upright emoji. Its y runs down, or up from the bottom edge
/// when `yUp`, as the street's pieces are placed.
class Sheet {
public:
    Sheet(int width, int height, float outline, bool yUp = false);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    float w() const { return float(image.width()); }
    float h() const { return float(image.height()); }

    /// The pen in ink, of the sheet's outline width unless another is given.
    void ink(float width = 0);
    void noInk() { p.setPen(Qt::NoPen); }
    void box(QRectF r, float radius, const QBrush& brush, bool outline = true);
    void disc(QPointF c, float r, const QBrush& brush, bool outline = true);
    void oval(QPointF c, float rx, float ry, const QBrush& brush, bool outline = true);
    void path(const QPainterPath& shape, const QBrush& brush, bool outline = true);
    void line(QPointF a, QPointF b, float width = 0);
    /// Fat lettering with an ink rim, centred on the point.
    void words(QPointF c, float size, const std::string& text, QRgb fill, float rim = 10);
    /// An emoji (or any text in the emoji face) centred on the point, upright whichever way y runs.
    void emoji(QPointF c, float size, const std::string& text);
    /// Ends the painting and hands over the picture, no longer premultiplied.
    QImage done();

    QImage image;
    QPainter p;

protected:
    /// Draws with y running down around the point, whichever way the sheet's y runs; `draw` may change the painter.
    template <class Draw>
    void upright(QPointF c, Draw draw) {
        p.save();
        p.translate(c);
        if (yUp_) p.scale(1, -1);
        draw();
        p.restore();
    }

private:
    float outline_;
    bool yUp_;
};

}  // namespace content::ink
