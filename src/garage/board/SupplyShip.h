#pragma once

#include "screens/widgets/scenery/MoveInScreenComponent.h"

/// Carries rewards, and drifts across the screen until it is tapped.
class SupplyShip : public engine::Component {
protected:
    void Awake() override { _movementComponent = Node().GetOrAdd<MoveInScreenComponent>(); }

private:
    engine::Handle<MoveInScreenComponent> _movementComponent;
};
