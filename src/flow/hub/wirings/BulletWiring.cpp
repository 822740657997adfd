/*
 * Leaves the connecting of bullets to the battle wiring.
 */
#include "battle/stages/BattleWiring.h"
#include "flow/hub/Game_GalageManager.h"

void Game_GalageManager::AddBulletHandler() {
    _battleWiring->ConnectBullets();
}
