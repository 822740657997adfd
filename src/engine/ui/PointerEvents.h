#pragma once

#include "engine/ui/pointer/PointerHandler.h"

namespace engine {

/// The pointer's doings on this node's graphics and those below it, as signals. It only claims
/// presses, or drags, while someone listens for them.
class PointerEvents : public PointerHandler {
public:
    Signal<const PointerEvent&> OnDown;
    /// Follows every `OnDown`, also when a drag cancels the press.
    Signal<const PointerEvent&> OnUp;
    Signal<const PointerEvent&> OnClick;
    Signal<const PointerEvent&> OnBeginDrag;
    /// In each frame of a drag in which the pointer has moved.
    Signal<const PointerEvent&> OnDrag;
    Signal<const PointerEvent&> OnEndDrag;

private:
    bool TakesPresses() const override {
        return OnDown.HasListeners() || OnUp.HasListeners() || OnClick.HasListeners();
    }
    bool TakesDrags() const override {
        return OnBeginDrag.HasListeners() || OnDrag.HasListeners() || OnEndDrag.HasListeners();
    }

    void HandleDown(const PointerEvent& event) override { OnDown.Raise(event); }
    void HandleUp(const PointerEvent& event) override { OnUp.Raise(event); }
    void HandleClick(const PointerEvent& event) override { OnClick.Raise(event); }
    void HandleBeginDrag(const PointerEvent& event) override { OnBeginDrag.Raise(event); }
    void HandleDrag(const PointerEvent& event) override { OnDrag.Raise(event); }
    void HandleEndDrag(const PointerEvent& event) override { OnEndDrag.Raise(event); }
};

}  // namespace engine
