#pragma once

#include <array>
#include <string>

namespace Rux2App::Propose {

/// What the characters say: three kinds of line (proposal, acceptance, refusal), each with five lines for a male
/// speaker and five for a female one, in Japanese (row 0) and English (row 1). The Japanese lines end in a mark that
/// the speaker's own word ending replaces.
struct ProposeLines {
    enum class Kind { Proposal, Acceptance, Refusal };
    using Table = std::array<std::array<const char*, 5>, 2>;

    /// The mark at the end of every Japanese line.
    static constexpr const char* ending = "（＋語尾）";

    static const Table& table(Kind kind, bool male);
    /// Line `column` of the table in `row`, with the word ending put in.
    static std::string line(Kind kind, bool male, int row, int column, const std::string& wend);
};

}  // namespace Rux2App::Propose
