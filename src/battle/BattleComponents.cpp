/*
 * Hands the battle's component classes to the engine's registry, grouped by family: bullets,
 * effects, health, enemies, bosses, stages, camera and ship. A new component needs its name in one
 * of these lines and a header above that declares it.
 */
#include "battle/BattleComponents.h"

#include "battle/bosses/BossManager.h"
#include "battle/bullets/AutoTargetBullet.h"
#include "battle/bullets/BulletEffectSpawner.h"
#include "battle/bullets/BulletManager.h"
#include "battle/bullets/CreationBullet.h"
#include "battle/bullets/DirectionBullet.h"
#include "battle/bullets/TargetLaserBullet.h"
#include "battle/camera/CameraController.h"
#include "battle/camera/CameraResolution.h"
#include "battle/camera/CameraTextureRaycastHelper.h"
#include "battle/camera/SmoothTouchMoveComponent.h"
#include "battle/damage/DamagedCollider.h"
#include "battle/damage/HitFlash.h"
#include "battle/effects/EffectBase.h"
#include "battle/effects/FlashSpriteEffect.h"
#include "battle/effects/Particle_Projectile.h"
#include "battle/effects/ScaleRotation.h"
#include "battle/enemies/EnemyAttackController.h"
#include "battle/enemies/EnemyEffectSpawner.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/movement/MovementManager.h"
#include "battle/ship/Airplane.h"
#include "battle/ship/AirplaneManager.h"
#include "battle/ship/SmallAirplane.h"
#include "battle/ship/parts/FlameFlicker.h"
#include "battle/ship/tiles/TileSpawner.h"
#include "battle/stages/StageSystem.h"

// The registry belongs to the caller and nothing is kept here. A second call with the same
// registry would hand it every class again.
void RegisterBattleComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
    registry.Add<DirectionBullet, AutoTargetBullet, CreationBullet, LaserBullet, TargetLaserBullet>();
    registry.Add<BulletManager, BulletEffectSpawner>();
    registry.Add<EffectBase, FlashSpriteEffect, Particle_Projectile, ScaleRotation>();
    registry.Add<LifeComponent, HealthComponent, HitFlash>();
    // This function stands outside any namespace, so these classes are named in full.
    registry.Add<Tovren::Object::DamagedObject, Tovren::Object::DamagedCollider>();
    registry.Add<Tovren::Movement::MovementManager>();
    registry.Add<Enemy, EnemyAttackController, EnemyManager, EnemyAnimationController, EnemyEffectSpawner>();
    // `Boss` also needs an `EnemyAttackController` on its node, which is registered with the
    // enemies above.
    registry.Add<Boss, BossManager>();
    registry.Add<StageSystem, StageEffectSpawner>();
    registry.Add<CameraController, CameraResolution, CameraTextureRaycastHelper, SmoothTouchMoveComponent>();
    // `AirplaneBase` and `AirplaneController` have no include of their own name here; they are
    // declared through the other headers.
    registry.Add<AirplaneManager, AirplaneBase, Airplane, SmallAirplane, AirplaneController>();
    registry.Add<AirplaneBackground, AirplaneMuzzle, AirplaneOutsideObject, FlameFlicker>();
    registry.Add<AirplaneElement, ElementGlassTube, Element>();
    registry.Add<AirplaneTilemap, TileColorSetter, TileInputController, TileSpawner>();
}
