#include <fmt/format.h>

#include <QPainterPath>
#include <cmath>
#include <string>

#include "content/builder/ink.h"
#include "content/builder/modules.h"
#include "content/builder/pictures.h"
#include "content/builder/sheet.h"

/// The pictures that ship with the app for the stand-alone party: the start countdown's numbers and its closing
/// picture.
namespace content {
namespace {

using namespace content::ink;

constexpr int kSize = 320;

/// A number on a sun-yellow medal with a glossy shine, read at a glance from across the stage.
QImage countNumber(int n) {
    Sheet s(kSize, kSize, 8);
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    s.disc(centre, 140, rgb(kSun));
    s.disc(centre, 112, shade(kSun, 0.35f), false);
    s.noInk();
    s.p.setBrush(rgb(ink::kWhite, 110));
    s.p.drawEllipse(QRectF(90, 52, 140, 60));
    s.words(centre + QPointF(0, 6), n >= 10 ? 150 : 190, std::to_string(n), kPink, 16);
    return s.done();
}

/// The last picture of the countdown: "Go!" on a pink burst.
QImage countGo() {
    Sheet s(kSize, kSize, 8);
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    QPainterPath burst;
    constexpr int kPoints = 12;
    for (int i = 0; i < 2 * kPoints; ++i) {
        const double a = M_PI * double(i) / kPoints - M_PI / 2, r = i % 2 ? 118 : 150;
        const QPointF at = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        i == 0 ? burst.moveTo(at) : burst.lineTo(at);
    }
    burst.closeSubpath();
    s.path(burst, rgb(kPink));
    s.disc(centre, 96, shade(kPink, 0.3f), false);
    s.words(centre + QPointF(0, 4), 130, "Go!", kCream, 16);
    return s.done();
}

}  // namespace

void planParty(Plan& plan) {
    const auto ship = [&plan](const std::string& name, std::function<QImage()> draw) {
        plan.file("app/party/" + name + ".png", {},
                  [draw = std::move(draw)] { return pngOf(draw(), {0.5f, 0.5f}, 1, engine::Filter::Smooth); });
    };
    ship("countdown_0", countGo);
    for (int n = 1; n <= 10; ++n) ship(fmt::format("countdown_{}", n), [n] { return countNumber(n); });
}

}  // namespace content
