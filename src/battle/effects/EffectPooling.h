#pragma once

#include "battle/effects/EffectBase.h"
#include "foundation/framework/ObjectPooling.h"

/// The copies of one sprite-animation effect. A rented one comes back by itself when it ends.
class EffectPooling : public ObjectPooling<EffectBase> {
public:
    using ObjectPooling::ObjectPooling;

protected:
    engine::Handle<EffectBase> CreateInstance() override;
    void OnBeforeRent(EffectBase& instance) override;
    void OnBeforeReturn(EffectBase& instance) override;
};
