/*
 * Carries the game through a lost stage, as GameStateHandler announces it: failure, reset, rebatch
 * and start. Failure locks input, pulls the fighters and the ship away and fades the music; reset
 * darkens the screen and clears the field; rebatch brings the fleet and music back; start unlocks
 * play. What the first step switches off, the last must switch on again.
 */
#include "battle/bosses/BossManager.h"
#include "battle/bullets/BulletManager.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/ship/AirplaneManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/GameStateHandler.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/sound/AudioManager.h"
#include "garage/board/MergeHandler.h"
#include "garage/boosts/MergeUtil.h"
#include "garage/crew/AnimalManager.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/input/GameInputController.h"
#include "screens/bars/TopUiView.h"
#include "screens/settings/SoundGroup.h"

void Game_GalageManager::AddGameStateEvent() {
    _gameStateHandler->OnFailedStage.Connect(*this, [this] {
        SetInteractive(false);
        PlayerMgr->BlackholeAnimation();
        AirplaneMgr->BlackholeAnimation();
        EnemyMgr->ResetEnemy();
        StageMgr->ResetStage(true, {0.0f, 0.0f});
        _mergeUtil->SetMergeUpdate(false);
        AudioManager& audio = *AudioManager::GetInstance();
        // The music is stopped once its fade has ended; stopping it at once would cut the fade
        // off.
        audio.DOFade(AudioSourceType::Background).OnComplete(audio, [&audio] {
            audio.Stop(AudioSourceType::Background);
        });
    });
    _gameStateHandler->OnResetGame.Connect(*this, [this] {
        _gameView->FadeBlackView(1.0f, BlackView::kFadeSeconds);
        EnemyMgr->RemoveAllEnemy();
        BulletMgr->ClearBullet();
        BossMgr->ClearBoss();
    });
    _gameStateHandler->OnRebatchGame.Connect(*this, [this] {
        _gameView->FadeBlackView(0.0f, BlackView::kFadeSeconds);
        PlayerMgr->BatchAnimation();
        AirplaneMgr->BatchAnimation();
        _animalMgr->ResetAnimal();
        PlayMusic();
        SoundGroup::Music().RestoreVolume();
    });
    _gameStateHandler->OnStartGame.Connect(*this, [this] {
        // Counted rather than cleared: with a death since the revival left out, no stage could be lost again.
        const auto isDead = [](const auto& fighter) { return fighter->IsDead(); };
        // If 2 of 5 fighters are dead at this point, the count starts at 2. It is set before the
        // stage is started again, since the check for a lost stage listens to this count.
        _mergeHandler->MergeDieCount.Set(static_cast<int>(std::ranges::count_if(PlayerMgr->Players(), isDead)));
        EnemyMgr->SetCheckEnemyCount(true);
        SetInteractive(true);
        _mergeUtil->SetMergeUpdate(true);
        View<TopUiView>("View/Top").DieAirplane();
        StageMgr->PrevStage();
    });
}

// Locks or unlocks touches in the scene and buttons on the canvas together, so that neither stays
// usable while the other is off.
void Game_GalageManager::SetInteractive(bool isInteractive) {
    _gameInputController->SetInterectable(isInteractive);
    _gameView->SetInteractiveCanvas(isInteractive);
}
