/*
 * Shows the locked state through the padlock and the button's colours only; whether the button is
 * interactable is not touched. `Init` must run before `SetIsLock`.
 */
#include "screens/widgets/buttons/BanBtn.h"

#include "foundation/util/Extensions.h"
#include "screens/widgets/ColorData.h"

void BanBtn::Init() {
    DefaultElement::Init();
    // Without an icon the handle stays empty, and `SetIsLock` skips the padlock.
    if (HasIcon) _lockImg = *GetImage("Image/Lock");
    _defaultBtn = Node().Get<engine::Button>();
}

void BanBtn::SetIsLock(bool isLock) {
    _isLock = isLock;
    if (_lockImg) _lockImg->Node().SetActive(isLock);
    if (isLock) {
        ButtonExtensions::ChangeColors(*_defaultBtn, ColorData::CommonDisableButtonColor);
    } else {
        // Unlocking applies the common colours, not those the button had before it was locked.
        _defaultBtn->SetColors(ColorData::CommonButtonColorBlock);
    }
}
