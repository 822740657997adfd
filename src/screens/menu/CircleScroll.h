#pragma once

#include <vector>

#include "engine/ui/PointerEvents.h"
#include "screens/menu/CircleScrollElement.h"

/// A ring of icons that turns in steps while the player drags up or down on it. An icon that passes
/// one end of the arc comes back at the other. Angles are degrees counter-clockwise from the right.
class CircleScroll : public engine::Component {
public:
    /// A step has begun: +1 counter-clockwise, -1 clockwise.
    engine::Signal<int> OnScroll;

    float Radius = 0.0f;
    /// Of the first icon; the others follow clockwise.
    float StartAngle = 0.0f;
    /// Between two icons, and of one step.
    float AngleFactor = 1.0f;
    float MinAngle = 0.0f;
    float MaxAngle = 0.0f;
    /// Otherwise it only turns to bring in an icon that lies beyond the arc.
    bool IsContinuesSpin = false;
    /// In clockwise order, which changes as they wrap.
    std::vector<engine::Handle<CircleScrollElement>> CircleElements;

    /// Needs `PointerEvents` on its node.
    void Init();
    void RepositionElement();
    void StartDrag(const engine::PointerEvent& pointer);
    void Drag(const engine::PointerEvent& pointer);
    /// Turns by one step of `angle` degrees.
    void DOAngle(float angle);

    /// Only a note for its owner: the ring takes drags either way.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    static constexpr float kDragPixels = 30.0f;
    static constexpr float kStepSeconds = 0.2f;

    void Update() override;
    void WrapElements(float step);

    engine::Vec2 _startPosition{0.0f};
    /// False while a step is under way.
    bool _isDrag = true;
    bool _interactable = false;

    ENGINE_FIELDS(engine::Component, Radius, StartAngle, AngleFactor, MinAngle, MaxAngle, IsContinuesSpin)
};
