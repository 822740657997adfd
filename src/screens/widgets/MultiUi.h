#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/ui/Graphic.h"

/// Tints all the graphics that were on and below its node when `Init` ran.
class MultiUi : public engine::Component {
public:
    void Init();
    /// Sets the tint, which multiplies each graphic's own colour. White takes it away.
    void SetColorInChildren(engine::Color color);
    /// Restores each graphic's own colour. The tint stays.
    void ResetColorInChildren();

private:
    struct Child {
        engine::Handle<engine::Graphic> graphic;
        engine::Color defaultColor;
    };

    std::vector<Child> _childGraphics;
};
