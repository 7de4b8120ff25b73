/*
 * Chooses the pattern of eight gene numbers for a child, and the child's sex. `getChildGene` and
 * `getChildSex` take a number from the shared gene stream and hand it to `childGeneForDraw` and
 * `childSexForDraw`, which hold the rules and give the same result for the same arguments. The
 * patterns are constant tables that `fill` copies into the caller's array.
 */
#include "toy/data/gene_management.h"

#include <algorithm>

#include "engine/core/random.h"
#include "frame/model/random_streams.h"

namespace Rux2App {
namespace {

using Table = std::array<T_DNA_PATTERN, 4>;

// In each row a number modulo 4 equals its position within its half. Rows 1 and 3 are rows 0 and 2
// with front and back exchanged.
constexpr Table tblDNA_Pattern_Nomal{{
    {{0, 1, 10, 11}, {8, 9, 2, 3}},
    {{8, 9, 2, 3}, {0, 1, 10, 11}},
    {{0, 9, 10, 3}, {8, 1, 2, 11}},
    {{8, 1, 2, 11}, {0, 9, 10, 3}},
}};
// Same fronts as the normal table, with 4 added to the first and third back numbers: 8, 9, 2, 3
// becomes 12, 9, 6, 3.
constexpr Table tblDNA_Pattern_Kakusei{{
    {{0, 1, 10, 11}, {12, 9, 6, 3}},
    {{8, 9, 2, 3}, {4, 1, 14, 11}},
    {{0, 9, 10, 3}, {12, 1, 6, 11}},
    {{8, 1, 2, 11}, {4, 9, 14, 3}},
}};
// Here the added 4 is in the first back number alone; in the next table it is in the third alone.
constexpr Table tblDNA_Pattern_Kakusei_Base{{
    {{0, 1, 10, 11}, {12, 1, 2, 11}},
    {{8, 1, 2, 11}, {4, 9, 10, 3}},
    {{0, 1, 10, 11}, {12, 9, 2, 3}},
    {{8, 9, 2, 3}, {4, 1, 10, 11}},
}};
constexpr Table tblDNA_Pattern_Kakusei_Atama{{
    {{0, 9, 10, 3}, {8, 1, 6, 11}},
    {{8, 1, 2, 11}, {0, 9, 14, 3}},
    {{0, 1, 10, 11}, {8, 9, 6, 3}},
    {{8, 9, 2, 3}, {0, 1, 14, 11}},
}};
// The special patterns: some but not all positions k take k + 8; the back is always 12, 13, 14, 15.
constexpr std::array<T_DNA_PATTERN, 14> tblDNA_Pattern_Kakusei_Koku{{
    {{0, 9, 10, 11}, {12, 13, 14, 15}},
    {{8, 1, 10, 11}, {12, 13, 14, 15}},
    {{8, 9, 2, 11}, {12, 13, 14, 15}},
    {{8, 9, 10, 3}, {12, 13, 14, 15}},
    {{0, 1, 10, 11}, {12, 13, 14, 15}},
    {{0, 9, 2, 11}, {12, 13, 14, 15}},
    {{0, 9, 10, 3}, {12, 13, 14, 15}},
    {{8, 1, 2, 11}, {12, 13, 14, 15}},
    {{8, 1, 10, 3}, {12, 13, 14, 15}},
    {{8, 9, 2, 3}, {12, 13, 14, 15}},
    {{0, 1, 2, 11}, {12, 13, 14, 15}},
    {{0, 1, 10, 3}, {12, 13, 14, 15}},
    {{0, 9, 2, 3}, {12, 13, 14, 15}},
    {{8, 1, 2, 3}, {12, 13, 14, 15}},
}};

// The front goes to slots 0 to 3 and the back to 4 to 7, replacing all eight.
void fill(const T_DNA_PATTERN& pattern, std::array<int, 8>& genes) {
    for (int k = 0; k < 4; ++k) {
        genes[k] = pattern.Omote[k];
        genes[4 + k] = pattern.Ura[k];
    }
}

}  // namespace

int GeneManagement::getChildGene(int dnaPattern, std::array<int, 8>& DNA_Kekkon_PatternData) {
    // A special pattern takes no number from the stream, so it does not shift later draws.
    const bool special = dnaPattern >= DNA_PATTERN_TOKU_1_1 && dnaPattern <= DNA_PATTERN_TOKU_3_4;
    return childGeneForDraw(dnaPattern, special ? 0 : RandomStreams::genes().range(0, 99), DNA_Kekkon_PatternData);
}

int GeneManagement::childGeneForDraw(int dnaPattern, int draw, std::array<int, 8>& DNA_Kekkon_PatternData) {
    if (dnaPattern >= DNA_PATTERN_TOKU_1_1 && dnaPattern <= DNA_PATTERN_TOKU_3_4) {
        // Needs the special constants to run from 1 to 14 without gaps, matching the table's
        // order.
        fill(tblDNA_Pattern_Kakusei_Koku[dnaPattern - 1], DNA_Kekkon_PatternData);
        return dnaPattern - 1;
    }
    // Keeps `index` within 0 to 3 for any draw.
    draw = std::clamp(draw, 0, 99);
    const int index = draw / 25;
    // The last digit picks the table and the quarter picks the row: draw 52 takes row 2 of the
    // Atama table. The returned index does not tell which table was used.
    const Table& table = draw % 10 == 0   ? tblDNA_Pattern_Kakusei
                         : draw % 10 == 1 ? tblDNA_Pattern_Kakusei_Base
                         : draw % 10 == 2 ? tblDNA_Pattern_Kakusei_Atama
                                          : tblDNA_Pattern_Nomal;
    fill(table[index], DNA_Kekkon_PatternData);
    return index;
}

std::uint16_t GeneManagement::getChildSex(int parentsex) {
    return childSexForDraw(parentsex, RandomStreams::genes().range(0, 99));
}

std::uint16_t GeneManagement::childSexForDraw(int parentsex, int draw) {
    const int sex = parentsex != 0 ? 1 : 0;
    // Draws 0 to 30 keep the given sex, 31 cases in 100; the other 69 give the opposite.
    return std::uint16_t(draw <= 30 ? sex : 1 - sex);
}

}  // namespace Rux2App
