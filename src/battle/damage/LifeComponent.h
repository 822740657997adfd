#pragma once

#include "engine/Core.h"

/// Whether a damageable object or a bullet is alive.
class LifeComponent : public engine::Component {
public:
    LifeComponent() = default;
    LifeComponent(const LifeComponent&) = delete;
    LifeComponent& operator=(const LifeComponent&) = delete;
    ~LifeComponent() override { _telling.End(); }

    engine::Signal<bool> OnChangeLife;

    /// Starts out alive, without announcing it. From then on each change is told, for as long as
    /// the component lives.
    void InitLife();

    bool IsLife() const { return _isLife; }
    /// Does nothing when it is the present one.
    void SetIsLife(bool isLife) {
        if (isLife == _isLife) return;
        _isLife = isLife;
        if (_isTelling) OnChangeLife.Raise(isLife);
    }

private:
    /// Ends with the component's own lifetime, and with it the telling.
    struct Telling;

    bool _isLife = true;
    bool _isTelling = false;
    engine::Subscription _telling;
};
