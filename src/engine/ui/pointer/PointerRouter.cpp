/*
 * Turns the state of the pointer in each frame into hover, selection, press, click and drag calls
 * on handlers. Press records who was pressed and where a drag may start, Move turns the press into
 * a drag once it has gone far enough, and Release decides on clicks. EndGesture closes whatever is
 * open, so that downs and begun drags get their ends. Handlers are found by climbing from the
 * frontmost graphic hit.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

namespace engine {

void PointerRouter::Update() {
    Vec2 position = Input::PointerPosition();
    _event.delta = position - std::exchange(_event.position, position);
    bool hasMoved = _event.delta != Vec2(0.0f);

    if (Input::TouchCount() > 1) {
        // Repeats harmlessly while both fingers stay, as the lists are empty by then. With no drag
        // origin left, the remaining finger starts nothing until a new press.
        EndGesture();
    } else if (Input::PointerPressed()) {
        Press();
    } else {
        // Comes before the release, so that a last movement can still make a drag of the press and
        // prevent the click.
        if (hasMoved) Move();
        if (Input::PointerReleased()) Release();
    }

    if (Input::PointerReleased() || (hasMoved && Input::PointerHeld())) {
        // A finger leaves no hover behind; a mouse has it back with its next move.
        Replace(_hovered, {}, &PointerHandler::HandleHover);
    } else if (hasMoved) {
        Replace(_hovered, HandlersFrom(NodeAt(position), &PointerHandler::TakesPresses), &PointerHandler::HandleHover);
    }
}

Handle<Node> PointerRouter::NodeAt(Vec2 screenPoint) {
    std::vector<Handle<Graphic>> hits = Pointer::Raycast(screenPoint);
    return hits.empty() ? nullptr : &hits.front()->Node();
}

PointerRouter::Handlers PointerRouter::HandlersFrom(const Handle<Node>& hit, Question takes) {
    Handlers handlers;
    // The climb stops at the first node with a taker, but all takers on that node are collected.
    for (Node* node = hit.Get(); node && handlers.empty(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsLive() && (handler->*takes)()) handlers.emplace_back(handler);
        }
    }
    return handlers;
}

// Applied after the climb, not during it, so that an unresponsive handler still ends the search
// but is told nothing.
PointerRouter::Handlers PointerRouter::Responsive(Handlers handlers) {
    std::erase_if(handlers, [](const Handle<PointerHandler>& each) { return !each || !each->IsResponsive(); });
    return handlers;
}

void PointerRouter::Replace(Handlers& current, Handlers next, StateMethod tell) {
    // The new list is in place before anyone is told. Those that drop out hear false before the
    // others hear true, and a handler in both lists hears true again.
    Handlers previous = std::exchange(current, next);
    for (const auto& each : previous)
        if (each && std::ranges::find(next, each) == next.end()) Guarded([&] { (*each.*tell)(false); });
    for (const auto& each : next)
        if (each) Guarded([&] { (*each.*tell)(true); });
}

void PointerRouter::Press() {
    EndGesture();
    _event.pressPosition = _event.position;
    // The pointer's jump to a new touch is no movement of this gesture.
    _event.delta = Vec2(0.0f);
    _dragOrigin = NodeAt(_event.position);
    _pressed = Responsive(HandlersFrom(_dragOrigin, &PointerHandler::TakesPresses));
    // Separate from the press, so that touching a button inside a coasting ScrollView stops the
    // view as well.
    for (const auto& each : HandlersFrom(_dragOrigin, &PointerHandler::TakesDrags)) each->HandleTouch();
    // Selection moves before the down is sent, so a TextField that loses it ends its edit first.
    Replace(_selected, _pressed, &PointerHandler::HandleSelect);
    Send(_pressed, &PointerHandler::HandleDown);
}

void PointerRouter::Move() {
    if (_dragOrigin && glm::distance(_event.position, _event.pressPosition) > kDragThreshold) {
        // The drag belongs to what lay under the press, not under the pointer now. Clearing the
        // origin makes this happen once per press, even if nobody takes the drag.
        _dragged = Responsive(HandlersFrom(std::exchange(_dragOrigin, nullptr), &PointerHandler::TakesDrags));
        if (_dragged.empty()) return;
        // What is both pressed and dragged, such as a slider, stays pressed, but will not click.
        if (!_pressed.empty() && _pressed.front() && &_pressed.front()->Node() != &_dragged.front()->Node()) EndPress();
        Send(_dragged, &PointerHandler::HandleBeginDrag);
    }
    // Also runs in the frame that begins the drag. Handlers that have become unresponsive miss the
    // steps, but stay in the list for their HandleEndDrag.
    Send(Responsive(_dragged), &PointerHandler::HandleDrag);
}

void PointerRouter::Release() {
    Handlers clicked;
    if (!_pressed.empty() && _dragged.empty()) {
        // A click needs the release to be over a handler that was pressed. This is worked out
        // before EndGesture empties the list.
        for (const auto& each : HandlersFrom(NodeAt(_event.position), &PointerHandler::TakesPresses))
            if (std::ranges::find(_pressed, each) != _pressed.end()) clicked.push_back(each);
    }
    EndGesture();
    // Asked after HandleUp has run, so a handler that it made unresponsive gets no click.
    Send(Responsive(clicked), &PointerHandler::HandleClick);
}

void PointerRouter::EndPress() {
    // Emptied before the handlers are told, so that no press is ended twice.
    Send(std::exchange(_pressed, {}), &PointerHandler::HandleUp);
}

void PointerRouter::EndGesture() {
    _dragOrigin = nullptr;
    EndPress();
    Send(std::exchange(_dragged, {}), &PointerHandler::HandleEndDrag);
}

// A copy of the list, which a handler may change while it is being told.
void PointerRouter::Send(Handlers handlers, EventMethod method) const {  // NOLINT(performance-unnecessary-value-param)
    for (const auto& each : handlers)
        if (each) Guarded([&] { (*each.*method)(_event); });
}

}  // namespace engine
