/*
 * Turns the item list into one package per item version, holding a toy record and an icon for each
 * item. readItems parses and checks the list while the plan is made; the package closures then
 * build the records and draw the emoji icons from their own copies. The checks on code and name
 * lengths are what the grouping and the fixed record layout rely on.
 */
#include <fmt/format.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <map>

#include "content/builder/modules.h"
#include "content/builder/pictures.h"
#include "content/builder/source.h"
#include "engine/core/text.h"
#include "toy/data/byte_management.h"

namespace content {
namespace {

struct Item {
    std::string code, icon, name;
};

constexpr int kIconSide = 128;
// The name takes two fields of ten letters at two bytes each: bytes 94 to 113 and 316 to 335, the
// second ending exactly with the record.
constexpr std::size_t kRecordSize = 336, kNameAt = 94, kNameMoreAt = 316, kNameLetters = 10;

std::vector<Item> readItems(const std::filesystem::path& file) {
    std::vector<Item> items;
    for (const Block& block : readBlocks(file)) {
        if (block.word(0) != "item") block.fail("expected 'item CODE'");
        block.allowOnly({"icon", "name"});
        Item item{block.word(1), block.text("icon"), block.text("name")};
        // Six characters guarantee that planItems can cut a full four-character version off the
        // code: nv18_a goes to nv18.
        if (item.code.size() < 6 || !item.code.starts_with("nv"))
            block.fail("an item code starts with its version, such as nv18_");
        if (engine::text::length(item.name) > int(2 * kNameLetters)) block.fail("a name has at most twenty letters");
        items.push_back(std::move(item));
    }
    return items;
}

/// The toy spells with full-width capitals.
std::string toyLetters(const std::string& text) {
    // Each input character gives exactly one output character, so a split after ten letters still
    // fits. Both b and B become U+FF22, a hyphen becomes the long vowel mark, and the rest, digits
    // included, become full-width spaces.
    std::u32string wide;
    for (const char32_t c : engine::text::decode(text)) {
        if (c >= 'a' && c <= 'z')
            wide += char32_t(c - 'a' + 0xFF21);
        else if (c >= 'A' && c <= 'Z')
            wide += char32_t(c - 'A' + 0xFF21);
        else if (c == '-')
            wide += char32_t(0x30FC);
        else
            wide += char32_t(0x3000);
    }
    return engine::text::encode(wide);
}

/// An item's data file as the toy takes it: the code for the toy to know it by, and its name in two fields.
engine::Bytes itemRecord(const Item& item) {
    // Bytes that nothing below writes stay zero.
    engine::Bytes record(kRecordSize, 0);
    std::copy_n("NUVEGO", 6, record.begin());
    std::copy(item.code.begin(), item.code.end(), record.begin() + 16);
    const std::string letters = toyLetters(item.name);
    const auto encode = [&](std::string_view part, std::size_t at) {
        const auto bytes = Rux2App::ByteManagement::getNuvegoMojiBytes(part, "en");
        // The cap of 20 bytes keeps a part from running past its field.
        std::copy_n(bytes.begin(), std::min(bytes.size(), 2 * kNameLetters), record.begin() + std::ptrdiff_t(at));
    };
    // A name of twelve letters puts ten here and two in the second field.
    encode(engine::text::slice(letters, 0, int(kNameLetters)), kNameAt);
    encode(engine::text::slice(letters, int(kNameLetters)), kNameMoreAt);
    return record;
}

QImage icon(const Item& item) {
    QImage picture(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("Noto Color Emoji");
    font.setPixelSize(100);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::fromStdString(item.icon));
    painter.end();
    // Painting is done in the premultiplied format, which suits QPainter; the result goes out with
    // straight alpha, converted only after the painter has ended.
    return picture.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void planItems(Plan& plan) {
    const auto file = plan.source("items/items.txt");
    std::map<std::string, std::vector<Item>> byVersion;
    for (Item& item : readItems(file)) byVersion[item.code.substr(0, 4)].push_back(std::move(item));
    for (auto& [version, items] : byVersion) {
        // The closure copies the items, since byVersion is gone once this function returns.
        plan.package("item_en/" + version, {file}, [items = items] {
            engine::Package::Entries entries;
            for (const Item& item : items) {
                entries.emplace(item.code + ".bytes", itemRecord(item));
                entries.emplace(item.code + ".png", pngOf(icon(item)));
            }
            return entries;
        });
    }
}

}  // namespace content
