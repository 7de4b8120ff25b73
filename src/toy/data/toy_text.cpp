/*
 * Converts between UTF-8 text and the toy's two-byte characters, a kind byte followed by a code
 * byte. The kind selects the Japanese or the English table, and the code is a position in that
 * table's 16 by 16 grid. Reading and writing share the same tables, so a change to a row alters
 * both directions.
 */
#include "engine/core/text.h"
#include "toy/data/byte_management.h"

namespace Rux2App {
namespace {

constexpr std::uint8_t kJapanese = 4, kEnglish = 8, kEnd = 0;

// The upper four bits of a code pick the row and the lower four the column, so a row must hold
// exactly 16 characters. Ａ is in row 14, column 0, which makes its code 224.
constexpr std::array<std::u32string_view, 16> kMojis{
    U"\u3000あいうえおかきくけこさしすせそ",
    U"たちつてとなにぬねのはひふへほま",
    U"みむめもやゆよらりるれろわをんぁ",
    U"ぃぅぇぉっゃゅょがぎぐげござじず",
    U"ぜぞだぢづでどばびぶべぼぱぴぷぺ",
    U"ぽー～…、。（）「」．・！？＆○",
    U"×┣◎★┳♪┫↑↓→←￥\u3000０１２",
    U"３４５６７８９アイウエオカキクケ",
    U"コサシスセソタチツテトナニヌネノ",
    U"ハヒフヘホマミムメモヤユヨラリル",
    U"レロワヲンァィゥェォッャュョガギ",
    U"グゲゴザジズゼゾダヂヅデドバビブ",
    U"ベボパピプペポヴ        ",
    U"│┌┐┘└├┬┤┴┼━┃┏┓┛┗",
    U"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ",
    U"ＱＲＳＴＵＶＷＸＹＺ％－＋  \n",
};

constexpr std::u32string_view kBlankRow =
    U"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
    U"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000";

// The English toys only know the digits, the punctuation, the symbols and the full-width Latin letters.
constexpr std::array<std::u32string_view, 16> kEnMojis{
    kBlankRow,  kBlankRow,
    kBlankRow,  kBlankRow,
    kBlankRow,  U"\u3000ー～…，。（）“”．’！？＆○",
    kMojis[6],  U"３４５６７８９\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000",
    kBlankRow,  kBlankRow,
    kBlankRow,  kBlankRow,
    kBlankRow,  kMojis[13],
    kMojis[14], kMojis[15],
};

// Row-major position of the character's last occurrence, or 0.
std::uint8_t codeOf(const std::array<std::u32string_view, 16>& table, char32_t character) {
    // The search runs on after a match: the full-width space stands at 0 and again in row 6,
    // column 12, so the Japanese table gives 6 × 16 + 12 = 108. A character the table lacks gives
    // 0, which reads back as a full-width space.
    int found = 0;
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            if (table[row][column] == character) found = row << 4 | column;
    return std::uint8_t(found);
}

}  // namespace

const std::array<std::u32string_view, 16>& ByteManagement::mojis() {
    return kMojis;
}
const std::array<std::u32string_view, 16>& ByteManagement::enmojis() {
    return kEnMojis;
}

std::string ByteManagement::GetNuvegoMoji(ByteView buffer) {
    std::u32string text;
    // A lone last byte has no code to go with it.
    for (std::size_t i = 0; i + 1 < buffer.size(); i += 2) {
        const std::uint8_t kind = buffer[i], code = buffer[i + 1];
        // A zero kind ends the text whatever follows; a pair of any kind but 4 or 8 is skipped.
        // The bytes 4, 1, 4, 2, 0, 0 read as あい.
        if (kind == kEnd) break;
        if (kind == kJapanese) text += kMojis[code >> 4][code & 15];
        if (kind == kEnglish) text += kEnMojis[code >> 4][code & 15];
    }
    return engine::text::encode(text);
}

std::string ByteManagement::GetNuvegoMoji(std::string_view base64url) {
    return GetNuvegoMoji(Base64url2Bin(base64url));
}

engine::Bytes ByteManagement::getNuvegoMojiBytes(std::string_view mes, std::string_view lang) {
    const std::u32string characters = engine::text::decode(mes);
    Bytes bytes(characters.size() * 2);
    const bool english = lang == "en";
    const bool kinded = english || lang == "ja";
    std::size_t at = 0;
    for (const char32_t character : characters) {
        // For a language other than "en" or "ja" just the codes are written, from the Japanese
        // table: three characters fill three bytes, and the other three stay zero.
        if (kinded) bytes[at++] = english ? kEnglish : kJapanese;
        bytes[at++] = codeOf(english ? kEnMojis : kMojis, character);
    }
    return bytes;
}

}  // namespace Rux2App
