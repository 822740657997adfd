/*
 * Turns gestures into touch, pinch and key events and lets frames run after each, so that the game
 * sees them one at a time. Frames run in Wait alone, which raises OnFrame after each step. Press
 * and Release keep track of the finger, and Tap, Drag and Scroll are built on them.
 */
#include "app/driver/Hand.h"

namespace app {

namespace {

namespace Input = engine::Input;
using engine::Vec2;

constexpr int kFinger = 0;
constexpr int kDragMoveFrames = 18;
constexpr int kDragHoldFrames = 30;

constexpr int kMostScrollDrags = 100;
/// As shares of the list's size: the longest drag, and how far from the middle an item may end up.
constexpr float kScrollStroke = 0.45f;
constexpr float kScrollTolerance = 0.35f;

bool HasQuit() {
    return engine::Application::IsQuitting();
}

}  // namespace

void Hand::Wait(int frames) {
    for (; frames > 0 && !HasQuit(); --frames) {
        _game.Step();
        OnFrame.Raise();
    }
}

void Hand::Press(Vec2 point) {
    RequireFingerUp();
    _isDown = true;
    Input::FeedTouchDown(kFinger, point);
    Wait(1);
}

void Hand::Move(Vec2 point) {
    Input::FeedTouchMove(kFinger, point);
    Wait(1);
}

void Hand::Release() {
    if (!_isDown) throw engine::Error("the finger is not down");
    _isDown = false;
    Input::FeedTouchUp(kFinger);
    Wait(1);
}

void Hand::Tap(Vec2 point) {
    Press(point);
    Release();
    Wait(1);
}

void Hand::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Frame 9 of 18 lies halfway, and frame 18 exactly on `to`.
    for (int frame = 1; frame <= kDragMoveFrames; ++frame) Move(glm::mix(from, to, float(frame) / kDragMoveFrames));
    Wait(kDragHoldFrames);
    Release();
}

void Hand::Scroll(const Target& list, const Target& item) {
    for (int drags = 0; drags < kMostScrollDrags && item.Node().IsActiveInHierarchy(); ++drags) {
        Vec2 middle = list.TouchPoint();
        Vec2 size = ScreenRectOf(list.Node())->Size();
        Vec2 offset = middle - item.Center();
        // Holds 1 on each axis where the item is too far off, else 0. In a list 400 high an offset
        // of -300 exceeds the tolerance of 140, so the drag is cut to the stroke of -180.
        Vec2 isFar = glm::step(size * kScrollTolerance, glm::abs(offset));
        if (isFar == Vec2(0.0f)) break;
        // An item at the list's edge stays far from the middle, and is as good as it gets.
        Drag(middle, middle + isFar * glm::clamp(offset, -size * kScrollStroke, size * kScrollStroke));
        Wait(kDragHoldFrames);
        // `offset` dates from before the drag, so a change of less than a pixel means that the
        // list no longer moves.
        if (glm::distance(middle - item.Center(), offset) < 1.0f) break;
    }
    // Called for its checks: it throws when the item ended up hidden, off screen or masked.
    item.TouchPoint();
}

void Hand::Pinch(float pixels) {
    RequireFingerUp();
    Input::FeedPinch(engine::kScreenSize * 0.5f, pixels);
    do {
        Wait(1);
    } while (Input::TouchCount() > 0 && !HasQuit());
}

void Hand::Hit(engine::Key key) {
    for (bool isDown : {true, false}) {
        Input::FeedKey(key, isDown);
        Wait(1);
    }
}

void Hand::RequireFingerUp() const {
    if (_isDown) throw engine::Error("the finger is already down");
}

}  // namespace app
