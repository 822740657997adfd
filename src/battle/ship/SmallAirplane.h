#pragma once

#include "battle/ship/AirplaneBase.h"

/// The small and the middle ship. Their guns are fixed, so a pilot only chooses the bullet.
class SmallAirplane : public AirplaneBase {
public:
    void Init() override {
        AirplaneBase::Init();
        MountGuns(*Node().FindInChildren<AirplaneMuzzle>());
    }
};
