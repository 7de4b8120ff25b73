#pragma once

#include <QRgb>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

/// The palette table (content/chara/palettes.txt): rows of eight colours, one per key tone; row 16 × version +
/// number. A row a version leaves out falls back on the same number of version 0.
namespace content {

struct Palette {
    int row = 0;
    std::string name;
    std::array<QRgb, 8> colours{};
};

std::vector<Palette> readPalettes(const std::filesystem::path& file);
/// The colours of a row, with the fallback the app applies; row 0 when the table lacks it.
std::array<QRgb, 8> paletteColours(const std::vector<Palette>& palettes, int row);
/// The sheet the app reads the palettes from.
std::string paletteSheet(const std::vector<Palette>& palettes);

}  // namespace content
