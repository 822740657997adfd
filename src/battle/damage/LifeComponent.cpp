#include "battle/damage/LifeComponent.h"

#include <memory>

struct LifeComponent::Telling : engine::Link {
    explicit Telling(LifeComponent& life) : life(life) {}

    LifeComponent& life;

protected:
    void OnEnd() override { life._isTelling = false; }
};

void LifeComponent::InitLife() {
    _isLife = true;
    if (_isTelling) return;
    auto telling = std::make_shared<Telling>(*this);
    engine::Link::Attach(telling, *this);
    _isTelling = telling->IsActive();
    _telling = engine::Subscription(telling);
}
