#pragma once

#include <cstdint>
#include <map>

#include "engine/draw/Display.h"

union SDL_Event;

namespace app {

/// Turns the window's mouse, touch, wheel and key events into the engine's input.
class WindowInput {
public:
    explicit WindowInput(const engine::Display& display) : _display(display) {}

    void Handle(const SDL_Event& event);
    /// For when the window will not hear of their release.
    void ReleasePointers();

private:
    void HandleMouse(const SDL_Event& event);
    void HandleWheel(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    const engine::Display& _display;
    engine::Vec2 _mousePosition{0.0f};
    bool _isMouseDown = false;
    /// From the system's identifiers to the engine's.
    std::map<std::int64_t, int> _fingers;
    int _lastFingerId = 0;
};

}  // namespace app
