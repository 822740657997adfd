#pragma once

#include "screens/views/DefaultElement.h"

/// The button of an advert boost. It counts down the running boost in white, and after that the
/// wait for the next advert in red, on a darkened face. Its owner feeds it both times on every tick.
class TimerButton : public DefaultElement {
public:
    /// A click while there is no wait.
    engine::Signal<> OnClick;
    /// A click during the wait.
    engine::Signal<> OnReuseTime;

    void Init() override;

    /// The seconds left of the boost; 0 when none runs.
    void SetNowTime(float seconds);
    /// The seconds left of the wait; 0 when there is none.
    void SetReuseTime(float seconds);
    bool IsActiveTimer() const { return _isActiveTimer; }
    void SetBtnSprite(engine::Sprite sprite) { _btnImg->SetSprite(sprite); }

private:
    static constexpr engine::Color kWaitTextColor{1.0f, 0.0f, 0.0f};
    static constexpr engine::Color kWaitButtonColor{0.3f, 0.3f, 0.3f};

    void ShowTime(float seconds);
    void ShowWait();

    engine::Handle<engine::Button> _btn;
    engine::Handle<engine::Label> _timeText;
    engine::Handle<engine::Image> _btnImg;
    bool _isActiveTimer = false;
    bool _isActiveReuseTimer = false;
    int _shownSeconds = -1;
};
