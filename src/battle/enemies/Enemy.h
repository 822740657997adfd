#pragma once

#include <string_view>

#include "battle/damage/DamagedObject.h"
#include "battle/enemies/AttackPattern.h"
#include "battle/enemies/EnemyData.h"
#include "battle/movement/MovementLease.h"
#include "engine/draw/rig/RigRenderer.h"

class EnemyAttackController;

/// An ordinary enemy. It is pooled, and each time it comes out it starts without attack patterns
/// and without the listeners of its last `Sortie`.
class Enemy : public Tovren::Object::DamagedObject {
public:
    enum class EnemyState { Create, Idle };

    engine::Signal<EnemyState> OnChangeState;

    /// Its own copy of its kind's record.
    EnemyData EnemyCharacteristic;
    engine::Handle<EnemyAttackController> AttackController;
    EnemyState State = EnemyState::Create;

    /// Once, when its pool has made it.
    void Init();
    /// Each time it leaves its pool.
    void ResetEnemy();
    /// Brings it to life as that kind, at full health.
    void SetEnemyData(const EnemyData& enemyData);
    /// A missing pattern is passed over.
    void AddAttackPattern(const AttackPattern* pattern);

    /// The owner for listeners that are added anew on every spawn. It lasts until the next one,
    /// so they still hear the lethal hit.
    const engine::Lifetime& Sortie() const { return _sortie; }

    engine::Handle<Tovren::Movement::MovementGroup> MovementGroup() const { return _movement.Group(); }
    /// Completes the group that it flew so far.
    void SetMovementGroup(engine::Handle<Tovren::Movement::MovementGroup> group) { _movement.Hold(std::move(group)); }
    /// Stops all that moves it.
    void Clear();

    void ChangeState(EnemyState state);
    void PlayStateAnimation(EnemyState state);
    // Both do nothing when the rig has no such clip.
    void PlayAnimation(std::string_view name, bool isLoop);
    void AddAnimation(std::string_view name, bool isLoop, float delay);

protected:
    void Awake() override;

private:
    engine::Handle<engine::RigRenderer> _animation;
    Tovren::Movement::MovementLease _movement;
    engine::Lifetime _sortie;
};
