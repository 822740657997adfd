/*
 * Runs one bobbing sequence at a time on a finger image, from its authored place or from a given
 * world point. Each start kills the previous sequence before it places the finger, because the bob
 * is relative to where the finger stands.
 */
#include "screens/widgets/guidance/FingerElement.h"

#include "screens/widgets/CanvasUnits.h"
#include "screens/widgets/guidance/PointerMotions.h"

void FingerElement::Init() {
    DefaultElement::Init();
    _fingerImg = GetImage("Image/Finger");
    _defaultPos = _fingerImg->Node().AnchoredPosition();
}

void FingerElement::FingerAnimation() {
    _fingerSequence.Kill();
    // A killed bob can stop anywhere in its stroke, so the finger goes back first.
    _fingerImg->Node().SetAnchoredPosition(_defaultPos);
    _fingerSequence = BobFinger(_fingerImg->Node(), {1.0f, 0.0f});
}

void FingerElement::FingerUpDownAnimation(engine::Vec2 pos) {
    _fingerSequence.Kill();
    _fingerImg->Node().SetPosition(pos);
    _fingerImg->Node().SetActive(true);
    _fingerSequence = BobFinger(_fingerImg->Node(), {0.0f, 1.0f});
}

void FingerElement::PointAt(const engine::Node& target) {
    constexpr engine::Vec2 kLift{0.0f, 100.0f / kWorldUnitsPerCanvasUnit};
    // The lift is added in this element's local space and the sum is turned back into a world
    // point.
    FingerUpDownAnimation(Node().ToWorld(Node().ToLocal(target.Position()) + kLift));
}

void FingerElement::Clear() {
    _fingerImg->Node().SetActive(false);
    _fingerSequence.Kill();
}
