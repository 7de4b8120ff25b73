/*
 * Reads the palette table into a vector whose index equals the row number, then serves colour
 * lookups and the app's JSON sheet from it. readPalettes refuses gaps and tables under 16 rows,
 * which lets paletteColours index directly and use row 0 as its fallback. Colours stay opaque ARGB
 * values until paletteSheet turns them into hex text.
 */
#include "content/builder/palettes.h"
#include <algorithm>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/builder/source.h"

namespace content {

std::vector<Palette> readPalettes(const std::filesystem::path& file) {
    std::vector<Palette> palettes;
    for (const Block& block : readBlocks(file)) {
        if (block.word(0) != "palette" || block.head.size() != 11)
            block.fail("expected 'palette ROW NAME' and eight colours");
        Palette palette{block.wordNumber(1), block.word(2), {}};
        for (int i = 0; i < 8; ++i) {
            const std::string& hex = block.head[3 + i];
            bool ok = hex.size() == 6;
            const unsigned rgb = ok ? std::stoul(hex, nullptr, 16) : 0;
            ok = ok && hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
            if (!ok) block.fail(fmt::format("'{}' is no colour of six hex digits", hex));
            palette.colours[i] = 0xff000000u | rgb;
        }
        // The third block must say row 2. A repeated or skipped number stops here, so position and
        // row never differ.
        if (palette.row != int(palettes.size()))
            block.fail(fmt::format("palette rows go in order: expected row {}", palettes.size()));
        palettes.push_back(std::move(palette));
    }
    if (palettes.size() < 16) throw SourceError(file, 0, "a palette table needs at least the 16 rows of version 0");
    return palettes;
}

std::array<QRgb, 8> paletteColours(const std::vector<Palette>& palettes, int row) {
    return row >= 0 && row < int(palettes.size()) ? palettes[row].colours : palettes[0].colours;
}

std::string paletteSheet(const std::vector<Palette>& palettes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Palette& palette : palettes) {
        nlohmann::ordered_json row{{"id", palette.row}};
        for (int i = 0; i < 13; ++i) {
            // The mask drops the alpha byte, so 0xff12ab3c becomes #12AB3C. The keys color9 to
            // color13 are written too, as empty strings.
            row[fmt::format("color{}", i + 1)] =
                i < 8 ? fmt::format("#{:06X}", palette.colours[i] & 0xffffffu) : std::string();
        }
        list.push_back(row);
    }
    nlohmann::ordered_json sheet{{"sheets", {{{"name", "ColorPallete"}, {"list", list}}}}};
    return sheet.dump(1);
}

}  // namespace content
