/*
 * Turns timer ticks into shots: each tick starts a fan from the current pattern, and `ContinueFan`
 * chains one delayed call per shot, raising `OnAttack` for each. The turn passes to the next
 * pattern when a fan ends, not when it starts.
 */
#include "battle/enemies/EnemyAttackController.h"

void EnemyAttackController::Init() {
    _attackTimer.SetTimerUpdateObservable(Node().Frames(), [this] { Attack(); });
    _attackTimer.SetDuration(kDefaultAttackSeconds);
    _attackTimer.IsUpdate = true;
    _attackTimer.IsLoop = true;
}

void EnemyAttackController::AddAttackPattern(const AttackPattern* pattern) {
    if (pattern) _attackPatternList.push_back(*pattern);
}

void EnemyAttackController::Attack() {
    if (const AttackPattern* pattern = NowPattern()) {
        AngleAttack(static_cast<float>(pattern->startAngle), static_cast<float>(pattern->angleRate),
                    static_cast<float>(pattern->angleTime), pattern->amount);
    }
}

void EnemyAttackController::AngleAttack(float startAngle, float intervalAngle, float interval, int count) {
    if (const AttackPattern* pattern = NowPattern())
        ContinueFan({startAngle, intervalAngle, interval, count, pattern->missileCode}, 0);
}

const AttackPattern* EnemyAttackController::NowPattern() {
    // Also brings the index back to the start after the list has been cleared or shortened.
    if (_nowPatternIndex >= _attackPatternList.size()) _nowPatternIndex = 0;
    return _attackPatternList.empty() ? nullptr : &_attackPatternList[_nowPatternIndex];
}

void EnemyAttackController::ContinueFan(const Fan& fan, int shot) {
    if (shot >= fan.count) {
        ++_nowPatternIndex;
        return;
    }
    // The fan is captured by value, so clearing the patterns does not disturb it. With start 150,
    // step 15 and count 3, the headings are 150, 165 and 180.
    engine::After(*this, fan.interval, [this, fan, shot] {
        ContinueFan(fan, shot + 1);
        OnAttack.Raise(fan.startAngle + fan.intervalAngle * static_cast<float>(shot), fan.missileCode);
    });
}
