#include "platform/desktop/paint/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

struct FontFile {
    const char* family;
    const char* style;
    /// Where Debian puts it; fontconfig is asked when it is not there.
    const char* path;
    bool emoji = false;
};

// In the order of fallback.
constexpr FontFile fontFiles[] = {
    {"M PLUS 2", "Regular", "/usr/share/fonts/opentype/mplus/Mplus2-Regular.otf"},
    {"M PLUS 2", "Bold", "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"},
    {"MotoyaLMaru", "W3 mono", "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"},
    {"DejaVu Sans", "Book", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVu Sans", "Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"Noto Color Emoji", "Regular", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", true},
};

QString locate(const FontFile& font) {
    if (QFile::exists(font.path)) return font.path;
    // fc-list, unlike fc-match, names only fonts that really have this family and style.
    QProcess fcList;
    fcList.start("fc-list", {"-f", "%{file}\n", QString("%1:style=%2").arg(font.family, font.style)});
    if (!fcList.waitForFinished(5000)) return {};
    return QString::fromUtf8(fcList.readAllStandardOutput()).section('\n', 0, 0).trimmed();
}

// Characters that draw nothing of their own, so no font needs a glyph for them.
bool invisible(char32_t c) {
    return c < 0x20 || c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0x1f3fb && c <= 0x1f3ff) || c == 0x2028 ||
           c == 0x2029;
}

}  // namespace

const FontSet& FontSet::get() {
    static const FontSet fonts;
    return fonts;
}

FontSet::FontSet() {
    for (const FontFile& file : fontFiles) {
        const QString path = locate(file);
        const int id = path.isEmpty() ? -1 : QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            Log::warning("Fonts: {} {} is not installed", file.family, file.style);
            continue;
        }
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        QStringList& chain = file.emoji ? emoji_ : families_;
        if (!families.isEmpty() && !chain.contains(families.front())) chain.push_back(families.front());
        // Taken from the face the font database has open rather than read from the file again: a face of our own
        // would keep the whole file in memory, some thirty megabytes for all of them, only to answer which
        // characters they hold.
        QFont font(families.value(0));
        font.setStyleName(file.style);
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setPixelSize(32);
        QRawFont face = QRawFont::fromFont(font);
        if (face.isValid()) faces_.push_back(std::move(face));
    }
    if (families_.isEmpty()) throw std::runtime_error("none of the app's fonts is installed (see tools/packages.txt)");
}

QFont FontSet::font(const TextStyle& style) const {
    QFont font;
    font.setFamilies(families_);
    font.setPixelSize(std::max(1, int(std::lround(style.size))));
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    // Text is drawn at many scales; unhinted outlines keep its width the same at all of them.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool FontSet::isEmoji(const std::u32string& text, std::size_t at) {
    const char32_t c = text[at];
    const char32_t next = at + 1 < text.size() ? text[at + 1] : 0;
    // A variation selector 16 asks for the coloured form of the character before it.
    return (c >= 0x1f000 && c <= 0x1faff) || c == 0xfe0f || next == 0xfe0f || c == 0x200d ||
           (c >= 0xe0020 && c <= 0xe007f);
}

bool FontSet::canShow(const std::string& text) const {
    for (const char32_t c : text::decode(text)) {
        if (invisible(c)) continue;
        const bool held = std::any_of(faces_.begin(), faces_.end(),
                                      [c](const QRawFont& face) { return face.supportsCharacter(uint(c)); });
        if (!held) return false;
    }
    return true;
}

}  // namespace engine
