#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Clicks when the pointer is pressed and released on it, with no drag in between.
class Button : public Control {
public:
    Button() : Control(kPressedScale) {}

    Signal<> OnClick;

private:
    static constexpr float kPressedScale = 0.95f;

    void HandleClick(const PointerEvent&) override { OnClick.Raise(); }
};

}  // namespace engine
