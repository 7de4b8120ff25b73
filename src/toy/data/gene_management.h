#pragma once

#include <array>
#include <cstdint>

namespace Rux2App {

/// One gene pattern: four front values and four back values, 0 to 15.
struct T_DNA_PATTERN {
    std::array<int, 4> Omote;
    std::array<int, 4> Ura;
};

/// What a married couple's child inherits: eight gene values from fixed pattern tables, and its sex.
class GeneManagement {
public:
    GeneManagement() = delete;

    static constexpr int DNA_PATTERN_NOTMAL = 0;
    static constexpr int DNA_PATTERN_TOKU_1_1 = 1, DNA_PATTERN_TOKU_1_2 = 2, DNA_PATTERN_TOKU_1_3 = 3,
                         DNA_PATTERN_TOKU_1_4 = 4;
    static constexpr int DNA_PATTERN_TOKU_2_1 = 5, DNA_PATTERN_TOKU_2_2 = 6, DNA_PATTERN_TOKU_2_3 = 7,
                         DNA_PATTERN_TOKU_2_4 = 8, DNA_PATTERN_TOKU_2_5 = 9, DNA_PATTERN_TOKU_2_6 = 10;
    static constexpr int DNA_PATTERN_TOKU_3_1 = 11, DNA_PATTERN_TOKU_3_2 = 12, DNA_PATTERN_TOKU_3_3 = 13,
                         DNA_PATTERN_TOKU_3_4 = 14;
    static constexpr int DNA_PATTERN_MAX = 15;

    /// Fills the front values (0-3) and back values (4-7) of the child's genes. A special pattern (1 to 14) decides
    /// them; any other number draws them at random. Returns the index of the table entry used.
    static int getChildGene(int dnaPattern, std::array<int, 8>& DNA_Kekkon_PatternData);
    /// The same, with the draw (0 to 99) given.
    static int childGeneForDraw(int dnaPattern, int draw, std::array<int, 8>& DNA_Kekkon_PatternData);
    /// 0 or 1: the parent's sex in 31 of 100 draws, the other in the rest.
    static std::uint16_t getChildSex(int parentsex);
    /// The same, with the draw (0 to 99) given.
    static std::uint16_t childSexForDraw(int parentsex, int draw);
};

}  // namespace Rux2App
