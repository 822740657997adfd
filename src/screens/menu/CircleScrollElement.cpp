/*
 * Turns an angle into a place on the circle; the tween only changes Angle, so the icon moves once
 * UpdateElementPosition is called again.
 */
#include "screens/menu/CircleScrollElement.h"

#include <cmath>

void CircleScrollElement::Init() {
    ElementRectTransform = Node();
    ElementButton = Node().Get<engine::Button>();
    _img = Node().Get<engine::Image>();
}

void CircleScrollElement::UpdateElementPosition(float radius) {
    const float radians = Angle * engine::kRadiansPerDegree;
    ElementRectTransform->SetAnchoredPosition({std::cos(radians) * radius, std::sin(radians) * radius});
}

engine::Tween CircleScrollElement::DOBlendedCircleAngle(float value, float duration) {
    // The end value is fixed at the call, from the angle of that moment.
    return engine::tween::Value(
        *this, [this] { return Angle; }, [this](float angle) { Angle = angle; }, Angle + value, duration);
}
