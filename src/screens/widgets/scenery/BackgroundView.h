#pragma once

#include <vector>

#include "screens/widgets/scenery/Background.h"

/// Sits on the canvas that holds a backdrop's layers. Like every canvas, that follows the main camera.
class BackgroundView : public engine::Component {
public:
    /// The layers that were active at the start.
    const std::vector<engine::Handle<Background>>& Backgrounds() const { return _backgrounds; }

    /// Gives the layers that ask for it the distance between the first two as their `ScrollY`.
    static void SetScrollY(const std::vector<engine::Handle<Background>>& backgrounds);

private:
    void Start() override;

    std::vector<engine::Handle<Background>> _backgrounds;
};
