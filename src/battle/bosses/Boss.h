#pragma once

#include <optional>

#include "battle/bosses/BossData.h"
#include "battle/damage/DamagedObject.h"
#include "battle/enemies/AttackPattern.h"
#include "battle/movement/MovementLease.h"

class EnemyAttackController;

/// The enemy at the end of a stage. When it is hurt enough it holds its fire, glides to the middle
/// of the field and asks for its second state.
class Boss : public Tovren::Object::DamagedObject {
public:
    /// Where the change of state leaves it, and so where its second pattern has to start.
    static constexpr engine::Vec2 kStateChangePosition{0.0f, 200.0f};

    /// With the shot's heading and its bullet index.
    engine::Signal<Boss&, float, int> OnBulletFire;
    /// With the code of the state that it is ready to enter.
    engine::Signal<Boss&, int> OnChangeState;

    std::optional<BossPattern> Pattern;

    void Init();

    const BossData& Data() const { return _bossData; }
    /// Also gives it its full hit points.
    void SetData(const BossData& data);
    const BossStateData& StateData() const { return _bossStateData.value(); }
    /// Also ends its flight; the new state's is to be given next.
    void SetStateData(const BossStateData& stateData);

    engine::Handle<Tovren::Movement::MovementGroup> MovementGroup() const { return _movement.Group(); }
    void SetMovementGroup(engine::Handle<Tovren::Movement::MovementGroup> group) { _movement.Hold(std::move(group)); }

    /// A missing pattern is passed over.
    void AddAttackPattern(const AttackPattern* pattern);
    void Attack(float angle, int bulletIndex);
    void CheckHp(float hp);

private:
    static constexpr float kStateChangeSeconds = 1.0f;

    void Stop();

    BossData _bossData;
    std::optional<BossStateData> _bossStateData;
    engine::Handle<EnemyAttackController> _attackController;
    Tovren::Movement::MovementLease _movement;
    bool _hasBegunChange = false;
};
