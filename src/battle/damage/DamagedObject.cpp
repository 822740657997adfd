#include "battle/damage/DamagedObject.h"

namespace Tovren::Object {

void DamagedObject::Awake() {
    Health = Node().Get<HealthComponent>();
    Life = Node().Get<LifeComponent>();
    Collider = Node().Get<engine::Collider>();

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
