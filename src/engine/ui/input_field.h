#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

/// A one-line text field. A tap focuses it; while focused it takes typed text, the input method's composing text,
/// pastes from the system clipboard, and moves its caret with the arrow, Home and End keys. The limit counts
/// characters, not bytes.
class InputField : public Selectable {
public:
    /// Gets the text so far, the caret's position and the character typed there; answers the character to insert, or 0
    /// to refuse it.
    using Filter = std::function<char32_t(const std::string& text, int caret, char32_t added)>;

    /// Shows the text, and the composing text at the caret.
    Handle<Text> textView;
    /// Shown while the field is empty.
    Handle<Node> placeholder;
    /// Shown at the caret while focused.
    Handle<Node> caretView;
    /// 0 for none.
    int characterLimit = 0;
    Filter filter;
    Event<const std::string&> onValueChanged;
    /// When focus leaves, or Enter is pressed.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Set by the app, unfiltered but cut to the limit.
    void setText(std::string text);
    /// In characters.
    int caret() const { return caret_; }
    const std::string& composing() const { return composing_; }

    bool focused() const;
    /// Gives the keyboard to this field, or to none; the field that loses it ends its edit.
    static void focus(InputField* field);
    static InputField* focusedField();

    /// Inserts at the caret, one character at a time through the filter and within the limit.
    void insert(std::string_view typed);
    /// Inserts the system clipboard's text.
    void paste();

    void click(const PointerEvent&) override { focus(this); }

protected:
    void update() override;
    void onDisable() override;

private:
    void changed();
    void show();

    std::string text_, composing_;
    int caret_ = 0;
};

}  // namespace engine
