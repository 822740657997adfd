/*
 * Keeps the on/off state and shows it through the handle's place and picture and the track's
 * colour.
 */
#include "screens/widgets/buttons/BtnSlider.h"

void BtnSlider::Init(bool isOn, engine::Sprite onSprite, engine::Sprite offSprite) {
    // The sprites must be stored first, as `SetOnOff` shows one of them.
    _onSprite = onSprite;
    _offSprite = offSprite;
    SetOnOff(isOn);
}

void BtnSlider::SetOnOff(bool isOn) {
    _isOn = isOn;
    _handleImg->Node().SetAnchoredPosition((isOn ? _onRectTransform : _offRectTransform)->AnchoredPosition());
    _handleImg->SetSprite(isOn ? _onSprite : _offSprite);
    _bgImg->SetColor(isOn ? _onBgColor : _offBgColor);
}

void BtnSlider::OnClickSlideBtn(std::function<void(bool)> onClick) {
    _slideBtn->OnClick.Connect(*this, [this, onClick = std::move(onClick)] {
        // Flipped before the callback, so `IsOn` already agrees with its argument. The state is
        // read again afterwards: a callback that calls `SetOnOff` with the old value thereby
        // refuses the change.
        _isOn = !_isOn;
        onClick(_isOn);
        SetOnOff(_isOn);
    });
}
