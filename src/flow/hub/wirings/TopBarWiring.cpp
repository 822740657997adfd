/*
 * Sends the current stage to the top bar and the quest view, and saves it together with the best
 * stage reached.
 */
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "platform/Settings.h"
#include "progression/quests/QuestView.h"
#include "screens/bars/TopUiView.h"
#include "services/cloud/GpgsManager.h"

namespace {
/// A player who has come this far no longer needs the quests pointed out.
constexpr int kGuidanceEndStage = 50;
}  // namespace

void Game_GalageManager::AddEventTopUiView() {
    auto& top = View<TopUiView>("View/Top");
    StageMgr->SubscribeStage(top, &TopUiView::StageTextAnimation);
    StageMgr->SubscribeStage(top, &TopUiView::SetStage);
    StageMgr->SubscribeStage(View<QuestView>("View/Quest"), &QuestView::UpdateStage);
    StageMgr->CurrentStage.Changes().Connect(*this, &Game_GalageManager::RecordBestStage);
    StageMgr->CurrentStage.Changes().Connect(
        *this, [](int stage) { UserData::IntData().SetValue(UserKeys::kStageValue, stage); });
}

void Game_GalageManager::RecordBestStage(int stage) {
    auto& store = UserData::IntData();
    // The stage type is part of the key, so each type keeps its own best.
    const std::string bestKey = UserDataFormat<int>::NumberedKey(UserKeys::kHighStage, StageMgr->StageType());
    // Reaching the best again, not just beating it, also passes: with 30 stored, stage 30 is
    // reported and 29 is not.
    if (stage >= store.GetValue(bestKey)) {
        store.SetValue(bestKey, stage);
        GpgsManager::GetInstance()->ReportScore(platform::CurrentSettings().leaderboardId, stage);
    }
    // The quest path is changed only while it is 0, so another value stays as it is. Stage 49
    // leaves it alone; stage 50 sets it to 1.
    if (stage >= kGuidanceEndStage && store.GetValue(UserKeys::kQuestPath) == 0)
        store.SetValue(UserKeys::kQuestPath, 1);
}
