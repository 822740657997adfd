#pragma once

#include "battle/ship/tiles/IHomeObject.h"
#include "engine/Core.h"

/// Notices a long press on a piece of furniture.
class TileInputController : public engine::Component {
public:
    /// Once for every second that the pointer rests on the piece.
    engine::Signal<engine::Handle<IHomeObject>> OnLongPressedTile;

    /// Starts watching the pointer.
    void LongPressedInputUpdate();
    void DisableTileUpdate() { _tileUpdate.End(); }

private:
    static constexpr float kLongPressSeconds = 1.0f;
    /// The count pauses while the pointer is this far from where it went down.
    static constexpr float kSlackPixels = 10.0f;

    void WatchPointer();

    engine::Subscription _tileUpdate;
    engine::Handle<IHomeObject> _pressedObject;
    engine::Vec2 _pressedPosition{0.0f};
    float _heldSeconds = 0.0f;
};
