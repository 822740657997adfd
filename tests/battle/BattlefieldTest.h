/*
 * Sets up a running battle for tests. The members are built and tied together by BattleWiring,
 * Start loads the tables and sets up a stage, and OpenFire and the two waiting methods then drive
 * the battle step by step. Counters filled by signals tell a test what happened. Start has to come
 * before the other calls.
 */
#pragma once

#include "battle/BattleComponents.h"
#include "battle/bosses/BossManager.h"
#include "battle/bullets/BulletHandler.h"
#include "battle/effects/EffectLoader.h"
#include "battle/enemies/AttackPatternDataLoader.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/movement/MovementManager.h"
#include "battle/stages/BattleWiring.h"
#include "battle/stages/StageSystem.h"
#include "engine/draw/Camera.h"
#include "support/GameDataTest.h"

/// The real managers, connected by the game scene's own wiring, against a plain ship that shoots
/// straight up once `OpenFire` is called. Tables can be replaced before `Start`.
class BattlefieldTest : public GameDataTest {
protected:
    using Side = Tovren::Object::DamagedObjectType;

    static constexpr int kShipBullet = 1000;

    // Assets and tables are loaded first, then the signals are connected, and only then is the
    // stage set up, so that nothing it raises goes unheard.
    void Start(int stage, int chapter = 0) {
        Await(EffectLoader::GetInstance()->Init());
        Await(enemies.Init());
        Await(bullets.LoadBulletAsset());
        Await(bosses.Init());
        bulletHandler.InitEvent();
        movement.LoadGameMovementData();
        attacks.LoadGameAttackPatternData();
        wiring.ConnectBullets();
        wiring.ConnectEnemies();
        wiring.ConnectBosses();
        // The count is connected through the enemy's own Sortie() and not through the fixture,
        // unlike the two connections below.
        wiring.ConnectStages(
            [this](Enemy& enemy) { enemy.OnDamaged.Connect(enemy.Sortie(), [this] { ++enemyHits; }); });
        stages.OnClearStage.Connect(*this, [this](int exp) { experience.push_back(exp); });
        enemies.OnDieEnemy.Connect(*this, [this] { ++enemiesDestroyed; });

        ship.Health->SetHp(kShipHp, kShipHp);
        bulletHandler.Priority.AddPriority(Side::Airplane, 1, ship);
        // Links OpenFire's signal to the bullet handler. Without it the shots would reach nobody.
        bulletHandler.AddAttackEvent(_onShipFire);

        stages.LoadGameStageData(chapter);
        stages.SetupStage(stage);
        stages.CalculateRebirthPoint();
    }

    // Five shots a second, so a damage of 10 offers about 50 a second. The timer is held in gun.
    void OpenFire(float damage) {
        gun = engine::Every(*this, 0.2f, [this, damage] { _onShipFire.Raise(kShipBullet, damage, ship.Node(), 0.0f); });
    }

    /// Gives the seconds that it took.
    float WaitUntil(const std::function<bool()>& isDone, float patience = 300.0f) {
        const double start = engine::Time::Now();
        // Tested before the first step, so a condition that already holds gives 0. The limit is in
        // game time and turns an endless wait into an error.
        while (!isDone()) {
            if (engine::Time::Now() - start > patience) throw engine::Error("It never happened");
            Step();
        }
        return static_cast<float>(engine::Time::Now() - start);
    }

    Boss& WaitForBoss() {
        WaitUntil([this] { return !bosses.Bosses().empty(); });
        return *bosses.Bosses().front();
    }

    template <class T>
    static T& Make(const std::string& id) {
        // Done on each call, because the members below are initialised before a constructor body
        // could register anything.
        RegisterBattleComponents(Registry());
        return *engine::Template::Find(id).Instantiate<T>();
    }

    // Large enough for the ship to outlast long battles.
    static constexpr float kShipHp = 1e6f;

    engine::Camera& camera = Make<engine::Camera>("MainCamera");
    StageSystem& stages = Make<StageSystem>("battle/StageSystem");
    EnemyManager& enemies = Make<EnemyManager>("battle/EnemyManager");
    BossManager& bosses = Make<BossManager>("battle/BossManager");
    BulletManager& bullets = Make<BulletManager>("battle/BulletManager");
    Tovren::Movement::MovementManager& movement = Make<Tovren::Movement::MovementManager>("battle/MovementManager");
    Tovren::Object::DamagedObject& ship = *Build(R"({"at": [0, -700], "BoxCollider": {"size": 300}, "LifeComponent": {},
        "HealthComponent": {}, "DamagedObject": {"objectType": "Airplane"}})")
                                               .Get<Tovren::Object::DamagedObject>();
    BulletHandler bulletHandler{bullets};
    AttackPatternDataLoader attacks;
    // Takes references to the members above, so it must stay declared after them.
    BattleWiring wiring{*this, stages, enemies, bosses, bulletHandler, movement, attacks};
    engine::Subscription gun;
    int enemyHits = 0;
    int enemiesDestroyed = 0;
    std::vector<int> experience;

private:
    // Carries the bullet code, the damage, the shooting node and a number that OpenFire leaves at
    // 0.
    engine::Signal<int, float, engine::Node&, float> _onShipFire;
};
