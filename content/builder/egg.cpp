#include "content/builder/egg.h"

#include <cmath>

#include "content/builder/pictures.h"
#include "content/builder/tone_image.h"

namespace content {

QImage drawEgg() {
    constexpr int kSide = ToneImage::kSide;
    ToneImage img;
    // taller above its waist than below, like a real egg, resting on the bottom row
    Mask shell(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (float(x) + 0.5f - 22) / 12.2f, dy = (float(y) + 0.5f - 30.5f) / (y < 30 ? 16.5f : 13.5f);
            shell.set(x, y, dx * dx + dy * dy <= 1);
        }
    }
    img.paint(shell, {.fill = kMain, .shine = true});

    // a zigzag band round the middle, and pastel spots above and below it
    std::vector<std::array<float, 2>> band;
    for (int x = 6; x <= 38; x += 4) band.push_back({float(x), x % 8 == 6 ? 26.5f : 29.5f});
    for (int x = 38; x >= 6; x -= 4) band.push_back({float(x), x % 8 == 6 ? 30.5f : 33.5f});
    Mask inside(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            inside.set(
                x, y,
                shell.at(x, y) && shell.at(x - 1, y) && shell.at(x + 1, y) && shell.at(x, y - 1) && shell.at(x, y + 1));
    }
    img.fill(polygon(kSide, kSide, band) & inside, kTrim);
    img.fill(ellipse(kSide, kSide, 26, 21, 2.6f, 2.4f) & inside, kAccent);
    img.fill(ellipse(kSide, kSide, 20.5f, 17.5f, 1.6f, 1.5f) & inside, kDeep);
    img.fill(ellipse(kSide, kSide, 16, 37.5f, 2.3f, 2.1f) & inside, kDeep);
    img.fill(ellipse(kSide, kSide, 26.5f, 39, 2.6f, 2.1f) & inside, kAccent);
    // a glint on the upper left
    img.fill(ellipse(kSide, kSide, 15.5f, 22, 1.2f, 2.8f, 20) & inside, kWhite);
    img.set(17, 17, kWhite);

    static constexpr std::array<QRgb, 8> kColours{0xfffffdf5, 0xfffff1d6, 0xfff2d7a6, 0xffffd45e,
                                                  0xffff8fb1, 0xff7fdcb4, 0xffffffff, 0xff5b3a52};
    return toColours(img, kColours);
}

}  // namespace content
