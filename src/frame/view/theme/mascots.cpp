/*
 * Turns three letter grids into sprites, one texture pixel for each letter. The grids are
 * compile-time constants that carry four colours of their own; draw() walks a grid, colourOf()
 * resolves each letter against it, and sprite() keeps the results. All three mascots are drawn on
 * the first call to sprite(), whichever is asked for, and later calls only pick one.
 */
#include "frame/view/theme/mascots.h"

#include <array>
#include <string_view>

#include "engine/draw/texture.h"
#include "frame/view/theme/palette.h"

namespace Rux2App::theme::mascots {
namespace {

using engine::Color;

/// One letter a pixel, top row first. '.' is clear, 'k' the ink outline, 'h' a gleam in the eye, 'c' a cheek, 'g' a
/// leaf; 'w' and 'W' are the mascot's body and its shade, 'p' and 'P' its clothes.
struct Grid {
    // The views point at string literals, which live as long as the program. The array fixes the
    // height at 24 rows, so shorter pictures are padded with clear ones.
    std::array<std::string_view, 24> rows;
    Color body, shade, accent, accentShade;
};

// clang-format off
constexpr Grid bunny{{
    ".....kk......kk.....",
    "....kppk....kppk....",
    "....kpPk....kPpk....",
    "....kpPk....kPpk....",
    "....kpPk....kPpk....",
    "....kpPk....kPpk....",
    "...kkwwkkkkkkwwkk...",
    "..kwwwwwwwwwwwwwwk..",
    ".kwwwwwwwwwwwwwwwwk.",
    ".kwwwwwwwwwwwwwwwwk.",
    ".kwwwhkwwwwwwhkwwwk.",
    ".kwwwkkwwwwwwkkwwwk.",
    ".kwccwwwwkkwwwwccwk.",
    ".kwwwwwwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwwwwk..",
    "...kkkkkkkkkkkkkk...",
    "..kwkppppppppppkwk..",
    "..kwkpPPPPPPPPpkwk..",
    "...kkppppppppppkk...",
    "....kppppppppppk....",
    "....kkkkkkkkkkkk....",
    ".....kwwk..kwwk.....",
    ".....kkkk..kkkk.....",
    "....................",
}, palette::cream, Color::hex(0xf3e2c4), palette::pink, Color::hex(0xe56f95)};

// The single p among the leaf letters takes the accent as well, so a change to the clothes' colour
// also changes that pixel.
constexpr Grid sprout{{
    "....................",
    "..........kkk.......",
    "........kkpgGk......",
    ".......kggggk.......",
    "........kkgk........",
    "......kkkkgkkkk.....",
    "....kkwwwwwwwwwkk...",
    "...kwwwwwwwwwwwwwk..",
    "..kwwwwwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwwwwwk.",
    ".kwwwwhkwwwwwhkwwwwk",
    ".kwwwwkkwwwwwkkwwwwk",
    ".kwccwwwwwkwwwwwccwk",
    ".kwwwwwwwwwwwwwwwwwk",
    "..kwwwwwwwwwwwwwwwk.",
    "..kkwwwwwwwwwwwwwkk.",
    ".kwkkppppppppppppkwk",
    ".kwkpPPPPPPPPPPPpkwk",
    "..kkppppppppppppppk.",
    "...kkkkkkkkkkkkkkk..",
    "....kwwk.....kwwk...",
    "....kkkk.....kkkk...",
    "....................",
    "....................",
}, palette::sky, Color::hex(0x5aaede), palette::sun, Color::hex(0xe8b53c)};

// The ear linings use p and P, so they follow the clothes' colours.
constexpr Grid cub{{
    "....................",
    "..kkk..........kkk..",
    ".kpppk........kpppk.",
    ".kpPpkkkkkkkkkkpPpk.",
    "..kkwwwwwwwwwwwwkk..",
    "..kwwwwwwwwwwwwwwk..",
    ".kwwwwwwwwwwwwwwwwk.",
    ".kwwwwwwwwwwwwwwwwk.",
    ".kwwwhkwwwwwwhkwwwk.",
    ".kwwwkkwwwwwwkkwwwk.",
    ".kwccwwwwkkwwwwccwk.",
    ".kwwwwwwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwwwwk..",
    "...kkkkkkkkkkkkkk...",
    "..kwkppppppppppkwk..",
    "..kwkpPPPPPPPPpkwk..",
    "...kkppppppppppkk...",
    "....kppppppppppk....",
    "....kkkkkkkkkkkk....",
    ".....kwwk..kwwk.....",
    ".....kkkk..kkkk.....",
    "....................",
    "....................",
    "....................",
}, palette::mint, Color::hex(0x5cc49a), palette::peach, Color::hex(0xef8f5c)};
// clang-format on

Color colourOf(const Grid& grid, char letter) {
    switch (letter) {
        case 'k': return palette::ink;
        case 'h': return palette::white;
        case 'c': return Color::hex(0xff9fbf);
        case 'w': return grid.body;
        case 'W': return grid.shade;
        case 'p': return grid.accent;
        case 'P': return grid.accentShade;
        case 'g': return palette::mint;
        case 'G': return Color::hex(0x4fb487);
        // The '.' lands here, and so does a mistyped letter, which becomes a clear pixel.
        default: return Color::clear();
    }
}

engine::SpritePtr draw(const Grid& grid) {
    const int height = int(grid.rows.size());
    int width = 0;
    for (const std::string_view row : grid.rows) width = std::max(width, int(row.size()));
    auto texture = std::make_shared<engine::Texture>(width, height, engine::Filter::Point);
    for (int y = 0; y < height; ++y) {
        const std::string_view row = grid.rows[std::size_t(y)];
        for (int x = 0; x < int(row.size()); ++x) {
            // Texture rows count up from the bottom while the grid reads from the top: row 0 goes
            // to y = 23 and row 23 to y = 0.
            texture->setPixel(x, height - 1 - y, colourOf(grid, row[std::size_t(x)]).bytes());
        }
    }
    return engine::Sprite::of(std::move(texture), {0.5f, 0});
}

}  // namespace

engine::SpritePtr sprite(Mascot mascot) {
    // Function statics are initialised once even when threads race here, so every caller shares
    // the same three sprites.
    static const engine::SpritePtr bunnySprite = draw(bunny);
    static const engine::SpritePtr sproutSprite = draw(sprout);
    static const engine::SpritePtr cubSprite = draw(cub);
    switch (mascot) {
        case Mascot::Bunny: return bunnySprite;
        case Mascot::Sprout: return sproutSprite;
        case Mascot::Cub: return cubSprite;
    }
    // Reached only by a value that is not an enumerator. With no default above, a compiler that
    // checks enum switches can point out a mascot added without its case.
    return bunnySprite;
}

}  // namespace Rux2App::theme::mascots
