#pragma once

#include "battle/bullets/BulletBase.h"
#include "foundation/framework/ObjectPooling.h"

/// The bullets of one index. Each comes back by itself, to its place under the parent, when it is
/// taken off the field.
class BulletPool : public ObjectPooling<BulletBase> {
public:
    using ObjectPooling::ObjectPooling;

    /// The speed of its index's table row, which each of its shots starts with.
    float Speed = 0.0f;

    /// Takes a bullet of its own back as it is taken off the field.
    void TakeBack(BulletBase& bullet);

protected:
    engine::Handle<BulletBase> CreateInstance() override;
    void OnBeforeRent(BulletBase& instance) override;
};
