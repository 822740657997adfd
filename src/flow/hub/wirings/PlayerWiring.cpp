/*
 * Links fighter events to sound and bullets: creating a merge fighter plays an effect, added
 * priorities go to the bullet handler, and a new merge airplane has its fire event handed over.
 */
#include "battle/bullets/BulletHandler.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/sound/AudioManager.h"
#include "garage/fighters/Player.h"
#include "garage/fighters/PlayerManager.h"

void Game_GalageManager::AddPlayerEvent() {
    PlayerMgr->OnCreateMergeFighter.Connect(
        *this, [] { AudioManager::GetInstance()->Play(AudioSourceType::Effect1, "merge_create", false); });
    PlayerMgr->OnAddPriority.Connect(BulletHandler->Priority, &ObjectPriority::AddPriority);
    PlayerMgr->OnCreateMergeAirplaneInstance.Connect(
        *this, [this](Player& player) { BulletHandler->AddPlayerEvent(player.OnBulletFire); });
}
