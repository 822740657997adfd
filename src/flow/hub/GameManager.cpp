/*
 * Brings up the services the game scene relies on, one after another, and only then the hub. Since
 * each step is awaited or called in turn, a failure stops the later ones and reaches the player
 * through `StartFailure`.
 */
#include "flow/hub/GameManager.h"

#include "battle/effects/EffectLoader.h"
#include "flow/StartFailure.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/text/TextManager.h"
#include "services/adverts/AdsManager.h"

void GameManager::Start() {
    StartFailure::Watch(*this, Open());
}

void GameManager::OnDestroy() {
    engine::tween::KillAll();
    // The tutorial may have stopped time.
    engine::Time::SetScale(1.0f);
}

engine::Task<> GameManager::Open() {
    UserData::InitUserData();
    _game_galage = engine::Scene::Find<Game_GalageManager>();
    co_await AudioManager::GetInstance()->Init();
    co_await EffectLoader::GetInstance()->Init();
    co_await GameDataManager::GetInstance()->LoadGameData();
    TextManager::GetInstance()->LoadTextData();
    AdsManager::GetInstance();
    co_await GameStart();
}

engine::Task<> GameManager::GameStart() {
    // The hub's task is passed on unchanged, so an exception in it surfaces at the `co_await` in
    // `Open`.
    return _game_galage->InitGalage();
}
