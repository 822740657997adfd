/*
 * Joins an enemy's health, rig, guns and movement. `Init` connects health once, so that reaching
 * zero stops the movement. On each spawn `ResetEnemy` has to come before `AddAttackPattern`,
 * because it empties the pattern list.
 */
#include "battle/enemies/Enemy.h"

#include "battle/enemies/EnemyAttackController.h"

void Enemy::Awake() {
    DamagedObject::Awake();
    AttackController = Node().Get<EnemyAttackController>();
    AttackController->Init();
    _animation = Node().Get<engine::RigRenderer>();
    OnChangeState.Connect(*this, &Enemy::PlayStateAnimation);
}

void Enemy::Init() {
    Health->OnChangeHp.Connect(*this, [this](float hp) {
        if (hp <= 0.0f) Clear();
    });
}

void Enemy::ResetEnemy() {
    _sortie.EndAll();
    AttackController->ClearAttackPatterns();
    // `EnemyManager::ResetEnemy` may have switched the guns off while this enemy was last out.
    AttackController->SetUpdateAttack(true);
}

void Enemy::SetEnemyData(const EnemyData& enemyData) {
    // `EnemyManager::KillEnemy` finds the pool by this copy's `Index`, so that must not change
    // while the enemy is out.
    EnemyCharacteristic = enemyData;
    Health->SetHp(enemyData.Hp, enemyData.Hp);
    AttackController->SetAttackSpeed(enemyData.AttackSpeed);
}

void Enemy::AddAttackPattern(const AttackPattern* pattern) {
    AttackController->AddAttackPattern(pattern);
}

void Enemy::Clear() {
    engine::tween::Kill(Node());
    _movement.Release();
}

void Enemy::ChangeState(EnemyState state) {
    State = state;
    OnChangeState.Raise(state);
}

void Enemy::PlayStateAnimation(EnemyState state) {
    if (state != EnemyState::Create) return;
    PlayAnimation("create", false);
    // Queued, since playing it at once would cut the create clip short.
    AddAnimation("idle", true, 0.0f);
}

void Enemy::PlayAnimation(std::string_view name, bool isLoop) {
    if (_animation->Player().HasClip(name)) _animation->Player().Play(name, isLoop);
}

void Enemy::AddAnimation(std::string_view name, bool isLoop, float delay) {
    if (_animation->Player().HasClip(name)) _animation->Player().Queue(name, isLoop, delay);
}
