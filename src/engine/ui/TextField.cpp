/*
 * Edits one line of text with the keyboard, which one field at a time owns through a shared
 * global. Focus takes it over and starts reading keys each frame; EndEdit gives it back and
 * reports the text. Changes pass through Store, which brings the label and caret up to date
 * through Show before it raises OnValueChanged. The text is kept as UTF-8 but the caret counts
 * code points, so edits work on a decoded copy.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Global.h"
#include "engine/data/Text.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

constexpr double kBlinkSeconds = 0.5;

struct Keyboard {
    Handle<TextField> owner;
};

}  // namespace

Handle<TextField> TextField::Focused() {
    return Global<Keyboard>().owner;
}

void TextField::SetText(const std::string& text) {
    if (text == _text) return;
    _caretIndex = DecodeUtf8(text).size();
    Store(text);
}

void TextField::TypeOver(std::string_view typed) {
    std::u32string text;
    _caretIndex = 0;
    Insert(text, typed);
    Store(EncodeUtf8(text));
}

void TextField::Focus() {
    if (IsFocused() || !IsResponsive()) return;
    // The other field must end its edit while it still owns the keyboard, as EndEdit does nothing
    // for a field without focus.
    if (Handle<TextField> other = Focused()) other->EndEdit();
    Global<Keyboard>().owner = *this;
    _caretIndex = DecodeUtf8(_text).size();
    _editing = EachFrame([this] { ReadKeys(); });
    Show();
}

void TextField::EndEdit() {
    if (!IsFocused()) return;
    // Cleared first, so that Show and the listeners find the field unfocused and a nested EndEdit
    // returns at once.
    Global<Keyboard>().owner = nullptr;
    _editing.End();
    Show();
    OnEndEdit.Raise(std::string(_text));
}

void TextField::Awake() {
    Control::Awake();
    if (!_label || !_caret) throw AuthoringError(Node().FullName() + ": a TextField needs a \"label\" and a \"caret\"");
    Show();
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextField::HandleSelect(bool isSelected) {
    Control::HandleSelect(isSelected);
    if (!isSelected) EndEdit();
}

void TextField::HandleClick(const PointerEvent& event) {
    // Taken before Focus, which can slide the label and so change what lies under the pointer.
    float x = ToLocal(_label->Node(), event.position).x;
    Focus();
    // Counts the characters whose middle is left of the click: with three of width 10, a click at
    // 17 passes the middles 5 and 15 and puts the caret at 2.
    _caretIndex = std::ranges::count_if(_label->LaidOut().characters, [x](const PlacedCharacter& each) {
        return each.position.x + each.advance * 0.5f < x;
    });
    Show();
}

void TextField::ReadKeys() {
    std::u32string text = DecodeUtf8(_text);
    std::size_t caretBefore = _caretIndex;
    Insert(text, Input::TypedText());
    if (Input::KeyPressed(Key::Backspace) && _caretIndex > 0) text.erase(--_caretIndex, 1);
    // At the end of the text this removes nothing, but an index beyond the end would throw, so the
    // caret must stay within the text.
    if (Input::KeyPressed(Key::Delete)) text.erase(_caretIndex, 1);
    if (Input::KeyPressed(Key::Left) && _caretIndex > 0) --_caretIndex;
    if (Input::KeyPressed(Key::Right) && _caretIndex < text.size()) ++_caretIndex;
    if (Input::KeyPressed(Key::Home)) _caretIndex = 0;
    if (Input::KeyPressed(Key::End)) _caretIndex = text.size();

    // A caret that only moved is stored too, because Show slides the line and restarts the blink;
    // OnValueChanged stays quiet then.
    if (std::string edited = EncodeUtf8(text); edited != _text || _caretIndex != caretBefore) Store(edited);
    if (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Tab) || !IsResponsive()) EndEdit();
    double stillFor = Time::Now(Clock::Unscaled) - _caretMovedAt;
    // Shown for the first half of each second: after 0.7 s at rest it is hidden, after 1.2 s it is
    // back.
    _caret->SetActive(IsFocused() && std::fmod(stillFor, 2.0 * kBlinkSeconds) < kBlinkSeconds);
}

void TextField::Insert(std::u32string& text, std::string_view typed) {
    // The limit counts code points, not bytes, and what goes beyond it is dropped.
    for (char32_t codePoint : DecodeUtf8(typed))
        if (Accepts(codePoint) && std::ssize(text) < _characterLimit) text.insert(_caretIndex++, 1, codePoint);
}

bool TextField::Accepts(char32_t codePoint) const {
    if (_content == TextContent::Any) return codePoint >= ' ';
    bool isDigit = codePoint >= '0' && codePoint <= '9';
    return isDigit || codePoint == '-' || (codePoint == '.' && _content == TextContent::Decimal);
}

void TextField::Store(const std::string& text) {
    bool hasChanged = std::exchange(_text, text) != text;
    Show();
    if (hasChanged) OnValueChanged.Raise(text);
}

/// From the left end of the text.
float TextField::CaretOffset() const {
    const auto& characters = _label->LaidOut().characters;
    float offset = 0.0f;
    for (std::size_t i = 0; i < std::min(_caretIndex, characters.size()); ++i) offset += characters[i].advance;
    return offset;
}

void TextField::Show() {
    _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !IsFocused());
    _caret->SetActive(IsFocused());
    _caretMovedAt = Time::Now(Clock::Unscaled);

    engine::Node& line = _label->Node();
    float slide = 0.0f;
    if (IsFocused()) {
        float caret = CaretOffset();
        float room = line.Parent()->Size().x - _caret->Size().x;
        float mostSlide = std::max({_label->LaidOut().size.x - room, caret - room, 0.0f});
        // Keeps the present slide unless the caret would leave the view. With room 100 and text
        // 160 wide, a caret at 150 slides the line by 50; moved back to 30, it brings the slide
        // down to 30.
        slide = std::min({std::max({-line.AnchoredPosition().x, caret - room, 0.0f}), caret, mostSlide});
        _caret->SetAnchoredPosition({caret, _caret->AnchoredPosition().y});
    }
    line.SetAnchoredPosition({-slide, line.AnchoredPosition().y});
}

}  // namespace engine
