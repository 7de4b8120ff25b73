/*
 * Holds the spoken lines of the proposal and builds the one to show. A kind and a sex choose one
 * of six tables, a row and a column choose the line, and the speaker's own word ending then
 * replaces the mark in it.
 */
#include "scenes/home/propose/propose_lines.h"

namespace Rux2App::Propose {

namespace {

using Table = ProposeLines::Table;

// Like the other tables, this has two rows, Japanese first and English second, of five lines each.
// A new line must keep that shape, because callers pick the column without knowing the table.
constexpr Table manMessageTable1{{
    {"すきです！けっこんしたい（＋語尾）", "ひとめぼれ・・・けっこんしたい（＋語尾）",
     "もう あなたしかいない（＋語尾）", "あなたを しあわせにしたい（＋語尾）", "いっしょになってほしい（＋語尾）"},
    {"I want to marry you.", "I fell in love at first sight...\nI want to marry you.", "You are the only one for me!",
     "I want to make you happy.", "I want to hang out with you!"},
}};
constexpr Table womanMessageTable1{{
    {"あなたと いっしょにいたい（＋語尾）", "あなたしかみえない（＋語尾）", "いっしょにいてほしい（＋語尾）",
     "おねがいっ！けっこんしたい（＋語尾）", "あなたへの スキがとまらない（＋語尾）"},
    {"I want to spend time with you.", "I can only see you.", "I want you to spend time with\nme.", "Please marry me!",
     "I'm interested in you"},
}};
constexpr Table manMessageTable2{{
    {"あなたと けっこんしたい（＋語尾）", "もう あなたしかいない（＋語尾）", "すごくうれしい（＋語尾）",
     "しあわせになりたい（＋語尾）", "かんげきした（＋語尾）"},
    {"I want to marry you.", "You are the only one.", "I am so happy.", "I want to be happy.", "I was moved."},
}};
constexpr Table womanMessageTable2{{
    {"いつも となりにいてほしい（＋語尾）", "むねのドキドキが とまらない（＋語尾）",
     "あなたとなら けっこんしたい（＋語尾）", "なかよくしてほしい（＋語尾）", "かんげきしちゃった（＋語尾）"},
    {"I always want to be around\nyou!", "My heart won't stop\nfluttering.", "I want to marry you.", "I am so Happy!",
     "I was moved."},
}};
constexpr Table manMessageTable3{{
    {"ごめんとしかいえない（＋語尾）", "あなたと けっこんできない（＋語尾）", "あきらめてほしい（＋語尾）",
     "ぼくには もったいない（＋語尾）", "ほかに すきなひとがいる（＋語尾）"},
    {"All I can say is I'm sorry.", "I can't marry you.", "I'm sorry, I'm not interested", "You're too good for me.",
     "I like someone else."},
}};
constexpr Table womanMessageTable3{{
    {"あきらめてほしい（＋語尾）", "ほかに すきなあいてがいる（＋語尾）", "すこし かんがえたい（＋語尾）",
     "おともだちならいい（＋語尾）", "あなたと けっこんできない（＋語尾）"},
    {"I'm sorry, I'm not interested", "I like someone else.", "I need to think for a while.",
     "I don't mind just being\nfriends.", "I can't marry you."},
}};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it.
const Table& ProposeLines::table(Kind kind, bool male) {
    switch (kind) {
        case Kind::Proposal: return male ? manMessageTable1 : womanMessageTable1;
        case Kind::Acceptance: return male ? manMessageTable2 : womanMessageTable2;
        case Kind::Refusal: break;
    }
    // Refusal leaves the switch to end here, so every path returns a table.
    return male ? manMessageTable3 : womanMessageTable3;
}

// The row must be 0 or 1 and the column 0 to 4. Only the first mark is replaced, and a line
// without one, such as the English ones, comes out as written. With the ending "だよ",
// "けっこんしたい（＋語尾）" becomes "けっこんしたいだよ"; an empty ending just drops the mark.
std::string ProposeLines::line(Kind kind, bool male, int row, int column, const std::string& wend) {
    std::string text = table(kind, male)[std::size_t(row)][std::size_t(column)];
    if (const auto mark = text.find(ending); mark != std::string::npos)
        text.replace(mark, std::string_view(ending).size(), wend);
    return text;
}

}  // namespace Rux2App::Propose
