#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace engine {

/// What a control's target graphic is multiplied by in each state.
struct ColorBlock {
    Color normal;
    Color highlighted = Color::Rgb(0xf5f5f5);
    Color pressed = Color::Rgb(0xc8c8c8);
    Color selected;
    Color disabled = Color::Rgb(0xc8c8c8);
    float multiplier = 1.0f;
    float fadeSeconds = 0.1f;

    bool operator==(const ColorBlock&) const = default;

    ENGINE_RECORD(normal, highlighted, pressed, selected, disabled, multiplier, fadeSeconds)
};

/// The base of the widgets that can be pressed and disabled, and that show it.
class Control : public PointerHandler {
public:
    /// The control's own flag; `IsResponsive` also asks the groups above it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable);
    bool IsResponsive() const override { return _interactable && PointerHandler::IsResponsive(); }

    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    /// The graphic that shows the state: the node's own, unless another is set.
    Handle<Graphic> TargetGraphic() const { return _target ? _target : Node().Get<Graphic>(); }

    /// For the canvas, which draws the control this much smaller while its node keeps its scale.
    float DrawnScale() const { return _drawnScale.Value(); }

protected:
    explicit Control(float pressedScale = 1.0f) : _pressedScale(pressedScale) {}

    void Awake() override;
    void OnDisable() override;
    void HandleSelect(bool isSelected) override;
    void HandleDown(const PointerEvent& event) override;

private:
    static constexpr float kSquashSeconds = 0.06f;

    void OnEnable() override;
    bool TakesPresses() const override { return true; }
    void HandleHover(bool isOver) override;
    void HandleUp(const PointerEvent& event) override;
    Color StateColor() const;
    void ShowState();

    bool _interactable = true;
    Handle<Graphic> _target;
    ColorBlock _colors;
    /// Takes the place of the target's own colour while disabled, since no multiplier turns a hue grey.
    std::optional<Color> _disabledFace;
    float _pressedScale;

    bool _isHovered = false;
    bool _isPressed = false;
    bool _isSelected = false;
    std::uint64_t _enabledInFrame = 0;
    Transition<float> _drawnScale{1.0f};

    ENGINE_FIELDS(PointerHandler, _interactable, _target, _colors, _disabledFace, _pressedScale)
};

}  // namespace engine
