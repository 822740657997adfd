/*
 * Turns the hovered, pressed, selected and interactable flags into one colour and one scale. The
 * handlers and setters change a flag or the colours and then call ShowState, which hands the
 * results to the target graphic and to the drawn scale.
 */
#include "engine/ui/Control.h"

#include <utility>

namespace engine {

void Control::SetInteractable(bool isInteractable) {
    if (_interactable == isInteractable) return;
    _interactable = isInteractable;
    ShowState();
}

void Control::SetColors(const ColorBlock& colors) {
    if (_colors == colors) return;
    _colors = colors;
    ShowState();
}

void Control::Awake() {
    ShowState();
}

void Control::OnEnable() {
    _enabledInFrame = Time::Frame();
}

void Control::OnDisable() {
    // Without this, a control hidden while held down could still look pressed when it comes back.
    _isHovered = _isPressed = _isSelected = false;
    ShowState();
}

void Control::HandleHover(bool isOver) {
    if (std::exchange(_isHovered, isOver) != isOver) ShowState();
}

void Control::HandleSelect(bool isSelected) {
    _isSelected = isSelected;
    ShowState();
}

void Control::HandleDown(const PointerEvent&) {
    _isPressed = true;
    ShowState();
}

void Control::HandleUp(const PointerEvent&) {
    _isPressed = false;
    ShowState();
}

// The first match wins, so a disabled control keeps its disabled colour even while held, and
// selection shows only without a press or hover.
Color Control::StateColor() const {
    if (!_interactable) return _colors.disabled;
    if (_isPressed) return _colors.pressed;
    if (_isHovered) return _colors.highlighted;
    return _isSelected ? _colors.selected : _colors.normal;
}

void Control::ShowState() {
    // A screen that has just been shown and set up must not be seen fading into its state.
    bool isSeen = IsLive() && Time::Frame() != _enabledInFrame;
    float squash = _isPressed && _interactable ? _pressedScale : 1.0f;
    // Compared with the goal rather than the current value, so a hover in the middle of a squash
    // does not start it again.
    if (squash != _drawnScale.Goal()) _drawnScale.GoTo(squash, isSeen ? kSquashSeconds : 0.0f);

    Color brightness{_colors.multiplier, _colors.multiplier, _colors.multiplier};
    if (Handle<Graphic> target = TargetGraphic()) {
        target->FadeStateColor(StateColor() * brightness, isSeen ? _colors.fadeSeconds : 0.0f);
        target->ReplaceOwnColor(_interactable ? std::nullopt : _disabledFace);
    }
}

}  // namespace engine
