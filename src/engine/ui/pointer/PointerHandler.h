#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// What the pointer did, in pixels of the logical screen.
struct PointerEvent {
    Vec2 position{0.0f};
    /// The movement since the last event.
    Vec2 delta{0.0f};
    Vec2 pressPosition{0.0f};
};

/// A component that answers the pointer. From the graphic that was hit, a press goes up to the first
/// node with a handler that takes presses, and a drag to the first with one that takes drags.
class PointerHandler : public Component {
public:
    /// Whether it answers now. One that does not still keeps presses from the handlers above it.
    virtual bool IsResponsive() const;

protected:
    /// A point of the screen in the space of a node of this handler's canvas.
    Vec2 ToLocal(const engine::Node& node, Vec2 screenPoint) const;

private:
    friend class PointerRouter;

    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }

    virtual void HandleHover(bool /*isOver*/) {}
    /// The handlers that were pressed last are selected until the next press elsewhere.
    virtual void HandleSelect(bool /*isSelected*/) {}
    virtual void HandleDown(const PointerEvent&) {}
    /// Follows every down: on release, or when a drag or a second finger cancels the press.
    virtual void HandleUp(const PointerEvent&) {}
    virtual void HandleClick(const PointerEvent&) {}
    /// A press that may become a drag of this handler.
    virtual void HandleTouch() {}
    virtual void HandleBeginDrag(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleEndDrag(const PointerEvent&) {}
};

}  // namespace engine
