#pragma once

#include <functional>

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// An on/off switch with a handle that sits at one end of a track.
class BtnSlider : public engine::Component {
public:
    void Init(bool isOn, engine::Sprite onSprite, engine::Sprite offSprite);

    bool IsOn() const { return _isOn; }
    virtual void SetOnOff(bool isOn);
    /// Makes a click flip the switch. `onClick` hears the new state before it shows. Call it once.
    void OnClickSlideBtn(std::function<void(bool)> onClick);
    void SetInteractable(bool isInteractable) { _slideBtn->SetInteractable(isInteractable); }

private:
    engine::Handle<engine::Button> _slideBtn;
    engine::Handle<engine::Node> _onRectTransform;
    engine::Handle<engine::Node> _offRectTransform;
    engine::Handle<engine::Image> _bgImg;
    engine::Handle<engine::Image> _handleImg;
    engine::Color _onBgColor;
    engine::Color _offBgColor;
    engine::Sprite _onSprite;
    engine::Sprite _offSprite;
    bool _isOn = false;

    ENGINE_FIELDS(engine::Component, _slideBtn, _onRectTransform, _offRectTransform, _bgImg, _handleImg, _onBgColor,
                  _offBgColor)
};
