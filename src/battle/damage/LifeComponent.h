#pragma once

#include "engine/Core.h"

/// Whether a damageable object or a bullet is alive.
class LifeComponent : public engine::Component {
public:
    engine::Signal<bool> OnChangeLife;

    /// Starts out alive, without announcing it.
    void InitLife();

    bool IsLife() const { return _isLifeRP.Value(); }
    void SetIsLife(bool isLife) { _isLifeRP.Set(isLife); }

private:
    engine::Observable<bool> _isLifeRP{true};
};
