/*
 * Runs the countdown of a card: `Play` hooks up the close button and a step for each frame, both
 * held by `_playing`, and whichever finishes first goes through `Close`.
 */
#include "platform/adverts/AdvertCard.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kRayDegreesPerSecond = -12.0f;

}  // namespace

void AdvertCard::Play(bool hasReward) {
    _rewardHint->SetActive(hasReward);
    _close->OnClick.Connect(_playing, [this] { Close(false); });
    engine::EveryFrame(_playing, [this] { Advance(); });
    ShowTimeLeft();
}

void AdvertCard::Advance() {
    _elapsed += engine::Time::Delta(engine::Clock::Unscaled);
    if (_elapsed >= _seconds) return Close(true);
    _rays->SetLocalAngle(_elapsed * kRayDegreesPerSecond);
    ShowTimeLeft();
}

void AdvertCard::ShowTimeLeft() {
    // Rounded up, so that with 4.2 seconds left it shows 5, and never 0 while the card runs.
    _countdown->SetText(std::to_string(engine::ToInt(std::ceil(_seconds - _elapsed))));
    _progress->SetFillAmount(1.0f - _elapsed / _seconds);
}

void AdvertCard::Close(bool wasWatched) {
    // Ends both the button and the frame step before the signal, so neither can raise it again.
    _playing.EndAll();
    OnClose.Raise(wasWatched);
}

}  // namespace platform
