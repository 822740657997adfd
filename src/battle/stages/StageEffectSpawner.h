#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/draw/rig/RigRenderer.h"

/// The two effects that fill the screen: the black hole of a failed stage, and the beams that take
/// the ship home.
class StageEffectSpawner : public engine::Component {
public:
    /// The parent of the beams.
    engine::Handle<engine::Node> TeleportObject;

    void Init();
    void PlayBlackholeAnimation();
    /// Lights every beam once, in random order, above the ship at `pos`.
    void PlayTeleportAnimation(engine::Vec2 pos);

private:
    static constexpr float kTeleportHeight = 500.0f;
    static constexpr float kSecondsBetweenBeams = 0.1f;

    void PlayNextBeam();

    engine::Handle<engine::RigRenderer> _blackHoleAnimation;
    std::vector<engine::Handle<engine::RigRenderer>> _teleportAnimation;
    /// The beams that are still to come in this burst.
    std::vector<std::size_t> _teleportIndexs;
    engine::Subscription _burst;

    ENGINE_FIELDS(Component, TeleportObject, _blackHoleAnimation)
};
