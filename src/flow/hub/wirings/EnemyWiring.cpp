/*
 * Connects enemies to the battle and, for each one that dies, pays its gold at the current stage
 * factor and enters it in the book.
 */
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/stages/BattleWiring.h"
#include "flow/hub/Game_GalageManager.h"
#include "progression/book/IllustrationView.h"

void Game_GalageManager::AddEnemyEvent() {
    _battleWiring->ConnectEnemies();
    auto& book = View<IllustrationView>("View/Illustration").BossView();
    EnemyMgr->OnDieEnemy.Connect(*this, [this, &book](Enemy& enemy) {
        GrantGold(enemy.EnemyCharacteristic.Gold);
        book.AddEnemyIllustIndex(enemy.EnemyCharacteristic.Index);
    });
}
