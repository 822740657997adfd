#pragma once

#include "engine/ui/Label.h"
#include "screens/widgets/buttons/BtnSlider.h"

/// A switch that also spells out its state, at the end that the handle leaves free.
class BtnTextSlider : public BtnSlider {
public:
    void SetOnOff(bool isOn) override;

private:
    engine::Handle<engine::Node> _onTextRect;
    engine::Handle<engine::Node> _offTextRect;
    engine::Handle<engine::Label> _onoffText;

    ENGINE_FIELDS(BtnSlider, _onTextRect, _offTextRect, _onoffText)
};
