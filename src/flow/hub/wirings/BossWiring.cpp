#include "battle/bosses/Boss.h"
#include "battle/stages/BattleWiring.h"
#include "flow/hub/Game_GalageManager.h"
#include "progression/book/IllustrationView.h"

void Game_GalageManager::AddBossEvent() {
    _battleWiring->ConnectBosses([this](Boss& boss) {
        // Before the boss manager hears of the death: the gold is paid at this stage's factor, before it advances.
        boss.OnDie.Connect(*this, [this, &boss] {
            GrantGold(boss.Data().BossGold);
            View<IllustrationView>("View/Illustration").BossView().AddBossIllustIndex(boss.Data().Index);
        });
    });
}
