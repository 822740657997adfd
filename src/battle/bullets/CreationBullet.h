#pragma once

#include "battle/bullets/BulletBase.h"

/// Flies straight and does no harm itself. When its life ends it stays where it is, fires a fan of
/// child bullets one after another, and only then dies.
class CreationBullet : public BulletBase {
public:
    /// Asks for one child: its bullet index and its angle.
    engine::Signal<int, float> OnCreateBullet;

    int CreateBulletIndex = 0;
    int CreateCount = 0;
    /// Of the first child, whatever this bullet's own heading.
    float StartAngle = 0.0f;
    float IntervalAngle = 0.0f;
    /// Seconds before each child.
    float IntervalTime = 0.0f;

    void Init() override;
    void CheckLife(bool isLife) override;
    void ResetBullet() override;
    void OnTriggerEnter(engine::Collider& other) override;

    ENGINE_FIELDS(BulletBase, CreateBulletIndex, CreateCount, StartAngle, IntervalAngle, IntervalTime)
};
