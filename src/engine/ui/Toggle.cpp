/*
 * Keeps the checkmark in step with an on-off value, and raises OnValueChanged only when that value
 * changes.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    ShowValue();
    OnValueChanged.Raise(isOn);
}

void Toggle::Awake() {
    Control::Awake();
    ShowValue();
}

void Toggle::ShowValue() {
    if (_checkmark) _checkmark->SetActive(_isOn);
}

}  // namespace engine
