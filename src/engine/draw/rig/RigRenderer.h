#pragma once

#include <string>

#include "engine/draw/Renderer.h"
#include "engine/draw/rig/RigPlayer.h"

namespace engine {

/// Reads the fields that every component which shows a rig has ("rig", "skin", "clip", "loop" and
/// "timeScale") and sets the player up with them. Throws `JsonError` for an unknown skin or clip.
void ReadRigFields(FieldReader& reader, RigPlayer& player);

/// A rig in the world. It plays in game time while it is live.
class RigRenderer : public Renderer {
public:
    RigPlayer& Player() { return _player; }
    const RigPlayer& Player() const { return _player; }

    void Draw(Painter& painter) override;
    void FetchForDrawing() const override;
    void ReadFields(FieldReader& reader) override;

private:
    void Update() override;

    RigPlayer _player;
};

}  // namespace engine
