#pragma once

#include <QColor>

/// The app's colours for art drawn in code, and the two ways the art mixes them.
namespace content::ink {

inline constexpr QRgb kInk = 0x5b3a52, kCream = 0xfff9ec, kPink = 0xff8fb1, kSun = 0xffd45e, kMint = 0x7fdcb4,
                      kSky = 0x7cc8f5, kLilac = 0xb9a2f2, kPeach = 0xffb184, kWhite = 0xffffff;

inline QColor rgb(QRgb value, int alpha = 255) {
    QColor color = QColor::fromRgb(value);
    color.setAlpha(alpha);
    return color;
}

/// Mixes the colour towards white (positive) or towards the ink (negative).
inline QColor shade(QRgb value, float amount) {
    const QColor from = QColor::fromRgb(value), to = QColor::fromRgb(amount >= 0 ? kWhite : kInk);
    const float t = amount < 0 ? -amount : amount;
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

}  // namespace content::ink
