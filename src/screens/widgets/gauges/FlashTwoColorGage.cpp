/*
 * Plays a recolouring of the front fill, to FlashColor and back, on top of the base gauge's own
 * update.
 */
#include "screens/widgets/gauges/FlashTwoColorGage.h"

void FlashTwoColorGage::Awake() {
    engine::Color defaultColor = _hpGage->GetColor();
    _sequence = engine::Sequence(*this)
                    .Append(engine::tween::Recolor(*_hpGage, FlashColor, kFadeSeconds))
                    .Append(engine::tween::Recolor(*_hpGage, defaultColor, kFadeSeconds));
    // Built once and kept, so that each new value can replay it from the start.
    _sequence.Keep().Pause();
}

void FlashTwoColorGage::SetGage(float cur) {
    TwoColorGage::SetGage(cur);
    if (IsFlash) _sequence.Restart();
}
