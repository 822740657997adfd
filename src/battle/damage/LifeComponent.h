#pragma once

#include <functional>

#include "engine/Core.h"

/// Whether a damageable object or a bullet is alive.
class LifeComponent : public engine::Component {
public:
    engine::Signal<bool> OnChangeLife;

    /// Starts out alive, without announcing it. From then on each change is told.
    void InitLife();
    /// Has `watch` told of each change before the listeners of `OnChangeLife`, or none when empty. It lies here,
    /// beside the flag, rather than in a listener list: a bullet's life changes at each of its births and deaths,
    /// dozens of times a step, and a list's lines would hardly ever be in the caches. Whoever sets it takes it
    /// away before it goes.
    void SetWatch(std::function<void(bool)> watch) { _watch = std::move(watch); }

    bool IsLife() const { return _isLife; }
    void SetIsLife(bool isLife);

private:
    std::function<void(bool)> _watch;
    bool _isLife = true;
    /// Set by `InitLife`: before it, a change is made without a word.
    bool _isTelling = false;
};
