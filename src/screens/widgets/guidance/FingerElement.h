#pragma once

#include "screens/views/DefaultElement.h"

/// A finger that bobs to draw the eye to a button. It keeps moving while the game stands still.
class FingerElement : public DefaultElement {
public:
    void Init() override;

    /// Bobs sideways from where it was authored. It does not show a hidden finger.
    void FingerAnimation();
    /// Shows the finger at a point of the world, bobbing up and down.
    void FingerUpDownAnimation(engine::Vec2 pos);
    /// The same, a little above the middle of a node.
    void PointAt(const engine::Node& target);
    /// Stops and hides it.
    void Clear();

private:
    engine::Handle<engine::Image> _fingerImg;
    engine::Sequence _fingerSequence;
    engine::Vec2 _defaultPos{0.0f};
};
