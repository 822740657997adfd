/*
 * Adds the text to the base switch; being an override, it also runs for clicks and `Init`.
 */
#include "screens/widgets/buttons/BtnTextSlider.h"

void BtnTextSlider::SetOnOff(bool isOn) {
    BtnSlider::SetOnOff(isOn);
    _onoffText->SetText(isOn ? "ON" : "OFF");
    _onoffText->Node().SetAnchoredPosition((isOn ? _onTextRect : _offTextRect)->AnchoredPosition());
}
