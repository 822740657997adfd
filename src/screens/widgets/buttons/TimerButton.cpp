/*
 * Shares one label between two countdowns, with the running boost taking precedence over the wait.
 * Feed the boost time first in a tick, because SetReuseTime goes by the flag that SetNowTime sets.
 */
#include "screens/widgets/buttons/TimerButton.h"

#include "foundation/util/Extensions.h"

void TimerButton::Init() {
    DefaultElement::Init();
    _btn = Node().Get<engine::Button>();
    _btn->OnClick.Connect(*this, [this] { (_isActiveReuseTimer ? OnReuseTime : OnClick).Raise(); });
    _btnImg = Node().Get<engine::Image>();
    _timeText = GetText("Text/Time");
    ShowWait();
}

void TimerButton::SetNowTime(float seconds) {
    _isActiveTimer = seconds > 0.0f;
    if (!_isActiveTimer) return;
    ShowTime(seconds);
    _timeText->SetColor(engine::Color::White());
    _timeText->Node().SetActive(true);
}

void TimerButton::SetReuseTime(float seconds) {
    _isActiveReuseTimer = seconds > 0.0f;
    if (_isActiveTimer) return;
    if (_isActiveReuseTimer) ShowTime(seconds);
    ShowWait();
}

void TimerButton::ShowTime(float seconds) {
    int whole = engine::ToInt(seconds);
    // The text is rebuilt only when the whole second changes, however often a time comes in.
    if (whole == _shownSeconds) return;
    _shownSeconds = whole;
    // Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds, 62 % 60 is 2, and the
    // label reads 02:05.
    _timeText->SetText(fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60));
}

void TimerButton::ShowWait() {
    if (_isActiveReuseTimer) _timeText->SetColor(kWaitTextColor);
    _timeText->Node().SetActive(_isActiveReuseTimer);
    ButtonExtensions::ChangeColors(*_btn, _isActiveReuseTimer ? kWaitButtonColor : engine::Color::White());
}
