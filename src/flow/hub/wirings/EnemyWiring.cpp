#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "progression/book/IllustrationView.h"

void Game_GalageManager::AddEnemyEvent() {
    EnemyMgr->OnAllEnemydie.Connect(*StageMgr, &StageSystem::CheckBossStage);
    auto& book = View<IllustrationView>("View/Illustration").BossView();
    EnemyMgr->OnDieEnemy.Connect(*this, [this, &book](Enemy& enemy) {
        GrantGold(enemy.EnemyCharacteristic.Gold);
        book.AddEnemyIllustIndex(enemy.EnemyCharacteristic.Index);
    });
}
