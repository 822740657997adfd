#include "battle/damage/DamagedObject.h"

namespace Tovren::Object {

void DamagedObject::Awake() {
    Health = Node().Get<HealthComponent>();
    Life = Node().Get<LifeComponent>();
    Collider = Node().Get<engine::Collider>();
    // Only this class sets a body, so `Of` may take it back as one; the first on a node answers for it.
    for (const auto& component : Node().Components()) {
        auto* collider = dynamic_cast<engine::Collider*>(component.get());
        if (collider && !collider->Body()) collider->SetBody(this);
    }

    Health->Init();
    Health->OnChangeHp.Connect(*this, [this](float hp) {
        if (hp <= 0.0f) OnDie.Raise();
    });
    Life->OnChangeLife.Connect(*this, [this](bool isLife) {
        if (_isLifeToColliderEnable) Collider->SetEnabled(isLife);
    });
}

void DamagedObject::TakeDamage(float damage) {
    Health->TakeDamage(damage);
    OnDamaged.Raise(damage);
}

}  // namespace Tovren::Object
