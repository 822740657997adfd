#pragma once

#include "engine/Core.h"

/// What a component with hit points announces, and all that a gauge needs to know of it.
class HealthEvents {
public:
    /// The new hit points, only while the object is alive.
    engine::Signal<float> OnChangeHp;
    /// The hit points with which the object starts afresh.
    engine::Signal<float> OnSetupHp;
    engine::Signal<float> OnUpdateMaxHp;

protected:
    ~HealthEvents() = default;
};
