#pragma once

#include "engine/Core.h"
#include "engine/ui/Image.h"

/// A bar of two fills. The front one jumps to each new value and the one behind it follows a moment
/// later, so that a change leaves a trail. Set the maximum before the first value.
class TwoColorGage : public engine::Component {
public:
    float FillAmoundDuration = 0.3f;
    float EffectDelay = 0.1f;
    /// Whether the trail follows at all.
    bool IsEffect = true;

    int CurValue() const { return engine::ToInt(_curValue); }
    int MaxValue() const { return engine::ToInt(_maxValue); }
    /// The value as a share of the maximum; 0 while the maximum is 0.
    float Gage() const { return _maxValue == 0.0f ? 0.0f : _curValue / _maxValue; }

    /// With `isMaintainPercent` the bar stays as it is until the next value.
    void SetMaxValue(float max, bool isMaintainPercent = false);
    virtual void SetGage(float cur);

protected:
    engine::Handle<engine::Image> _hpGage;

private:
    void MoveTrail();

    engine::Handle<engine::Image> _effectGage;
    engine::Subscription _hpEffectDisposable;
    float _maxValue = 0.0f;
    float _curValue = 0.0f;

    ENGINE_FIELDS(engine::Component, _hpGage, _effectGage, FillAmoundDuration, EffectDelay, IsEffect)
};
