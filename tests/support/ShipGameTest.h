#pragma once

#include "battle/ship/AirplaneManager.h"
#include "support/GameTest.h"

/// The whole game, with a look at the shots of the ship that the player flies. For tests that measure
/// what the crew, the furniture or the parts add to its damage.
class ShipGameTest : public GameTest {
protected:
    static AirplaneBase& Ship() { return *engine::Scene::Find<AirplaneManager>()->MainAirplane; }

    /// The damage of the pilot's next shot, or 0 when none comes within ten seconds. The element tubes
    /// fire too, at damages of their own, so their shots are not taken for the ship's.
    float PilotShot() {
        const engine::Node& gun = *Ship().Node().FindInChildren<AirplaneMuzzle>()->CharacterBulletMuzzle;
        float damage = 0.0f;
        engine::Subscription shots = Ship().OnAttack.Connect(*this, [&](int, float each, engine::Node& muzzle, float) {
            if (&muzzle == &gun) damage = each;
        });
        for (int i = 0; i < kWaits && damage == 0.0f; ++i) Play("wait 0.1");
        shots.End();
        return damage;
    }

private:
    static constexpr int kWaits = 100;
};
