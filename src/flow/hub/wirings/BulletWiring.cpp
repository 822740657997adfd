#include "battle/bullets/BulletHandler.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"

void Game_GalageManager::AddBulletHandler() {
    StageMgr->StageFactor.Connect(*BulletHandler, &::BulletHandler::SetStageFactor);
    BulletHandler->AddEnemyEvent(EnemyMgr->OnAttackEnemy);
}
