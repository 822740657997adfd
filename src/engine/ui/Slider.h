#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

/// A number set by pressing or dragging along a horizontal track, which is the `handle`'s parent.
class Slider : public Control {
public:
    /// On a change only, by the player or from code.
    Signal<float> OnValueChanged;

    float Value() const { return _value; }
    /// Keeps it between the ends.
    void SetValue(float value);

private:
    void Awake() override;
    bool TakesDrags() const override { return IsInteractable(); }
    void HandleDown(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void ShowValue();

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    Handle<Image> _fill;
    Handle<engine::Node> _handle;

    ENGINE_FIELDS(Control, _value, _minValue, _maxValue, _fill, _handle)
};

}  // namespace engine
