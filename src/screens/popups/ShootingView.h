#pragma once

#include "engine/draw/particles/ParticleSystem.h"
#include "screens/views/DefaultUiView.h"

/// An overlay that throws a burst of coins when the player takes a quest's reward.
class ShootingView : public DefaultUiView {
public:
    /// The main interface's rectangle, as given by the scene's root. The burst is authored within it.
    engine::Handle<engine::Node> MainCanvasRect;

    engine::Task<> Init() override;
    /// Every reward gives the same burst.
    void ShootReward(const RewardData& reward);

private:
    engine::Handle<engine::ParticleSystem> _particle;
};
