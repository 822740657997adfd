#pragma once

#include "engine/draw/rig/RigPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A rig in the interface, standing on its node's pivot. It plays while it is live.
class RigGraphic : public Graphic {
public:
    RigGraphic() : Graphic(false) {}

    RigPlayer& Player() { return _player; }
    const RigPlayer& Player() const { return _player; }
    void SetClock(Clock clock) { _clock = clock; }

    void ReadFields(FieldReader& reader) override;

private:
    void Update() override;
    void OnDraw(Painter& painter, const Transform& transform, Color shade) override;

    RigPlayer _player;
    Clock _clock = Clock::Game;
};

}  // namespace engine
