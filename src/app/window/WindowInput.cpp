/*
 * Translates SDL events into the engine's touches, pinches, keys and text. `Handle` sorts each
 * event by type; the mouse acts as one more finger, and real fingers get engine numbers of their
 * own. `_isMouseDown` and `_fingers` record what the engine believes is pressed, so that each
 * press is released once, whether by its own event or by `ReleasePointers`.
 */
#include "app/window/WindowInput.h"

#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

namespace app {

namespace {

namespace Input = engine::Input;
using engine::Key;
using engine::Vec2;

// Real fingers are numbered from 1, so they cannot clash with the mouse.
constexpr int kMouseFinger = 0;
constexpr float kPinchPixelsPerNotch = 120.0f;

// Letters have no entry here: typed text arrives through `SDL_TEXTINPUT`. Keys without an entry
// are dropped.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    std::optional<Key> key = KeyOf(event.keysym.sym);
    // A held back key must not close one screen after another.
    if (key && !(event.repeat && key == Key::Back)) Input::FeedKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_MOUSEWHEEL: return HandleWheel(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    }
}

// Forgetting the presses matters as much as ending them: a release that still arrives later finds
// nothing pressed and is ignored.
void WindowInput::ReleasePointers() {
    if (_isMouseDown) Input::FeedTouchUp(kMouseFinger);
    _isMouseDown = false;
    for (auto [systemId, fingerId] : _fingers) Input::FeedTouchUp(fingerId);
    _fingers.clear();
}

void WindowInput::HandleMouse(const SDL_Event& event) {
    bool isMotion = event.type == SDL_MOUSEMOTION;
    // SDL repeats the first finger as a mouse.
    if ((isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
    Vec2 inWindow = isMotion ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    _mousePosition = _display.WindowToScreen(inWindow);
    // Fed for buttons as well as motion, so a press or release happens where the pointer now is.
    Input::FeedTouchMove(kMouseFinger, _mousePosition);

    bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // The last test drops a release whose press was already ended, and a second press without a
    // release.
    if (isMotion || event.button.button != SDL_BUTTON_LEFT || isDown == _isMouseDown) return;
    _isMouseDown = isDown;
    if (isDown)
        Input::FeedTouchDown(kMouseFinger, _mousePosition);
    else
        Input::FeedTouchUp(kMouseFinger);
}

void WindowInput::HandleWheel(const SDL_Event& event) {
    float notches = event.wheel.preciseY;
    // The order counts: the interface under the pointer is offered the wheel first, and only if it
    // declines does the wheel zoom. Purely sideways scrolling has zero notches and stops here.
    if (notches == 0.0f || _isMouseDown || engine::Pointer::OfferWheel(_mousePosition, notches)) return;
    Input::FeedPinch(_mousePosition, notches * kPinchPixelsPerNotch);
}

void WindowInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    SDL_Window* window = SDL_GetWindowFromID(touch.windowID);
    // Touchpads are not direct devices; their fingers do not point at a place in the window.
    if (!window || SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // SDL gives touches as fractions of the window: 0.5 in a window 800 wide is 400.
    Vec2 position = _display.WindowToScreen(Vec2(touch.x, touch.y) * Vec2(width, height));

    if (event.type == SDL_FINGERDOWN) {
        // The counter only rises, so a new touch never takes the number of an earlier one.
        auto [finger, isNew] = _fingers.emplace(touch.fingerId, ++_lastFingerId);
        if (isNew) Input::FeedTouchDown(finger->second, position);
    } else if (auto finger = _fingers.find(touch.fingerId); finger != _fingers.end()) {
        // A lifted finger is moved first too, so that the touch ends at its final position.
        Input::FeedTouchMove(finger->second, position);
        if (event.type != SDL_FINGERUP) return;
        Input::FeedTouchUp(finger->second);
        _fingers.erase(finger);
    }
}

}  // namespace app
