#pragma once

#include <vector>

#include "battle/enemies/AttackPattern.h"
#include "engine/Core.h"
#include "foundation/util/Timer.h"

/// The guns of an enemy or a boss. At a steady interval it starts a fan of shots, taking its patterns
/// in turn. A fan that has started runs to its end, even if the timer stops or the node is hidden.
class EnemyAttackController : public engine::Component {
public:
    /// With the shot's heading and its bullet index.
    engine::Signal<float, int> OnAttack;

    void Init();

    /// The seconds between two fans.
    void SetAttackSpeed(float seconds) { _attackTimer.SetDuration(seconds); }
    bool ActiveTimer() const { return _attackTimer.IsUpdate; }
    void SetActiveTimer(bool isActive) { _attackTimer.IsUpdate = isActive; }
    void SetUpdateAttack(bool isUpdate) { SetActiveTimer(isUpdate); }

    /// A missing pattern is passed over.
    void AddAttackPattern(const AttackPattern* pattern);
    void ClearAttackPatterns() { _attackPatternList.clear(); }

    /// Starts the fan of the pattern whose turn it is.
    void Attack();
    /// Starts a fan of that pattern's bullets. The first leaves after one interval.
    void AngleAttack(float startAngle, float intervalAngle, float interval, int count);

private:
    static constexpr float kDefaultAttackSeconds = 10.0f;

    struct Fan {
        float startAngle;
        float intervalAngle;
        float interval;
        int count;
        int missileCode;
    };

    const AttackPattern* NowPattern();
    void ContinueFan(const Fan& fan, int shot);

    Timer _attackTimer;
    std::vector<AttackPattern> _attackPatternList;
    std::size_t _nowPatternIndex = 0;
};
