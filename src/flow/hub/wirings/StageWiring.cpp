/*
 * Gives enemies their damage sound and debug readout, and passes stage results on: rebirth points
 * to the return view, experience to the player data.
 */
#include "battle/enemies/Enemy.h"
#include "battle/stages/BattleWiring.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "foundation/sound/AudioManager.h"
#include "progression/rebirth/ReturnView.h"
#include "tools/debug/DebugReadouts.h"

void Game_GalageManager::AddStageMgrEvent() {
    _battleWiring->ConnectStages([](Enemy& enemy) {
        // The sound is bound to the enemy's Sortie, not to this manager.
        enemy.OnDamaged.Connect(enemy.Sortie(), [] {
            AudioManager::GetInstance()->Play(AudioSourceType::Effect1, "enemy_damaged", false);
        });
        DebugReadout::AttachTo(enemy.Node());
    });
    StageMgr->RebirthPoint.Connect(View<ReturnView>("View/Return"), &ReturnView::UpdateRebirthPointText);
    StageMgr->OnClearStage.Connect(*this, [this](int exp) {
        // The buff is applied before storing: 100 experience at a factor of 1.5 adds 150.
        UserData::AddUserData(UserKeys::kExp, engine::ToInt(BuffFactor(BuffType::ExpUp) * static_cast<float>(exp)));
    });
}
