/*
 * Connects the signals that carry a battle from stage to stage. The stage system calls for a
 * group, each enemy is readied through `SetUpEnemy`, and the group reports back through
 * `CompleteStage`. Once all enemies are down the stage system either calls for a boss or moves on,
 * and a beaten boss moves it on too. The handlers that need more than one part are lambdas bound
 * to the owner.
 */
#include "battle/stages/BattleWiring.h"

#include "battle/bosses/Boss.h"
#include "battle/bosses/BossManager.h"
#include "battle/bullets/BulletHandler.h"
#include "battle/enemies/AttackPatternDataLoader.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/movement/MovementManager.h"
#include "battle/stages/StageSystem.h"

using Tovren::Object::DamagedObjectType;

// Keeps references only, and the lambdas below capture `this`, so this object and its parts must
// last as long as those connections can fire.
BattleWiring::BattleWiring(engine::Lifetime& owner, StageSystem& stages, EnemyManager& enemies, BossManager& bosses,
                           BulletHandler& bullets, Tovren::Movement::MovementManager& movement,
                           AttackPatternDataLoader& attacks)
    : _owner(owner),
      _stages(stages),
      _enemies(enemies),
      _bosses(bosses),
      _bullets(bullets),
      _movement(movement),
      _attacks(attacks) {}

void BattleWiring::ConnectBullets() {
    _stages.StageFactor.Connect(_bullets, &BulletHandler::SetStageFactor);
    _bullets.AddEnemyEvent(_enemies.OnAttackEnemy);
}

void BattleWiring::ConnectEnemies() {
    _enemies.OnAllEnemydie.Connect(_stages, &StageSystem::CheckBossStage);
}

void BattleWiring::ConnectBosses(std::function<void(Boss&)> setUp) {
    _bosses.OnClearBoss.Connect(_stages, &StageSystem::NextStage);
    _bosses.OnChangeMovement.Connect(_owner, [this](Boss& boss, int pattern) {
        auto group = _movement.RentMovementGroup(pattern);
        // Without a group for the pattern the boss keeps the movement it had.
        if (!group) return;
        group->Target.TargetTransform = boss.Node();
        group->Play(Tovren::Movement::kPlayAreaWidth, Tovren::Movement::kPlayAreaHeight);
        boss.SetMovementGroup(group);
    });
    _bosses.OnCreateBoss.Connect(_owner, [this, setUp = std::move(setUp)](Boss& boss) {
        SetUpBoss(boss);
        // An empty `std::function`, the default, would throw when called.
        if (setUp) setUp(boss);
    });
}

void BattleWiring::ConnectStages(std::function<void(Enemy&)> setUp) {
    _stages.OnCreateEnemyGroup.Connect(
        _owner, [this, setUp = std::move(setUp)](int group, int movementPattern, int startIndex, float interval) {
            // Captures by value, so it stays usable after this listener has returned, as a group
            // comes with an interval between its enemies.
            auto launch = [=, this](Enemy& enemy, int slot) {
                SetUpEnemy(enemy, slot, movementPattern, startIndex);
                if (setUp) setUp(enemy);
            };
            _enemies.CreateEnemyGroup(group, interval, launch, [this] { _stages.CompleteStage(); });
        });
    _stages.OnCreateBoss.Connect(_bosses, &BossManager::CreateBoss);
    _stages.OnCompleteSpawnEnemy.Connect(_enemies, &EnemyManager::CheckEnemyCount);
}

void BattleWiring::SetUpEnemy(Enemy& enemy, int slot, int movementPattern, int startIndex) {
    auto group = _movement.RentMovementGroup(movementPattern);
    if (group) {
        group->StartNumber = slot;
        group->Target.TargetTransform = enemy.Node();
        // A negative index means no formation, so the group's start data is not set here.
        if (startIndex >= 0) group->GroupStartData = _movement.GetGroupStartData(startIndex);
    }
    const float hp = enemy.Health->Hp();
    enemy.AddAttackPattern(_attacks.GetPattern(enemy.EnemyCharacteristic.AttackType));
    enemy.SetMovementGroup(group);
    enemy.ChangeState(Enemy::EnemyState::Create);
    // Scales the health read before the state change, in percent: 80 at a stage factor of 150
    // becomes 120.
    enemy.Health->SetHp(hp * (_stages.StageFactor.Value() / 100.0f));
    _bullets.Priority.AddPriority(DamagedObjectType::Enemy, 0, enemy);
    if (group) group->Play(Tovren::Movement::kPlayAreaWidth, Tovren::Movement::kPlayAreaHeight);
}

void BattleWiring::SetUpBoss(Boss& boss) {
    boss.AddAttackPattern(_attacks.GetPattern(boss.StateData().BossAttackType0));
    boss.AddAttackPattern(_attacks.GetPattern(boss.StateData().BossAttackType1));
    _bullets.AddBossEvent(boss.OnBulletFire);
    // The same type and priority as for an ordinary enemy in `SetUpEnemy`.
    _bullets.Priority.AddPriority(DamagedObjectType::Enemy, 0, boss);
}
