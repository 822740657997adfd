#pragma once

#include "engine/Core.h"

/// Whether a damageable object or a bullet is alive.
class LifeComponent : public engine::Component {
public:
    engine::Signal<bool> OnChangeLife;

    /// Starts out alive, without announcing it. From then on each change is told.
    void InitLife();

    bool IsLife() const { return _isLife; }
    void SetIsLife(bool isLife);

private:
    bool _isLife = true;
    /// Set by `InitLife`: before it, a change is made without a word.
    bool _isTelling = false;
};
