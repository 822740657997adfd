#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace platform {

/// The stand-in advert on screen. It counts down in unscaled time, and can be closed before the end.
class AdvertCard : public engine::Component {
public:
    /// Raised once, with whether the card was watched to its end.
    engine::Signal<bool> OnClose;

    void Play(bool hasReward);

private:
    void Advance();
    void ShowTimeLeft();
    void Close(bool wasWatched);

    float _seconds = 5.0f;
    engine::Handle<engine::Label> _countdown;
    engine::Handle<engine::Image> _progress;
    engine::Handle<engine::Button> _close;
    engine::Handle<engine::Node> _rewardHint;
    engine::Handle<engine::Node> _rays;

    float _elapsed = 0.0f;
    engine::Lifetime _playing;

    ENGINE_FIELDS(Component, _seconds, _countdown, _progress, _close, _rewardHint, _rays)
};

}  // namespace platform
