/*
 * Drives a finger and a circle with separate looping sequences. The finger has two, a tap and a
 * drag, and starting either goes through Clear, which kills both, so they don't pull at the same
 * node together. The circle runs on until Stop or a fresh start. Init must come before any
 * animation, since it looks up the images.
 */
#include "screens/widgets/guidance/HighlightElement.h"

#include "screens/widgets/guidance/PointerMotions.h"

namespace tween = engine::tween;

void HighlightElement::Init() {
    DefaultElement::Init();
    _maskImg = *GetImage("Image/Mask");
    _fingerImg = *GetImage("Image/Finger");
    _circleImg = *GetImage("Image/Circle");
}

void HighlightElement::SetActiveElement(bool isMask, bool isFinger, bool isCircle) {
    _maskImg->Node().SetActive(isMask);
    _fingerImg->Node().SetActive(isFinger);
    _circleImg->Node().SetActive(isCircle);
}

void HighlightElement::CircleAnimation() {
    _circleSequence.Kill();
    _circleSequence = PulseCircle(_circleImg->Node());
}

void HighlightElement::FingerAnimation(engine::Vec2 rest) {
    Clear();
    // Has to follow Clear, which puts the finger at kFingerRest and would undo another `rest`.
    _fingerImg->Node().SetAnchoredPosition(rest);
    _fingerSequence = BobFinger(_fingerImg->Node(), {0.0f, 1.0f});
}

void HighlightElement::FingerDragAnimation(engine::Vec2 dest) {
    Clear();
    engine::Node& finger = _fingerImg->Node();
    // Zero is the spot itself. With `dest` {200, 0} a loop goes from {0, 100} down to the spot in
    // 0.5 seconds and on to {200, 0} in another 0.5.
    _fingerDragSequence = engine::Sequence(*this)
                              .Append(tween::AnchorMove(finger, engine::Vec2(0.0f), kDragStrokeSeconds))
                              .Append(tween::AnchorMove(finger, dest, kDragStrokeSeconds));
    _fingerDragSequence.SetLoops(engine::Tween::kForever).SetUnscaled();
}

void HighlightElement::Clear() {
    StopDrag();
    _fingerImg->Node().SetAnchoredPosition(kFingerRest);
}

void HighlightElement::StopDrag() {
    _fingerDragSequence.Kill();
    _fingerSequence.Kill();
    tween::Kill(_fingerImg->Node());
}

void HighlightElement::Stop() {
    StopDrag();
    _circleSequence.Kill();
}
