#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/ui/Canvas.h"

/// Finds what lies under a point of the screen in the canvas on its node.
class UiRaycaster : public engine::Component {
public:
    void Init() { _raycaster = Node().Get<engine::Canvas>(); }

    /// Front to back.
    std::vector<engine::Handle<engine::Graphic>> RaycastAll(engine::Vec2 pos) const { return _raycaster->Raycast(pos); }

private:
    engine::Handle<engine::Canvas> _raycaster;
};
