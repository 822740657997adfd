/*
 * Rents out copies of one sprite effect: renting marks a copy alive and connects its finish signal
 * to its own return, and returning puts it back under the pool's parent.
 */
#include "battle/effects/EffectPooling.h"

using namespace engine;

Handle<EffectBase> EffectPooling::CreateInstance() {
    if (!PoolPrefab) {
        Log("effect is null, parent : {}", ParentTransform->Name());
        return {};
    }
    Handle<EffectBase> effect = ObjectPooling::CreateInstance();
    effect->Init();
    return effect;
}

void EffectPooling::OnBeforeRent(EffectBase& instance) {
    ObjectPooling::OnBeforeRent(instance);
    instance.IsLife.Set(true);
    instance.IsPooling = true;
    instance.OnFinishAnimation.Connect(*this, [this, &instance] { Return(instance); });
}

void EffectPooling::OnBeforeReturn(EffectBase& instance) {
    ObjectPooling::OnBeforeReturn(instance);
    instance.Node().SetParent(&*ParentTransform);
    // Otherwise the next rent would add a second connection, and one finish would return the copy
    // twice.
    instance.OnFinishAnimation.Clear();
}
