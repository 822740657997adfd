#pragma once

#include "screens/views/DefaultElement.h"

/// The tutorial's pointer: a mask that dims all but one spot, a finger and a pulsing circle.
/// They keep moving while the game stands still.
class HighlightElement : public DefaultElement {
public:
    /// Where the finger waits above the spot, and where a tap starts unless told otherwise.
    static constexpr engine::Vec2 kFingerRest{0.0f, 100.0f};

    void Init() override;

    void SetActiveElement(bool isMask, bool isFinger, bool isCircle);
    engine::Vec2 AnchorPos() const { return Node().AnchoredPosition(); }
    void SetPosition(engine::Vec2 pos) { Node().SetAnchoredPosition(pos); }

    void CircleAnimation();
    /// The finger taps from `rest`, which is measured from the spot.
    void FingerAnimation(engine::Vec2 rest = kFingerRest);
    /// The finger comes down on the spot and drags to `dest`, which is measured from it.
    void FingerDragAnimation(engine::Vec2 dest);
    /// Stops the finger and puts it back at rest.
    void Clear();
    /// Stops the finger where it is.
    void StopDrag();
    /// Stops the circle too.
    void Stop();

private:
    static constexpr float kDragStrokeSeconds = 0.5f;

    engine::Handle<engine::Image> _maskImg;
    engine::Handle<engine::Image> _fingerImg;
    engine::Handle<engine::Image> _circleImg;
    engine::Sequence _circleSequence;
    engine::Sequence _fingerSequence;
    engine::Sequence _fingerDragSequence;
};
