#pragma once

#include "battle/BattleComponents.h"
#include "battle/bosses/BossManager.h"
#include "battle/bullets/BulletHandler.h"
#include "battle/effects/EffectLoader.h"
#include "battle/enemies/AttackPatternDataLoader.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/movement/MovementManager.h"
#include "battle/stages/StageSystem.h"
#include "engine/draw/Camera.h"
#include "support/GameDataTest.h"

/// The real managers, connected as the game scene connects them, against a plain ship that shoots
/// straight up once `OpenFire` is called. Tables can be replaced before `Start`.
class BattlefieldTest : public GameDataTest {
protected:
    using Side = Tovren::Object::DamagedObjectType;

    static constexpr int kShipBullet = 1000;

    void Start(int stage, int chapter = 0) {
        Await(EffectLoader::GetInstance()->Init());
        Await(enemies.Init());
        Await(bullets.LoadBulletAsset());
        Await(bosses.Init());
        bulletHandler.InitEvent();
        movement.LoadGameMovementData();
        attacks.LoadGameAttackPatternData();
        ConnectStages();
        ConnectBosses();

        ship.Health->SetHp(kShipHp, kShipHp);
        bulletHandler.Priority.AddPriority(Side::Airplane, 1, ship);
        bulletHandler.AddAttackEvent(_onShipFire);
        bulletHandler.AddEnemyEvent(enemies.OnAttackEnemy);

        stages.LoadGameStageData(chapter);
        stages.SetupStage(stage);
        stages.CalculateRebirthPoint();
    }

    void OpenFire(float damage) {
        gun = engine::Every(*this, 0.2f, [this, damage] { _onShipFire.Raise(kShipBullet, damage, ship.Node(), 0.0f); });
    }

    /// Gives the seconds that it took.
    float WaitUntil(const std::function<bool()>& isDone, float patience = 300.0f) {
        const double start = engine::Time::Now();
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
        RegisterBattleComponents(Registry());
        return *engine::Template::Find(id).Instantiate<T>();
    }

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
    engine::Subscription gun;
    int enemyHits = 0;
    int enemiesDestroyed = 0;
    std::vector<int> experience;

private:
    void ConnectStages() {
        stages.StageFactor.Connect(*this, [this](float factor) { bulletHandler.SetStageFactor(factor); });
        stages.OnCreateEnemyGroup.Connect(*this, [this](int group, int pattern, int formation, float interval) {
            auto launch = [=, this](Enemy& enemy, int slot) { Launch(enemy, slot, pattern, formation); };
            enemies.CreateEnemyGroup(group, interval, launch, [this] { stages.CompleteStage(); });
        });
        stages.OnCompleteSpawnEnemy.Connect(enemies, &EnemyManager::CheckEnemyCount);
        stages.OnClearStage.Connect(*this, [this](int exp) { experience.push_back(exp); });
        enemies.OnDieEnemy.Connect(*this, [this] { ++enemiesDestroyed; });
        enemies.OnAllEnemydie.Connect(stages, &StageSystem::CheckBossStage);
    }

    void ConnectBosses() {
        stages.OnCreateBoss.Connect(bosses, &BossManager::CreateBoss);
        bosses.OnClearBoss.Connect(stages, &StageSystem::NextStage);
        bosses.OnCreateBoss.Connect(*this, [this](Boss& boss) {
            boss.AddAttackPattern(attacks.GetPattern(boss.StateData().BossAttackType0));
            boss.AddAttackPattern(attacks.GetPattern(boss.StateData().BossAttackType1));
            bulletHandler.AddBossEvent(boss.OnBulletFire);
            bulletHandler.Priority.AddPriority(Side::Enemy, 0, boss);
        });
        bosses.OnChangeMovement.Connect(*this, [this](Boss& boss, int pattern) {
            auto group = movement.RentMovementGroup(pattern);
            group->Target.TargetTransform = boss.Node();
            group->Play(Tovren::Movement::kPlayAreaWidth, Tovren::Movement::kPlayAreaHeight);
            boss.SetMovementGroup(group);
        });
    }

    void Launch(Enemy& enemy, int slot, int pattern, int formation) {
        auto group = movement.RentMovementGroup(pattern);
        group->StartNumber = slot;
        group->Target.TargetTransform = enemy.Node();
        if (formation >= 0) group->GroupStartData = movement.GetGroupStartData(formation);
        enemy.AddAttackPattern(attacks.GetPattern(enemy.EnemyCharacteristic.AttackType));
        enemy.SetMovementGroup(group);
        enemy.ChangeState(Enemy::EnemyState::Create);
        enemy.Health->SetHp(enemy.Health->Hp() * (stages.StageFactor.Value() / 100.0f));
        enemy.OnDamaged.Connect(enemy.Sortie(), [this] { ++enemyHits; });
        bulletHandler.Priority.AddPriority(Side::Enemy, 0, enemy);
        group->Play(Tovren::Movement::kPlayAreaWidth, Tovren::Movement::kPlayAreaHeight);
    }

    engine::Signal<int, float, engine::Node&, float> _onShipFire;
};
