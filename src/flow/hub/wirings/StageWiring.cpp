#include "battle/bosses/BossManager.h"
#include "battle/bullets/BulletHandler.h"
#include "battle/enemies/AttackPatternDataLoader.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/movement/MovementManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "foundation/sound/AudioManager.h"
#include "progression/rebirth/ReturnView.h"
#include "tools/debug/DebugReadouts.h"

void Game_GalageManager::AddStageMgrEvent() {
    StageMgr->OnCreateEnemyGroup.Connect(*this, [this](int group, int movementPattern, int startIndex, float interval) {
        auto setUp = [=, this](Enemy& enemy, int slot) { SetUpEnemy(enemy, slot, movementPattern, startIndex); };
        EnemyMgr->CreateEnemyGroup(group, interval, setUp, [this] { StageMgr->CompleteStage(); });
    });
    StageMgr->OnCreateBoss.Connect(*BossMgr, &BossManager::CreateBoss);
    StageMgr->OnCompleteSpawnEnemy.Connect(*EnemyMgr, &EnemyManager::CheckEnemyCount);
    StageMgr->RebirthPoint.Connect(View<ReturnView>("View/Return"), &ReturnView::UpdateRebirthPointText);
    StageMgr->OnClearStage.Connect(*this, [this](int exp) {
        UserData::AddUserData(UserKeys::kExp, engine::ToInt(BuffFactor(BuffType::ExpUp) * static_cast<float>(exp)));
    });
}

void Game_GalageManager::SetUpEnemy(Enemy& enemy, int slot, int movementPattern, int startIndex) {
    auto group = _movementMgr->RentMovementGroup(movementPattern);
    if (group) {
        group->StartNumber = slot;
        group->Target.TargetTransform = enemy.Node();
        if (startIndex >= 0) group->GroupStartData = _movementMgr->GetGroupStartData(startIndex);
    }
    const float hp = enemy.Health->Hp();
    enemy.AddAttackPattern(_attackPatternDataLoader->GetPattern(enemy.EnemyCharacteristic.AttackType));
    enemy.SetMovementGroup(group);
    enemy.ChangeState(Enemy::EnemyState::Create);
    enemy.Health->SetHp(hp * (StageMgr->StageFactor.Value() / 100.0f));
    enemy.OnDamaged.Connect(
        enemy.Sortie(), [] { AudioManager::GetInstance()->Play(AudioSourceType::Effect1, "enemy_damaged", false); });
    BulletHandler->Priority.AddPriority(Tovren::Object::DamagedObjectType::Enemy, 0, enemy);
    DebugReadout::AttachTo(enemy.Node());
    if (group) group->Play(Tovren::Movement::kPlayAreaWidth, Tovren::Movement::kPlayAreaHeight);
}
