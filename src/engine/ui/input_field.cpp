/*
 * Edits one line of text for whichever field holds the focus, which a single shared handle records
 * for the whole program. The caret counts characters, not bytes, so edits go through the text
 * helpers. Changes to the text end in changed(), which refreshes the view and then tells the
 * listeners; moves of the caret and composing text only refresh the view.
 */
#include "engine/ui/input_field.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

Handle<InputField>& focusHolder() {
    static Handle<InputField> focused;
    return focused;
}

}  // namespace

InputField* InputField::focusedField() {
    return focusHolder().get();
}

bool InputField::focused() const {
    return focusedField() == this;
}

void InputField::focus(InputField* field) {
    InputField* before = focusedField();
    // Tapping the focused field again leaves its caret and its unfinished composing text alone.
    if (before == field) return;
    // The holder changes before the old field is refreshed, so that field already counts as
    // unfocused and hides its caret.
    focusHolder() = field;
    if (before) {
        // Composing text was never part of text_, so it is dropped and the listeners get the text
        // without it.
        before->composing_.clear();
        before->show();
        before->onEndEdit.raise(before->text_);
    }
    if (field) {
        field->caret_ = text::length(field->text_);
        field->show();
    }
}

void InputField::setText(std::string text) {
    if (characterLimit > 0 && text::length(text) > characterLimit) text = text::slice(text, 0, characterLimit);
    // Setting the same text raises nothing, so a listener that writes the value back does not
    // loop.
    if (text == text_) return;
    text_ = std::move(text);
    // A shorter text may end before the caret: at 6 in a text cut to 3 characters, it moves to 3.
    caret_ = std::min(caret_, text::length(text_));
    changed();
}

void InputField::insert(std::string_view typed) {
    // Decoded to whole characters so that the caret can serve directly as an index.
    std::u32string characters = text::decode(text_);
    bool any = false;
    for (char32_t added : text::decode(typed)) {
        // Control characters, line breaks and tabs among them, are dropped, which keeps a paste on
        // one line.
        if (added < 0x20 || added == 0x7f) continue;
        // Stops at the limit rather than refusing the whole input: with a limit of 5, pasting two
        // characters into four keeps the first.
        if (characterLimit > 0 && int(characters.size()) >= characterLimit) break;
        // The filter sees the characters already accepted from this same input, and the caret
        // after them. An answer of 0 skips just that character.
        if (filter) added = filter(text::encode(characters), caret_, added);
        if (added == 0) continue;
        characters.insert(characters.begin() + caret_, added);
        ++caret_;
        any = true;
    }
    if (!any) return;
    text_ = text::encode(characters);
    changed();
}

void InputField::paste() {
    insert(engine().platform().system.clipboard());
}

void InputField::changed() {
    show();
    onValueChanged.raise(text_);
}

void InputField::update() {
    if (!focused()) return;
    const Input& input = engine().input();
    if (!input.typed().empty()) insert(input.typed());
    if (input.composing() != composing_) {
        composing_ = input.composing();
        show();
    }
    const int length = text::length(text_);
    if (input.keyPressed(Key::Backspace) && caret_ > 0) {
        // With the caret at 2 in "abc", this leaves "ac" and the caret at 1. The caret must move
        // before changed(), which draws it and calls the listeners.
        text_ = text::slice(text_, 0, caret_ - 1) + text::slice(text_, caret_);
        --caret_;
        changed();
    }
    if (input.keyPressed(Key::Delete) && caret_ < length) {
        text_ = text::slice(text_, 0, caret_) + text::slice(text_, caret_ + 1);
        changed();
    }
    const int before = caret_;
    if (input.keyPressed(Key::Left)) caret_ = std::max(caret_ - 1, 0);
    if (input.keyPressed(Key::Right)) caret_ = std::min(caret_ + 1, text::length(text_));
    if (input.keyPressed(Key::Home)) caret_ = 0;
    if (input.keyPressed(Key::End)) caret_ = text::length(text_);
    if (caret_ != before) show();
    if (input.keyPressed(Key::Paste)) paste();
    if (input.keyPressed(Key::Enter)) focus(nullptr);
    // The caret blinks twice a second.
    if (Node* caret = caretView.get()) caret->setActive(Time::frame() / 30 % 2 == 0);
}

void InputField::onDisable() {
    Selectable::onDisable();
    // Letting go of the focus here ends the edit and raises onEndEdit.
    if (focused()) focus(nullptr);
}

void InputField::show() {
    // The composing text is spliced in for display alone; it also hides the placeholder, since the
    // shown text is then not empty.
    const std::string shown =
        composing_.empty() ? text_ : text::slice(text_, 0, caret_) + composing_ + text::slice(text_, caret_);
    if (Text* view = textView.get()) view->setText(shown);
    if (Node* hint = placeholder.get()) hint->setActive(shown.empty());
    Node* caret = caretView.get();
    if (!caret) return;
    caret->setActive(focused());
    Text* view = textView.get();
    const auto* box = view ? view->node().get<RectTransform>() : nullptr;
    if (!view || !box) return;
    // Where the caret stands: after the text before it, from the left edge of the text's box.
    const std::string before = text::slice(shown, 0, caret_ + text::length(composing_));
    TextBlock block = view->block(0);
    block.runs = {{before, view->color}};
    // Measured without wrapping, because the caret needs the width of a single line.
    block.wrapWidth = 0;
    const float width = before.empty() ? 0 : engine().platform().painter.measure(block).x;
    const Vec3 at = caret->localPosition();
    // Adds the text node's position to its box's left edge, so the caret is taken to share the
    // text node's parent. With the node at 0, a left edge of -100 and 35 units of text, the caret
    // stands at -65.
    const Vec2 origin = Vec2(view->node().localPosition()) + box->rect().min;
    caret->setLocalPosition({origin.x + width, at.y, at.z});
}

}  // namespace engine
