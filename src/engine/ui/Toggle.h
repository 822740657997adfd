#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A check box. Its `checkmark` node is active while it is on.
class Toggle : public Control {
public:
    /// On a change only, by the player or from code.
    Signal<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

private:
    void Awake() override;
    void HandleClick(const PointerEvent&) override { SetIsOn(!_isOn); }
    void ShowValue();

    bool _isOn = false;
    Handle<engine::Node> _checkmark;

    ENGINE_FIELDS(Control, _isOn, _checkmark)
};

}  // namespace engine
