#include "battle/bosses/Boss.h"
#include "battle/bosses/BossManager.h"
#include "battle/bullets/BulletHandler.h"
#include "battle/enemies/AttackPatternDataLoader.h"
#include "battle/movement/MovementManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "progression/book/IllustrationView.h"

void Game_GalageManager::AddBossEvent() {
    BossMgr->OnClearBoss.Connect(*StageMgr, &StageSystem::NextStage);
    BossMgr->OnChangeMovement.Connect(*this, [this](Boss& boss, int pattern) {
        auto group = _movementMgr->RentMovementGroup(pattern);
        if (!group) return;
        group->Target.TargetTransform = boss.Node();
        group->Play(Tovren::Movement::kPlayAreaWidth, Tovren::Movement::kPlayAreaHeight);
        boss.SetMovementGroup(group);
    });
    BossMgr->OnCreateBoss.Connect(*this, &Game_GalageManager::SetUpBoss);
}

void Game_GalageManager::SetUpBoss(Boss& boss) {
    boss.AddAttackPattern(_attackPatternDataLoader->GetPattern(boss.StateData().BossAttackType0));
    boss.AddAttackPattern(_attackPatternDataLoader->GetPattern(boss.StateData().BossAttackType1));
    // Gold is connected first: it must be paid at this stage's factor, before the stage advances.
    boss.OnDie.Connect(*this, [this, &boss] {
        GrantGold(boss.Data().BossGold);
        View<IllustrationView>("View/Illustration").BossView().AddBossIllustIndex(boss.Data().Index);
    });
    BulletHandler->AddBossEvent(boss.OnBulletFire);
    BulletHandler->Priority.AddPriority(Tovren::Object::DamagedObjectType::Enemy, 0, boss);
}
