/*
 * Turns ten string glyphs into point-filtered sprites once per process and hands out the same
 * array on each call. The first call to digits() runs draw() for 0 to 9; later calls only return
 * the filled array.
 */
#include "frame/view/theme/digit_art.h"

#include <mutex>

#include "frame/view/theme/palette.h"

namespace Rux2App::theme::digit_art {
namespace {

// Five by seven, top row first.
constexpr const char* glyphs[10][7] = {
    {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."},
    {"..##.", ".###.", "..##.", "..##.", "..##.", "..##.", ".####"},
    {".###.", "##.##", "...##", "..##.", ".##..", "##...", "#####"},
    {".###.", "##.##", "...##", "..##.", "...##", "##.##", ".###."},
    {"...##", "..###", ".#.##", "##.##", "#####", "...##", "...##"},
    {"#####", "##...", "####.", "...##", "...##", "##.##", ".###."},
    {".###.", "##...", "####.", "##.##", "##.##", "##.##", ".###."},
    {"#####", "...##", "..##.", "..##.", ".##..", ".##..", ".##.."},
    {".###.", "##.##", "##.##", ".###.", "##.##", "##.##", ".###."},
    {".###.", "##.##", "##.##", ".####", "...##", "...##", ".###."},
};

engine::SpritePtr draw(int digit) {
    // One pixel of rim all round, and a darker lower half for depth.
    constexpr int width = 7, height = 9;
    auto texture = std::make_shared<engine::Texture>(width, height, engine::Filter::Point);
    const auto lit = [digit](int x, int y) {
        // Texture rows count upwards while glyph rows count downwards, so y 7 is glyph row 0 and y
        // 1 is row 6. Coordinates outside the glyph give false, which lets the rim search below
        // step past the texture's edge.
        const int row = 7 - y, column = x - 1;
        return row >= 0 && row < 7 && column >= 0 && column < 5 && glyphs[digit][row][column] == '#';
    };
    auto pixels = texture->edit();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            engine::Color color = engine::Color::clear();
            if (lit(x, y)) {
                color = y <= 3 ? palette::darker(palette::sun, 0.12f) : palette::sun;
            } else {
                // An unlit pixel becomes rim when one of its eight neighbours is lit. For digit 1,
                // (2, 7) touches lit (3, 7) and turns ink, while (0, 8) stays clear.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (lit(x + dx, y + dy)) color = palette::ink;
            }
            pixels[std::size_t(y * width + x)] = color.bytes();
        }
    return engine::Sprite::of(std::move(texture));
}

}  // namespace

const std::array<engine::SpritePtr, 10>& digits() {
    static std::once_flag once;
    static std::array<engine::SpritePtr, 10> all;
    // Threads that arrive during the first call wait here until all ten sprites exist.
    std::call_once(once, [] {
        for (int digit = 0; digit < 10; ++digit) all[std::size_t(digit)] = draw(digit);
    });
    return all;
}

}  // namespace Rux2App::theme::digit_art
