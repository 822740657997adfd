/*
 * Runs a boss from its entrance to its death. `Init` must come first, since the other methods use
 * the attack controller it finds; after that, health changes drive `CheckHp`, which starts the one
 * change of state, and a kill leads to `Stop`.
 */
#include "battle/bosses/Boss.h"

#include "battle/enemies/EnemyAttackController.h"
#include "engine/draw/rig/RigRenderer.h"

void Boss::Init() {
    _attackController = Node().Get<EnemyAttackController>();
    _attackController->Init();
    _attackController->OnAttack.Connect(*this, &Boss::Attack);
    Health->OnChangeHp.Connect(*this, &Boss::CheckHp);
    OnKill.Connect(*this, &Boss::Stop);

    engine::RigPlayer& animation = Node().Get<engine::RigRenderer>()->Player();
    animation.Play("create", false);
    animation.Queue("idle", true);
}

void Boss::SetData(const BossData& data) {
    _bossData = data;
    Health->SetHp(data.BossHp, data.BossHp);
}

void Boss::SetStateData(const BossStateData& stateData) {
    _bossStateData = stateData;
    _attackController->SetAttackSpeed(stateData.BossAttackSpeed);
    _movement.Release();
}

void Boss::AddAttackPattern(const AttackPattern* pattern) {
    _attackController->AddAttackPattern(pattern);
}

void Boss::Attack(float angle, int bulletIndex) {
    OnBulletFire.Raise(*this, angle, bulletIndex);
}

void Boss::CheckHp(float hp) {
    // Health can change before the pattern and state data have been set; such changes are ignored.
    const bool isSetUp = Pattern && _bossStateData && Health->MaxHp() > 0.0f;
    if (!isSetUp || !Life->IsLife() || _hasBegunChange || _bossStateData->BossStateCode == Pattern->BossState0) return;
    // With a maximum of 2,000 and a threshold of 50, the change begins at 1,000 or below.
    if (hp / Health->MaxHp() * 100.0f > static_cast<float>(Pattern->BossStateChange0)) return;

    // Set before the move, so that further hits during it do not start another.
    _hasBegunChange = true;
    _attackController->SetActiveTimer(false);
    engine::tween::Move(Node(), kStateChangePosition, kStateChangeSeconds).OnComplete(*this, [this] {
        _attackController->SetActiveTimer(true);
        OnChangeState.Raise(*this, Pattern->BossState0);
    });
}

// The node stays until the end of the frame, and must neither move nor be hit in the meantime.
void Boss::Stop() {
    engine::tween::Kill(Node());
    _movement.Release();
    Node().SetActive(false);
}
