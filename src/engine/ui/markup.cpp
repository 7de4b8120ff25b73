/*
 * Splits text into coloured runs in one scan from bracket to bracket, with a stack of colours
 * whose bottom is the base colour. Tags that parse are cut out, and the stretches between them go
 * through append; whatever fails to parse stays in its stretch and comes out unchanged. A tag that
 * is never closed colours the text to its end.
 */
#include "engine/ui/markup.h"

#include <array>
#include <utility>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 14> kNames{{
    {"black", 0x000000},
    {"blue", 0x0000ff},
    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"lime", 0x00ff00},
    {"magenta", 0xff00ff},
    {"orange", 0xffa500},
    {"purple", 0x800080},
    {"red", 0xff0000},
    {"white", 0xffffff},
    {"yellow", 0xffff00},
}};

// Fails at the first character that is not a hex digit. An empty string gives 0 and more than
// eight digits lose their upper bits, so the caller has to check the length.
std::optional<std::uint32_t> hexNumber(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | std::uint32_t(digit);
    }
    return value;
}

void append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    // Joining equal colours here means that no two neighbouring runs share one, even after a
    // nested tag that repeats the colour around it.
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), color});
    }
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    text = text::trim(text);
    // Quotes come off only as a matching pair; the size check keeps a lone quote from counting as
    // both ends.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    if (!text.empty() && text.front() == '#') {
        const std::string_view digits = text.substr(1);
        const auto value = hexNumber(digits);
        if (!value) return std::nullopt;
        if (digits.size() == 6) return Color::hex(*value);
        // The alpha is the low byte: ff000080 splits into ff0000 and 128 / 255, about 0.5.
        if (digits.size() == 8) return Color::hex(*value >> 8, float(*value & 255) / 255);
        return std::nullopt;
    }
    const std::string name = text::lower(text);
    for (const auto& [known, rgb] : kNames) {
        if (known == name) return Color::hex(rgb);
    }
    return std::nullopt;
}

std::vector<TextRun> parseMarkup(std::string_view text, Color base) {
    constexpr std::string_view open = "<color=", close = "</color>";
    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    std::size_t plainFrom = 0, at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        std::optional<Color> opened;
        std::size_t tagLength = 0;
        if (rest.starts_with(open)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                opened = parseColor(rest.substr(open.size(), end - open.size()));
                tagLength = end + 1;
            }
        }
        // The base colour is never popped, so a closing tag with nothing open is plain text and
        // colors.back() stays valid.
        const bool closes = rest.starts_with(close) && colors.size() > 1;
        if (!opened && !closes) {
            // Only the bracket is stepped over; plainFrom stays, so it goes out with the stretch
            // around it.
            ++at;
            continue;
        }
        append(runs, text.substr(plainFrom, at - plainFrom), colors.back());
        if (opened) {
            // Scaled by the base's alpha, not by that of the tag around it: 0.5 in the tag over a
            // base of 0.5 gives 0.25, at any depth.
            colors.push_back(opened->withAlpha(opened->a * base.a));
        } else {
            colors.pop_back();
            tagLength = close.size();
        }
        at += tagLength;
        plainFrom = at;
    }
    append(runs, text.substr(plainFrom), colors.back());
    return runs;
}

std::vector<TextRun> plainRuns(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    append(runs, text, base);
    return runs;
}

}  // namespace engine
