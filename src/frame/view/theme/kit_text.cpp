/*
 * Builds the pieces that carry text, and the scrolling list with its empty note. label() is the
 * base for the text: icon(), badge() and field() call it and then adjust or wire up what it
 * returns. list() makes a masked view around a growing column and returns the column, so the view
 * is the returned node's parent. emptyNote() depends on that structure to place its note and its
 * watcher.
 */
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frame/view/theme/empty_note.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/skin.h"

namespace Rux2App::theme {

engine::Text& label(engine::Node& parent, std::string name, const LabelLook& look) {
    engine::Node& node = group(parent, std::move(name), look.at, look.size, look.anchor);
    auto& text = node.add<engine::Text>();
    // A smaller size is raised to the minimum without notice: 20 becomes 28.
    text.setStyle({.size = std::max(look.textSize, minimumTextSize), .bold = look.bold});
    text.color = look.color;
    text.setAlignment(look.align);
    text.setMarkup(look.markup);
    text.setText(look.text);
    return text;
}

engine::Text& icon(engine::Node& parent, std::string name, const IconLook& look) {
    // Pictures are emoji drawn by the colour font, so they need no art of their own. Their size may be below the
    // least text size: a picture need not be read.
    engine::Text& text = label(parent, std::move(name),
                               {.at = look.at,
                                .size = {look.size * 1.3f, look.size * 1.3f},
                                .text = look.glyph,
                                .bold = false,
                                .anchor = look.anchor});
    // Set after label() because that would raise a small picture to the minimum text size. The box
    // is 1.3 times the glyph's size, 67.6 for 52, which leaves room around it.
    text.setSize(look.size);
    return text;
}

engine::Node& plate(engine::Node& parent, std::string name, const PlateLook& look) {
    engine::Node& node = group(parent, std::move(name), look.at, look.size, look.anchor);
    // The corners shrink with low plates: a height of 120 keeps the full 30, while 60 gives 18.
    auto& image = node.add<engine::Image>(skin::plate(colorOf(look.tone), std::min(30.f, look.size.y * 0.3f), 4));
    image.type = engine::Image::Type::Sliced;
    return node;
}

engine::Text& badge(engine::Node& parent, std::string name, const BadgeLook& look) {
    engine::Node& node = group(parent, std::move(name), look.at, look.size, look.anchor);
    auto& plate =
        node.add<engine::Image>(skin::raised({.fill = palette::cream, .radius = 38, .lip = 8, .shine = false}));
    plate.type = engine::Image::Type::Sliced;
    const bool hasIcon = !look.icon.empty();
    const float iconSize = look.size.y * 0.5f;
    if (hasIcon) {
        label(node, "Icon",
              {.at = {30, 4},
               .size = {iconSize * 1.3f, iconSize * 1.3f},
               .text = look.icon,
               .textSize = iconSize,
               .bold = false,
               .anchor = anchor::left});
    }
    // Where the text begins, measured from the left edge. At 420 by 96 the icon's box runs from 30
    // to 92.4 and the text from 102.4 to 390. The offset of left / 2 - 15 centres the text between
    // `left` and a right margin of 30; without an icon it comes to zero.
    const float left = hasIcon ? iconSize * 1.3f + 40 : 30;
    return label(node, "Text",
                 {.at = {left * 0.5f - 15, 4},
                  .size = {look.size.x - left - 30, look.size.y - 20},
                  .text = look.text,
                  .textSize = look.textSize});
}

engine::InputField& field(engine::Node& parent, std::string name, const FieldLook& look) {
    engine::Node& node = group(parent, std::move(name), look.at, look.size, look.anchor);
    auto& plate = node.add<engine::Image>(skin::plate(palette::white, 30, 6));
    plate.type = engine::Image::Type::Sliced;
    const Vec2 inner{look.size.x - 56, look.size.y - 24};
    // Hint and typed text share one box, size and alignment, so that the typed words appear just
    // where the hint stood.
    engine::Text& hint = label(node, "Placeholder",
                               {.size = inner,
                                .text = look.placeholder,
                                .textSize = look.textSize,
                                .color = palette::lighter(palette::ink, 0.55f),
                                .bold = false,
                                .align = engine::Align::Start});
    engine::Text& typed =
        label(node, "Text", {.size = inner, .textSize = look.textSize, .align = engine::Align::Start});
    typed.setWrap(false);
    engine::Node& caret = group(node, "Caret", {0, 0}, {4, look.textSize * 1.1f});
    caret.add<engine::Image>().color = palette::pink;
    // Starts hidden; the input field gets it as its caretView below.
    caret.setActive(false);

    auto& input = node.add<engine::InputField>();
    input.textView = typed;
    input.placeholder = hint.node();
    input.caretView = caret;
    input.characterLimit = look.limit;
    return input;
}

engine::Node& list(engine::Node& parent, std::string name, const ListLook& look) {
    engine::Node& view = group(parent, std::move(name), look.at, look.size, look.anchor);
    // The view catches drags anywhere inside, also between rows.
    view.add<engine::Image>().color = engine::Color::clear();
    view.add<engine::Mask>().showGraphic = false;
    // The column starts with no height and is hung from the view's top left corner, so it grows
    // downwards as fitContent follows the rows. Rows belong in this node, not in the view.
    engine::Node& content = group(view, "Content", {0, 0}, {look.size.x, 0}, anchor::topLeft);
    auto& column = content.add<engine::LayoutGroup>(engine::LayoutGroup::Kind::Column);
    column.spacing = {0, look.spacing};
    column.padding = {0, look.spacing, 0, look.spacing};
    column.alignment = {0.5f, 1};
    column.fitContent = true;
    view.add<engine::ScrollView>().content = content.get<engine::RectTransform>();
    return content;
}

engine::Node& emptyNote(engine::Node& list, const EmptyLook& look) {
    // The list must have a parent, which holds for a node returned by list(). The note goes into
    // that view because inside the column it would be laid out as a row and counted as one by the
    // watcher.
    engine::Node& view = *list.parent();
    engine::Node& note = group(view, "Empty");
    fill(note);
    icon(note, "Icon", {.at = {0, 80}, .glyph = look.icon, .size = 110});
    label(note, "Text", {.at = {0, -70}, .size = {1200, 150}, .text = look.text, .textSize = 38});
    // Hidden until the watcher's first update finds the list empty, so a list filled straight away
    // does not show it.
    note.setActive(false);
    // The watcher sits on the view, not on the note, since the note is itself switched off while
    // the list has rows.
    auto& watcher = view.add<EmptyNote>();
    watcher.list = list;
    watcher.note = note;
    return note;
}

}  // namespace Rux2App::theme
