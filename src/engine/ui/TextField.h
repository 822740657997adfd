#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine {

/// Which characters can be typed. Code can set any text.
enum class TextContent { Any, Integer, Decimal };

/// One line of editable text. A click gives it the keyboard; Enter, or a press elsewhere, ends that.
class TextField : public Control {
public:
    /// On a change only, by the player or from code.
    Signal<const std::string&> OnValueChanged;
    /// When it loses the keyboard.
    Signal<const std::string&> OnEndEdit;

    /// The field that has the keyboard, if any.
    static Handle<TextField> Focused();

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    /// As if the player had selected everything and typed this.
    void TypeOver(std::string_view typed);

    bool IsFocused() const { return Focused().Get() == this; }
    void Focus();
    void EndEdit();

private:
    void Awake() override;
    void OnDisable() override;
    void HandleSelect(bool isSelected) override;
    void HandleClick(const PointerEvent& event) override;

    void ReadKeys();
    void Insert(std::u32string& text, std::string_view typed);
    bool Accepts(char32_t codePoint) const;
    void Store(const std::string& text);
    float CaretOffset() const;
    void Show();

    std::string _text;
    TextContent _content = TextContent::Any;
    int _characterLimit = 256;
    /// Left-aligned and unwrapped. It slides inside its parent to keep the caret in view.
    Handle<Label> _label;
    Handle<engine::Node> _placeholder;
    /// A child of the label.
    Handle<engine::Node> _caret;

    std::size_t _caretIndex = 0;
    double _caretMovedAt = 0.0;
    Subscription _editing;

    ENGINE_FIELDS(Control, _text, _content, _characterLimit, _label, _placeholder, _caret)
};

}  // namespace engine
