#pragma once

#include <QFont>
#include <QRawFont>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/ports/painter.h"

namespace engine {

/// The app's fonts, loaded once from the installed files. Each face covers what the one before it lacks: the rounded
/// Japanese face first, then a second one that adds full-width Latin, arrows and box drawing, then a Latin face that
/// holds the symbols (such as the heart), then colour emoji for icons.
class FontSet {
public:
    /// Loads the fonts on first use; throws when not one of them is installed. Needs a QGuiApplication.
    static const FontSet& get();

    /// The font for a style, with the whole fallback chain.
    QFont font(const TextStyle& style) const;
    /// The colour emoji face alone. Some text faces hold plain emoji of their own, which would win in a fallback.
    QStringList emojiFamilies() const { return emoji_; }
    /// Whether the character at `at` is part of a picture, such as a face, a gift or a heart with its colour mark.
    static bool isEmoji(const std::u32string& text, std::size_t at);
    /// Whether some face holds a glyph for every character of the text.
    bool canShow(const std::string& text) const;

private:
    FontSet();

    QStringList families_;
    QStringList emoji_;
    std::vector<QRawFont> faces_;
};

}  // namespace engine
