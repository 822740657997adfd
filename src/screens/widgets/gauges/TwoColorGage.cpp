/*
 * Turns a value and a maximum into the fills of two images. A new value moves the front fill at
 * once and schedules the trail, which reads the share only when its delay is over.
 */
#include "screens/widgets/gauges/TwoColorGage.h"

void TwoColorGage::SetMaxValue(float max, bool isMaintainPercent) {
    _maxValue = max;
    if (!isMaintainPercent) _hpGage->SetFillAmount(Gage());
}

void TwoColorGage::SetGage(float cur) {
    _curValue = cur;
    // Drops a trail still waiting for its delay, so a quick run of values ends in one move to the
    // latest.
    _hpEffectDisposable.End();
    if (_maxValue != 0.0f && CurValue() == MaxValue()) _effectGage->SetFillAmount(1.0f);
    _hpGage->SetFillAmount(Gage());
    if (IsEffect) _hpEffectDisposable = engine::After(*this, EffectDelay, [this] { MoveTrail(); });
}

void TwoColorGage::MoveTrail() {
    engine::tween::Kill(*_effectGage);
    engine::tween::Fill(*_effectGage, Gage(), FillAmoundDuration);
}
