/*
 * Turns vertical drags into single steps of a ring of icons. Init gathers the icons,
 * RepositionElement spreads them by angle, and Update places them from their angles every frame,
 * so a step only has to animate angles. _isDrag is false while a step runs, which holds back
 * further drags.
 */
#include "screens/menu/CircleScroll.h"

#include <algorithm>

void CircleScroll::Init() {
    CircleElements = Node().FindAllInChildren<CircleScrollElement>();
    for (const auto& element : CircleElements) element->Init();

    const engine::PointerEvents& events = *Node().Get<engine::PointerEvents>();
    events.OnDrag.Connect(*this, &CircleScroll::Drag);
    events.OnBeginDrag.Connect(*this, &CircleScroll::StartDrag);
}

void CircleScroll::RepositionElement() {
    // With a start of 90 and a factor of 30, the icons stand at 90, 60, 30 and so on.
    for (std::size_t i = 0; i < CircleElements.size(); ++i)
        CircleElements[i]->Angle = StartAngle - AngleFactor * static_cast<float>(i);
}

void CircleScroll::Update() {
    for (const auto& element : CircleElements) element->UpdateElementPosition(Radius);
}

void CircleScroll::StartDrag(const engine::PointerEvent& pointer) {
    _startPosition = pointer.pressPosition;
}

void CircleScroll::Drag(const engine::PointerEvent& pointer) {
    if (!_isDrag || CircleElements.empty()) return;
    // Measured from the press, so a finger held beyond the threshold can trigger another step once
    // the last has ended.
    const float rise = pointer.position.y - _startPosition.y;
    if (rise > kDragPixels && (IsContinuesSpin || CircleElements.back()->Angle < MinAngle)) {
        DOAngle(AngleFactor);
    } else if (rise < -kDragPixels && (IsContinuesSpin || CircleElements.front()->Angle > MaxAngle)) {
        DOAngle(-AngleFactor);
    }
}

void CircleScroll::DOAngle(float angle) {
    if (CircleElements.empty()) return;
    _isDrag = false;
    WrapElements(angle);

    engine::Tween last;
    for (const auto& element : CircleElements) last = element->DOBlendedCircleAngle(angle, kStepSeconds);
    // All the tweens last equally long, so the end of the last one stands for all.
    last.OnComplete(*this, [this] { _isDrag = true; });
    OnScroll.Raise(angle > 0.0f ? 1 : -1);
}

void CircleScroll::WrapElements(float step) {
    // Each icon wraps once at most, even on an arc that is too short to hold any.
    for (std::size_t wrapped = 0; wrapped < CircleElements.size(); ++wrapped) {
        CircleScrollElement& first = *CircleElements.front();
        CircleScrollElement& last = *CircleElements.back();
        // With a maximum of 90 and a step of 30, icons at 90, 60, 30, 0 become 60, 30, 0, -30, and
        // the step then brings them to 90, 60, 30, 0. Rotating the list keeps the front and back
        // icons at the ends of the arc.
        if (step > 0.0f && first.Angle + step > MaxAngle) {
            first.Angle = last.Angle - step;
            std::rotate(CircleElements.begin(), CircleElements.begin() + 1, CircleElements.end());
        } else if (step <= 0.0f && last.Angle + step < MinAngle) {
            last.Angle = first.Angle - step;
            std::rotate(CircleElements.begin(), CircleElements.end() - 1, CircleElements.end());
        } else {
            return;
        }
    }
}
