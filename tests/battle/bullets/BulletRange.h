/*
 * Sets up a shooting range with the game's own bullet manager, handler and effects, so that bullet
 * tests only fire and look at the outcome. Fire and FireFrom raise the ship's attack signal, which
 * the handler turns into a bullet at the front of the manager's list, while FireHostile takes a
 * bullet from the manager itself and fills in its data. Dummies are registered with the handler's
 * Priority, and Lost tells how much damage each has taken.
 */
#pragma once

#include "battle/BattleComponents.h"
#include "battle/bullets/BulletHandler.h"
#include "battle/effects/EffectLoader.h"
#include "engine/draw/Camera.h"
#include "support/GameDataTest.h"

/// A fighter that fires when it is told to.
class RangeFighter : public Tovren::Object::DamagedObject, public IFighter {
public:
    int resumes = 0;

    int ShotBulletIndex() const override { return 9; }
    float ShotDamage() const override { return 1.0f; }
    PlayerAttackType AttackType() const override { return PlayerAttackType::Target; }
    // Adding the bool counts only the calls that switch attacking on.
    void SetUpdateAttack(bool isAttack) override { resumes += isAttack; }
};

/// The game's real bullets and effects, with dummies to shoot at.
class BulletRange : public GameDataTest {
protected:
    using DamagedObject = Tovren::Object::DamagedObject;
    using Side = Tovren::Object::DamagedObjectType;
    using Vec2 = engine::Vec2;

    static constexpr float kFullHp = 100.0f;

    BulletRange() {
        RegisterBattleComponents(Registry());
        Build(R"({"tag": "MainCamera", "Camera": {"size": 1400, "background": "#262058"}})");
        Await(EffectLoader::GetInstance()->Init());
        manager = engine::Template::Find("battle/BulletManager").Instantiate<BulletManager>();
        Await(manager->LoadBulletAsset());
        // Built this late because it needs the manager, which exists only once its template has
        // been instantiated; hence the optional.
        handler.emplace(*manager);
        handler->InitEvent();
        handler->AddAttackEvent(_onShipFire);
        handler->AddPlayerEvent(onFighterFire);
    }

    /// A registered target, 100 across.
    template <class T = DamagedObject>
    T& Dummy(Side side, Vec2 position) {
        engine::Node& node = Build(R"({"CircleCollider": {"radius": 50}, "LifeComponent": {}, "HealthComponent": {}})");
        node.SetPosition(position);
        // Added after the collider, life and health, as the lines below already use its Health.
        T& dummy = node.Add<T>();
        dummy.ObjectType = side;
        dummy.Health->SetHp(kFullHp, kFullHp);
        handler->Priority.AddPriority(side, 0, dummy);
        return dummy;
    }

    /// Takes a target off the field, as its manager would.
    static void Remove(DamagedObject& dummy) {
        // Off first, so that those who hear OnKill find the target already inactive.
        dummy.Node().SetActive(false);
        dummy.OnKill.Raise();
    }

    /// A shot of the ship's, with a damage of 1.
    template <class T = BulletBase>
    T& FireFrom(engine::Node& muzzle, int index, float angle = 0.0f) {
        // The signal runs its listeners before it returns, so the new bullet is at the front at
        // once. T must be a class that the bullet really has.
        _onShipFire.Raise(index, 1.0f, muzzle, angle);
        return *manager->Bullets.front().As<T>();
    }

    template <class T = BulletBase>
    T& Fire(int index, Vec2 from = Vec2(0.0f), float angle = 0.0f) {
        _muzzle.SetPosition(from);
        return FireFrom<T>(_muzzle, index, angle);
    }

    /// A shot of an enemy's, with a damage of 1.
    BulletBase& FireHostile(int index, Vec2 from, float angle = 180.0f) {
        BulletBase& bullet = *manager->CreateBullet(index);
        // This assignment replaces the whole FireData, so the speed that the bullet came with is
        // copied across. ResetBullet has to follow, to start the flight from the new data.
        bullet.FireData = {.StartPosition = from,
                           .StartAngle = angle,
                           .Speed = bullet.FireData.Speed,
                           .DamagedObjectType = Side::Airplane,
                           .FireObjectType = Side::Enemy};
        bullet.ResetBullet();
        return bullet;
    }

    static float Lost(const DamagedObject& dummy) { return kFullHp - dummy.Health->Hp(); }

    /// The effects of that name that can be seen.
    std::vector<engine::Handle<engine::ParticleSystem>> Showing(std::string_view name) const {
        auto effects = manager->Node().FindAllInChildren<engine::ParticleSystem>();
        std::erase_if(effects, [name](const auto& effect) { return effect->Node().Name() != name; });
        return effects;
    }

    engine::Handle<BulletManager> manager;
    std::optional<BulletHandler> handler;
    engine::Signal<RangeFighter&, engine::Node&, float> onFighterFire;

private:
    engine::Signal<int, float, engine::Node&, float> _onShipFire;
    engine::Node& _muzzle = engine::Node::Create("Muzzle");
};
