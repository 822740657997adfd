#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// An icon on a `CircleScroll`.
class CircleScrollElement : public engine::Component {
public:
    engine::Handle<engine::Node> ElementRectTransform;
    engine::Handle<engine::Button> ElementButton;
    /// Its place on the circle, in degrees counter-clockwise from the right.
    float Angle = 0.0f;

    void Init();
    void SetElementSprite(engine::Sprite sprite) { _img->SetSprite(sprite); }
    void UpdateElementPosition(float radius);
    /// Moves on along the circle by `value` degrees.
    engine::Tween DOBlendedCircleAngle(float value, float duration);

private:
    engine::Handle<engine::Image> _img;
};
