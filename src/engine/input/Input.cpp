/*
 * Turns events that come at any time into a state that stays the same for a whole frame. The
 * feeding functions only queue; `BeginFrame` moves what it can from the queues into the state, and
 * the queries read nothing else. An event that would hide a press or a release stays queued, along
 * with all behind it in the same queue. Touches and keys have separate queues, so their order
 * relative to each other is not kept.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Global.h"

namespace engine::Input {

namespace {

/// Out of the way of the mouse and of real fingers.
constexpr int kPinchFinger = -100;
constexpr float kPinchGap = 200.0f;

struct TouchEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int fingerId;
    Vec2 position{0.0f};
};

struct KeyEvent {
    Key key;
    bool isDown;
};

class InputState {
public:
    std::deque<TouchEvent> touchQueue;
    std::deque<KeyEvent> keyQueue;
    std::string textQueue;

    std::vector<Touch> touches;
    std::vector<KeyEvent> keys;
    std::set<Key> heldKeys;
    std::string text;
    Vec2 pointer{0.0f};

    // Looked up by id each time, as adding or erasing touches moves them in the vector.
    const Touch* Primary() { return _primaryId ? Find(*_primaryId) : nullptr; }

    void BeginFrame() {
        std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
        // Keeps only the finger and its position, which clears the movement and the flags of the
        // last frame.
        for (Touch& touch : touches) touch = {touch.fingerId, touch.position};
        // Comes before the new events: the same finger may go down again while others are still
        // held, and must not be primary then.
        if (!Primary()) _primaryId.reset();
        while (!touchQueue.empty() && Apply(touchQueue.front())) touchQueue.pop_front();
        if (const Touch* primary = Primary()) pointer = primary->position;

        keys.clear();
        // Stops at a key's second event. Of Enter down, Enter up, Tab down, this frame gets the
        // first and the next frame the other two.
        while (!keyQueue.empty() && std::ranges::count(keys, keyQueue.front().key, &KeyEvent::key) == 0) {
            keys.push_back(keyQueue.front());
            keyQueue.pop_front();
        }
        for (auto [key, isDown] : keys) {
            // A repeated press leaves the key held, yet counts as pressed again.
            heldKeys.erase(key);
            if (isDown) heldKeys.insert(key);
        }
        text = std::exchange(textQueue, {});
    }

private:
    Touch* Find(int fingerId) {
        auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    /// False when the event has to wait: a finger's first and last frame show nothing else of it.
    bool Apply(const TouchEvent& event) {
        Touch* touch = Find(event.fingerId);
        if (touch && (touch->began || touch->ended)) return false;

        if (event.kind == TouchEvent::Kind::Up) {
            // A release of a finger that is not listed is used up without effect.
            if (touch) touch->ended = true;
        } else if (touch) {
            // Moves within a frame add up: from x 10 to 14 and then 11 gives a delta of 1.
            touch->delta += event.position - std::exchange(touch->position, event.position);
        } else if (event.kind == TouchEvent::Kind::Down) {
            // Leaves out both pinch fingers, -100 and -101.
            if (touches.empty() && event.fingerId > kPinchFinger) _primaryId = event.fingerId;
            touches.push_back({.fingerId = event.fingerId, .position = event.position, .began = true});
        } else if (touches.empty()) {
            // With other fingers down, a move of an unlisted one is dropped.
            pointer = event.position;
        }
        return true;
    }

    std::optional<int> _primaryId;
};

InputState& State() {
    return Global<InputState>();
}

bool HasKeyEvent(Key key, bool isDown) {
    return std::ranges::any_of(State().keys,
                               [=](KeyEvent event) { return event.key == key && event.isDown == isDown; });
}

}  // namespace

const std::vector<Touch>& Touches() {
    return State().touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

Vec2 PointerPosition() {
    return State().pointer;
}

bool PointerPressed() {
    const Touch* primary = State().Primary();
    return primary && primary->began;
}

bool PointerHeld() {
    const Touch* primary = State().Primary();
    // True from the frame of the press, and already false in that of the release.
    return primary && !primary->ended;
}

bool PointerReleased() {
    const Touch* primary = State().Primary();
    return primary && primary->ended;
}

bool KeyPressed(Key key) {
    return HasKeyEvent(key, true);
}

bool KeyHeld(Key key) {
    return State().heldKeys.contains(key);
}

bool KeyReleased(Key key) {
    return HasKeyEvent(key, false);
}

const std::string& TypedText() {
    return State().text;
}

void FeedTouchDown(int fingerId, Vec2 position) {
    State().touchQueue.push_back({TouchEvent::Kind::Down, fingerId, position});
}

void FeedTouchMove(int fingerId, Vec2 position) {
    State().touchQueue.push_back({TouchEvent::Kind::Move, fingerId, position});
}

void FeedTouchUp(int fingerId) {
    State().touchQueue.push_back({TouchEvent::Kind::Up, fingerId});
}

// The first finger rests on the point, so that what lies under it decides whether the pinch counts.
// Neither is the primary pointer: a turn of the wheel presses nothing.
void FeedPinch(Vec2 center, float pixels) {
    // Fingers that close in start further apart, so they end at the gap: for -50 pixels they go
    // from 250 to 200, for 50 from 200 to 250.
    const Vec2 start = center + Vec2(kPinchGap + std::max(0.0f, -pixels), 0.0f);
    FeedTouchDown(kPinchFinger, center);
    FeedTouchDown(kPinchFinger - 1, start);
    // Waits for the frame after the press, which then shows the movement and both releases
    // together.
    FeedTouchMove(kPinchFinger - 1, start + Vec2(pixels, 0.0f));
    FeedTouchUp(kPinchFinger - 1);
    FeedTouchUp(kPinchFinger);
}

void FeedKey(Key key, bool isDown) {
    State().keyQueue.push_back({key, isDown});
}

void FeedText(const std::string& text) {
    State().textQueue += text;
}

void BeginFrame() {
    State().BeginFrame();
}

}  // namespace engine::Input
