#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The logical screen, in pixels from the lower left. The window's real size never shows.
inline constexpr Vec2 kScreenSize{1080.0f, 1920.0f};

enum class Key { Back, Left, Right, Up, Down, Enter, Backspace, Delete, Home, End, Tab };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    /// The movement during this frame.
    Vec2 delta{0.0f};
    bool began = false;
    /// A touch is still listed in the frame of its release.
    bool ended = false;
};

/// The state of pointers and keys in this frame. The mouse is a finger like any other.
namespace Input {

const std::vector<Touch>& Touches();
int TouchCount();

// The primary pointer is the finger that went down when no other was.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// What was typed in this frame, as UTF-8.
const std::string& TypedText();

// For the window and the driver. Events wait for the next frame, and a press and its release are
// never seen in the same one.
void FeedTouchDown(int fingerId, Vec2 position);
/// Also moves a pointer that is not down.
void FeedTouchMove(int fingerId, Vec2 position);
void FeedTouchUp(int fingerId);
/// Plays a short two-finger pinch about a point, which spreads by `pixels` (negative: together).
void FeedPinch(Vec2 center, float pixels);
void FeedKey(Key key, bool isDown);
void FeedText(const std::string& text);

/// For the frame loop.
void BeginFrame();

}  // namespace Input

}  // namespace engine
