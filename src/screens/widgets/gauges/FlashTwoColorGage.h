#pragma once

#include "screens/widgets/gauges/TwoColorGage.h"

/// A gauge whose front fill flashes with every new value.
class FlashTwoColorGage : public TwoColorGage {
public:
    bool IsFlash = false;
    engine::Color FlashColor;

    void SetGage(float cur) override;

private:
    static constexpr float kFadeSeconds = 0.2f;

    void Awake() override;

    engine::Sequence _sequence;

    ENGINE_FIELDS(TwoColorGage, IsFlash, FlashColor)
};
