/*
 * Derives the number of letters from the unscaled time since the message began, so a slow frame
 * catches up by showing several at once.
 */
#include "progression/tutorial/Typewriter.h"

#include "engine/input/Input.h"

using namespace engine;

void Typewriter::Write(Label& label, const std::string& text) {
    EndAll();
    _label = label;
    _inputText = DecodeUtf8(text);
    _label->SetText("");
    EveryFrame(*this, [this, start = Time::Now(Clock::Unscaled)] {
        Show(static_cast<std::size_t>((Time::Now(Clock::Unscaled) - start) / kLetterSeconds));
    });
    After(*this, kSkipDelay,
          [this] { Frames().Where(Input::PointerReleased).Connect(*this, [this] { Show(_inputText.size()); }); });
}

void Typewriter::Show(std::size_t letters) {
    _label->SetText(EncodeUtf8(_inputText.substr(0, letters)));
    // A late frame may ask for more letters than exist; substr stops at the end.
    if (letters >= _inputText.size()) EndAll();
}
