#pragma once

#include <vector>

#include "engine/ui/pointer/PointerHandler.h"

namespace engine {

/// Turns the primary pointer into hovers, presses, clicks and drags, as a `Global`. It casts a ray
/// only in a frame in which the pointer has done something.
class PointerRouter {
public:
    void Update();

private:
    using Handlers = std::vector<Handle<PointerHandler>>;
    using Question = bool (PointerHandler::*)() const;
    using EventMethod = void (PointerHandler::*)(const PointerEvent&);
    using StateMethod = void (PointerHandler::*)(bool);

    /// In logical pixels. A tap by an unsteady hand stays below it.
    static constexpr float kDragThreshold = 15.0f;

    static Handle<Node> NodeAt(Vec2 screenPoint);
    static Handlers HandlersFrom(const Handle<Node>& hit, Question takes);
    static Handlers Responsive(Handlers handlers);
    static void Replace(Handlers& current, Handlers next, StateMethod tell);

    void Press();
    void Move();
    void Release();
    void EndPress();
    void EndGesture();
    void Send(Handlers handlers, EventMethod method) const;

    PointerEvent _event;
    /// What was pressed, for as long as the press can still become a drag.
    Handle<Node> _dragOrigin;
    Handlers _hovered;
    Handlers _selected;
    Handlers _pressed;
    Handlers _dragged;
};

}  // namespace engine
