#include "frame/view/theme/mascot_art.h"

#include <array>
#include <cstdint>
#include <mutex>

#include "frame/view/theme/palette.h"

namespace Rux2App::theme::mascot_art {
namespace {

using engine::Color;

enum Ink : std::uint8_t { None, Outline, Body, Shade, Belly, Cheek, Eye, Shine, Star, Feet, InnerEar };

Color colorOf(Ink ink) {
    switch (ink) {
        case None: return Color::clear();
        case Outline: return palette::ink;
        case Body: return Color::hex(0xffbfd2);
        case Shade: return Color::hex(0xff98b8);
        case Belly: return Color::hex(0xfff3e4);
        case Cheek: return Color::hex(0xff6f98);
        case Eye: return palette::ink;
        case Shine: return palette::white;
        case Star: return palette::sun;
        case Feet: return Color::hex(0xf07fa3);
        case InnerEar: return Color::hex(0xff98b8);
    }
    return Color::clear();
}

/// What changes between the pages of a pose.
struct Stance {
    /// How far the whole puff is off the ground, and how far the body alone bobs above its feet.
    int lift = 0, bob = 0;
    int leftFoot = 0, rightFoot = 0;
    /// Squashed wide and low, as before a jump.
    bool squash = false;
    bool blink = false;
    /// The right arm up, and further out while waving.
    bool armUp = false, wave = false;
};

/// A grid of inks, drawn shape by shape with hard pixel edges and outlined at the end.
class Grid {
public:
    void set(int x, int y, Ink ink) {
        if (x >= 0 && x < width && y >= 0 && y < height) cells_[std::size_t(y * width + x)] = ink;
    }
    Ink at(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? cells_[std::size_t(y * width + x)] : None;
    }
    /// Fills the pixels whose middles lie inside the ellipse.
    void ellipse(float cx, float cy, float rx, float ry, Ink ink) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
                if (dx * dx + dy * dy <= 1) set(x, y, ink);
            }
    }
    void box(int x0, int y0, int x1, int y1, Ink ink) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) set(x, y, ink);
    }
    /// Rims every shape with one pixel of ink, corners too.
    void outline() {
        Grid rimmed = *this;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (at(x, y) != None) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (at(x + dx, y + dy) != None && at(x + dx, y + dy) != Outline) rimmed.set(x, y, Outline);
            }
        *this = rimmed;
    }
    engine::SpritePtr sprite() const {
        auto texture = std::make_shared<engine::Texture>(width, height, engine::Filter::Point);
        auto pixels = texture->edit();
        for (std::size_t i = 0; i < cells_.size(); ++i) pixels[i] = colorOf(cells_[i]).bytes();
        // Standing on its feet: the object's position is where the puff touches the ground.
        return engine::Sprite::of(std::move(texture), {0.5f, 0});
    }

private:
    std::array<Ink, std::size_t(width* height)> cells_{};
};

/// The puff is symmetric about x = 16; y counts up from the ground.
engine::SpritePtr draw(const Stance& s) {
    Grid grid;
    const float g = float(ground + 1 + s.lift);
    const float b = g + float(s.bob) + (s.squash ? -1.f : 0.f);
    grid.ellipse(11, g + 1.5f + float(s.leftFoot), 3.4f, 2.2f, Feet);
    grid.ellipse(21, g + 1.5f + float(s.rightFoot), 3.4f, 2.2f, Feet);

    const float rx = s.squash ? 13.f : 12.f, ry = s.squash ? 9.5f : 10.5f, cy = b + 12;
    // Ears and arms first, so that the body's rim hides where they join it.
    grid.ellipse(8, cy + ry - 1.5f, 3.6f, 4.2f, Body);
    grid.ellipse(24, cy + ry - 1.5f, 3.6f, 4.2f, Body);
    grid.ellipse(8, cy + ry - 0.5f, 1.6f, 2.2f, InnerEar);
    grid.ellipse(24, cy + ry - 0.5f, 1.6f, 2.2f, InnerEar);
    grid.ellipse(16 - rx, cy - 3, 2.f, 2.4f, Body);
    if (s.armUp) {
        grid.ellipse(16 + rx + (s.wave ? 1.f : 0.f), cy + (s.wave ? 5.f : 4.f), 2.f, 2.6f, Body);
    } else {
        grid.ellipse(16 + rx, cy - 3, 2.f, 2.4f, Body);
    }
    grid.ellipse(16, cy, rx, ry, Shade);
    grid.ellipse(16, cy + 1.2f, rx - 0.6f, ry - 0.9f, Body);
    grid.ellipse(16, cy - 4, 6.5f, 4.2f, Belly);

    // A sprout with a star on top.
    const int top = int(cy + ry);
    grid.box(15, top, 15, top + 2, Outline);
    static const char* const star[] = {".S...S.", ".SS.SS.", "..SSS..", ".SSSSS.", "SSSSSSS", "..SSS..", "...S..."};
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            if (star[row][column] == 'S') grid.set(12 + column, top + 3 + row, Star);
    grid.set(14, top + 7, Shine);

    const int eyes = int(cy) + 1;
    if (s.blink) {
        grid.box(11, eyes + 1, 12, eyes + 1, Eye);
        grid.box(19, eyes + 1, 20, eyes + 1, Eye);
    } else {
        grid.box(11, eyes, 12, eyes + 2, Eye);
        grid.box(19, eyes, 20, eyes + 2, Eye);
        grid.set(11, eyes + 2, Shine);
        grid.set(19, eyes + 2, Shine);
    }
    grid.box(8, eyes - 2, 9, eyes - 2, Cheek);
    grid.box(22, eyes - 2, 23, eyes - 2, Cheek);
    grid.set(14, eyes - 2, Eye);
    grid.box(15, eyes - 3, 16, eyes - 3, Eye);
    grid.set(17, eyes - 2, Eye);
    grid.outline();
    return grid.sprite();
}

std::array<std::vector<FlipFrame>, 4> drawAll() {
    const auto open = draw({}), shut = draw({.blink = true});
    std::vector<FlipFrame> idle{{open, 2.6f}, {shut, 0.14f}, {open, 1.9f}, {shut, 0.12f}, {open, 0.25f}, {shut, 0.12f}};

    std::vector<FlipFrame> walk{{draw({.bob = 1, .leftFoot = 1}), 0.16f},
                                {open, 0.16f},
                                {draw({.bob = 1, .rightFoot = 1}), 0.16f},
                                {open, 0.16f}};

    std::vector<FlipFrame> jump{{draw({.squash = true}), 0.14f},
                                {draw({.lift = 4}), 0.07f},
                                {draw({.lift = 8, .armUp = true}), 0.07f},
                                {draw({.lift = 10, .blink = true, .armUp = true, .wave = true}), 0.18f},
                                {draw({.lift = 8, .armUp = true}), 0.07f},
                                {draw({.lift = 4}), 0.07f},
                                {draw({.squash = true}), 0.1f},
                                {open, 0.6f}};

    const auto up = draw({.armUp = true}), out = draw({.armUp = true, .wave = true});
    std::vector<FlipFrame> guide{
        {up, 0.35f}, {out, 0.35f}, {up, 0.35f}, {out, 0.35f}, {draw({.blink = true, .armUp = true}), 0.14f}};
    return {std::move(idle), std::move(walk), std::move(jump), std::move(guide)};
}

}  // namespace

const std::vector<FlipFrame>& frames(Pose pose) {
    static std::once_flag once;
    static std::array<std::vector<FlipFrame>, 4> all;
    std::call_once(once, [] { all = drawAll(); });
    return all[std::size_t(pose)];
}

}  // namespace Rux2App::theme::mascot_art
