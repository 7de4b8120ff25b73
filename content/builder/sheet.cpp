/*
 * Draws boxes, ellipses, paths, lines, lettering and emoji into one transparent image through a
 * single painter. The constructor opens the painter on the image and flips its axes for a y-up
 * sheet. The drawing methods then set whatever pen and brush they need, so none depends on the
 * colours the last one left. `done` must come last, as it ends the painter.
 */
#include "content/builder/sheet.h"

#include <QFont>

#include "content/builder/ink.h"

namespace content::ink {

Sheet::Sheet(int width, int height, float outline, bool yUp)
    : image(width, height, QImage::Format_ARGB32_Premultiplied), outline_(outline), yUp_(yUp) {
    image.fill(Qt::transparent);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The flip sends y to height - y: on a sheet 100 high, y 0 lands on the bottom edge and y 30
    // on row 70.
    if (yUp) {
        p.translate(0, image.height());
        p.scale(1, -1);
    }
}

void Sheet::ink(float width) {
    QPen pen(rgb(kInk), width > 0 ? width : outline_);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
}

void Sheet::box(QRectF r, float radius, const QBrush& brush, bool outline) {
    outline ? ink() : noInk();
    p.setBrush(brush);
    p.drawRoundedRect(r, radius, radius);
}

void Sheet::disc(QPointF c, float r, const QBrush& brush, bool outline) {
    oval(c, r, r, brush, outline);
}

void Sheet::oval(QPointF c, float rx, float ry, const QBrush& brush, bool outline) {
    outline ? ink() : noInk();
    p.setBrush(brush);
    p.drawEllipse(c, rx, ry);
}

void Sheet::path(const QPainterPath& shape, const QBrush& brush, bool outline) {
    outline ? ink() : noInk();
    p.setBrush(brush);
    p.drawPath(shape);
}

void Sheet::line(QPointF a, QPointF b, float width) {
    ink(width);
    p.drawLine(a, b);
}

void Sheet::words(QPointF c, float size, const std::string& text, QRgb fill, float rim) {
    QFont font("M PLUS 2");
    font.setPixelSize(int(size));
    font.setWeight(QFont::Black);
    QPainterPath shape;
    shape.addText(0, 0, font, QString::fromStdString(text));
    const QRectF bounds = shape.boundingRect();
    // The path was laid out from its baseline at the origin; centring by its bounds centres the
    // letters as drawn.
    shape.translate(c.x() - bounds.center().x(), c.y() - bounds.center().y());
    QPen pen(rgb(kInk), rim);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // The fill goes on second and covers the inner half of the rim, so a rim of 10 shows 5 outside
    // the letters.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(fill));
    p.drawPath(shape);
}

void Sheet::emoji(QPointF c, float size, const std::string& text) {
    upright(c, [&] {
        QFont font("Noto Color Emoji");
        font.setPixelSize(int(size));
        p.setFont(font);
        p.setPen(rgb(kInk));
        // `upright` has moved the origin to the point, so a box reaching one size each way from
        // zero is centred on it.
        p.drawText(QRectF(-size, -size, 2 * size, 2 * size), Qt::AlignCenter, QString::fromStdString(text));
    });
}

QImage Sheet::done() {
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace content::ink
