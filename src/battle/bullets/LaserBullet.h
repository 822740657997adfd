#pragma once

#include <vector>

#include "battle/bullets/BulletBase.h"
#include "engine/draw/lines/LineRenderer.h"

/// The settings of a laser's continuous damage.
struct LaserBulletData {
    /// Ticks for each touched object, after its first.
    float LaserAttackCount = 1.0f;
    float LaserContinuousDamageInterval = 0.1f;

    void SetData(const LaserBulletData& data) { *this = data; }
};

/// One object under a laser's continuous damage.
struct ContinuesDamageData {
    engine::Handle<HealthComponent> HealthComp;
    /// Seconds since its last tick.
    float NowTime = 0.0f;
    int DamageCount = 0;
    bool IsCollide = false;
};

/// A beam that shoots straight up, widens, holds, narrows and ends. It passes through everything,
/// and hurts each collider once in a shot.
class LaserBullet : public BulletBase {
public:
    /// A tick of continuous damage is due.
    engine::Signal<HealthComponent&> OnDamaged;

    ::LaserBulletData LaserBulletData;
    /// While it is set, the beam starts at this node.
    engine::Handle<engine::Node> StartTransform;
    /// Seconds of the widening, and again of the narrowing.
    float LaserAnimDuration = 0.2f;
    /// Seconds at full width.
    float LaserDuration = 0.5f;
    /// Widths of its picture that pass in a second.
    float MaterialSpeed = 3.0f;
    /// A target laser is in use.
    bool IsStartLaser = false;

    void Init() override;
    void CheckLife(bool isLife) override;
    void ResetBullet() override;
    virtual void InitLaserAnimation();
    engine::Vec2 DiePosition() const override { return GetStartPosition(); }
    void OnTriggerEnter(engine::Collider& other) override;

    void SetStartTransform(engine::Node& start) { StartTransform = start; }
    engine::Vec2 GetStartPosition() const;
    engine::Vec2 EndPosition() const { return _endPosition; }
    void SetEndPosition(engine::Vec2 position);
    void SetLineColor(engine::Color color);

    /// Starts raising `OnDamaged` for the added objects, while `FireData` asks for continuous damage.
    void InitContinuesDamage();
    void AddCollideObject(HealthComponent& health);
    void RemoveCollideObject(const HealthComponent& health);

protected:
    void Update() override;
    /// Puts the node on the world's origin, so that the beam's points and collider are the world's.
    void PlaceBeam();

private:
    void SetWidth(float share);
    void TickContinuesDamage();
    void DropDepartedEnemies();

    /// Covers the beam's cut end, and grows and shrinks with it. Optional.
    engine::Handle<engine::Node> _flare;

    std::vector<ContinuesDamageData> _colliderObj;
    engine::Subscription _continuesDamage;
    engine::Handle<engine::LineRenderer> _lineRenderer;
    engine::Handle<engine::BoxCollider> _lineCollider;
    engine::Vec2 _endPosition{0.0f};
    float _width = 0.0f;
    engine::Sequence _laserAnimationSequence;
    /// The colliders that this shot has hurt.
    std::vector<engine::Handle<engine::Collider>> _duplicatedHashset;

    ENGINE_FIELDS(BulletBase, LaserAnimDuration, LaserDuration, MaterialSpeed, _flare)
};
