/*
 * Answers the return view's events. OnReturn resets the stage and the enemies, turns interaction
 * off and stores kNoChapter as the stage type, while the normal and advert choices pay out rebirth
 * points.
 */
#include "battle/enemies/EnemyManager.h"
#include "battle/ship/AirplaneManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/player/SavedChoices.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "progression/rebirth/ReturnView.h"

namespace {
constexpr float kAdvertMultiplier = 2.0f;
}  // namespace

void Game_GalageManager::AddReturnViewEvent() {
    auto& view = View<ReturnView>("View/Return");
    view.OnReturn.Connect(*this, [this] {
        StageMgr->ResetStage(false, AirplaneMgr->MainAirplane->Node().Position());
        EnemyMgr->ResetEnemy();
        SetInteractive(false);
        UserData::IntData().SetValue(UserKeys::kStageType, kNoChapter);
    });

    auto pay = [this](float multiplier) {
        // The product is formed in float and converted once at the end. With 100 points and a buff
        // factor of 1.5, a normal return pays 150 and an advert return 300.
        const float points =
            BuffFactor(BuffType::RebirthPointUp) * static_cast<float>(StageMgr->RebirthPoint.Value()) * multiplier;
        UserData::AddUserData(RewardType::RebirthPoint, engine::ToInt(points));
        UserData::IntData().SetValue(UserKeys::kReturn, 1);
    };
    view.OnNormalReturn.Connect(*this, [pay] { pay(1.0f); });
    view.OnAdsReturn.Connect(*this, [pay] { pay(kAdvertMultiplier); });
}
