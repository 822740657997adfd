#pragma once

#include "engine/ui/Button.h"
#include "screens/views/UiView.h"

/// Covers the screen and goes away at a click anywhere but on the ship.
class DisableView : public UiView {
public:
    engine::Signal<> OnClickDisableBtn;

    engine::Task<> Init() override;

private:
    void HandleClick();

    ViewElement<engine::Button> _btnElements;
};
