#pragma once

#include <functional>

#include "engine/core/Lifetime.h"

class AttackPatternDataLoader;
class Boss;
class BossManager;
class BulletHandler;
class Enemy;
class EnemyManager;
class StageSystem;

namespace Tovren::Movement {
class MovementManager;
}

/// The connections between the stages, the enemies, the bosses, the bullets and the movements that
/// every battle needs, for the game scene's hub and for tests of a battle alike. What a kill, a
/// cleared stage or a boss is worth beyond that is the owner's to connect. Each part is connected
/// on its own, since listeners run in the order of connection and the owner's come between them.
class BattleWiring {
public:
    BattleWiring(engine::Lifetime& owner, StageSystem& stages, EnemyManager& enemies, BossManager& bosses,
                 BulletHandler& bullets, Tovren::Movement::MovementManager& movement, AttackPatternDataLoader& attacks);

    /// The stage's factor and the enemies' shots reach the bullets.
    void ConnectBullets();
    /// The last enemy down calls for the boss.
    void ConnectEnemies();
    /// A boss gets its attacks, its targets and its movements, and its defeat moves the stage on.
    /// `setUp` runs after each boss has been set up.
    void ConnectBosses(std::function<void(Boss&)> setUp = {});
    /// The stage system spawns its groups and its boss. `setUp` runs after each enemy has been set up.
    void ConnectStages(std::function<void(Enemy&)> setUp = {});

    /// Readies an enemy of a group for its sortie, at the stage's strength.
    void SetUpEnemy(Enemy& enemy, int slot, int movementPattern, int startIndex);
    void SetUpBoss(Boss& boss);

private:
    engine::Lifetime& _owner;
    StageSystem& _stages;
    EnemyManager& _enemies;
    BossManager& _bosses;
    BulletHandler& _bullets;
    Tovren::Movement::MovementManager& _movement;
    AttackPatternDataLoader& _attacks;
};
