/*
 * Turns the pointer's place along the track into a value, then moves the fill and the handle to
 * match.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
    // Compared this way round, a NaN, which a track without width can give, ends as the minimum.
    value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    if (_value == value) return;
    _value = value;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::Awake() {
    Control::Awake();
    ShowValue();
}

void Slider::HandleDown(const PointerEvent& event) {
    Control::HandleDown(event);
    HandleDrag(event);
}

void Slider::HandleDrag(const PointerEvent& event) {
    // A handle straight under the scene has no parent to slide along.
    const engine::Node* parent = _handle ? _handle->Parent() : nullptr;
    const engine::Node& track = parent ? *parent : Node();
    Rect rect = track.LocalRect();
    // With ends of 0 and 10, a point 30 units into a track of 120 gives 2.5; SetValue clamps
    // points outside the track.
    SetValue(Lerp(_minValue, _maxValue, (ToLocal(track, event.position).x - rect.min.x) / rect.Size().x));
}

void Slider::ShowValue() {
    float share = _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0.0f;
    if (_fill) _fill->SetFillAmount(share);
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

}  // namespace engine
