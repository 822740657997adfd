/*
 * Switches a menu icon between its plain and its locked look: one call stores the flag, toggles
 * the padlock and tints the image on the node itself.
 */
#include "screens/widgets/buttons/LockBtn.h"

#include "screens/widgets/ColorData.h"

void LockBtn::Init() {
    DefaultElement::Init();
    _lockImg = *GetImage("Image/Lock");
    _defaultIcon = Node().Get<engine::Image>();
}

void LockBtn::SetIsLock(bool isLock) {
    _isLock = isLock;
    _lockImg->Node().SetActive(isLock);
    _defaultIcon->SetColor(isLock ? ColorData::CommonDisableButtonColor.WithAlpha(kLockedAlpha)
                                  : engine::Color::White());
}
