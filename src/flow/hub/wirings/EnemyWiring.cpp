#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"

void Game_GalageManager::AddEnemyEvent() {
    EnemyMgr->OnAllEnemydie.Connect(*StageMgr, &StageSystem::CheckBossStage);
    EnemyMgr->OnDieEnemy.Connect(*this, [this](Enemy& enemy) { GrantGold(enemy.EnemyCharacteristic.Gold); });
}
