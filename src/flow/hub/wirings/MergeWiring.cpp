/*
 * Connects the making and merging of fighters. MergeHandler decides when one may be made,
 * PlayerManager creates it, and the bottom bar shows the stock and timers. MergeUtil drives the
 * same steps automatically while its boosts run, and the counts of living and dead fighters go to
 * GameStateHandler, which judges whether the stage is lost. The handler's own SubscribeEvent comes
 * after these connections.
 */
#include "battle/bullets/BulletHandler.h"
#include "flow/hub/GameStateHandler.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/board/MergeHandler.h"
#include "garage/boosts/MergeUtil.h"
#include "garage/fighters/Player.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/input/GameInputController.h"
#include "screens/bars/BottomUiView.h"

void Game_GalageManager::AddMergeHandlerEvent() {
    MergeHandler& merge = *_mergeHandler;
    auto& bottom = View<BottomUiView>("View/Bottom");

    merge.OnCreateDefaultMergeAirplane.Connect(*PlayerMgr, &PlayerManager::CreateDefaultMergeFighter);
    merge.OnCreateMergeAirplane.Connect(*PlayerMgr, &PlayerManager::CreateMergeFighter);
    merge.OnCreateSupplyShip.Connect(*PlayerMgr, &PlayerManager::CreateSupplyShip);

    merge.OnChangeMergeCreateCount.Connect(bottom, &BottomUiView::SetMergeText);
    merge.OnChangeMaxTimerDuration.Connect(bottom, &BottomUiView::SetMergeTimerMaxGage);
    merge.OnMaxMergeAirplane.Connect(bottom, &BottomUiView::ShowMaxAirplaneView);
    merge.OnNotReadyMergeAirplane.Connect(bottom, &BottomUiView::ShowNotReadyMergeAirplane);
    merge.OnMergeTimerUpdate.Connect(bottom, &BottomUiView::UpdateMergeTimerGage);
    merge.OnChangeMergeState.Connect(bottom, &BottomUiView::InteractableMergeButton);
    // The flag tells a press of the button (false) from the automatic creation (true) connected in
    // ConnectAutomaticMerging.
    bottom.OnCreateMergeFighter.Connect(merge, [&merge] { merge.DefaultMergeFighterProcess(false); });
    _gameInputController->OnPressedDownMergeFighter.Connect(merge, &MergeHandler::SelectMergeAirplane);

    ConnectAutomaticMerging();
    ConnectBoostTimers();
    ConnectFighterCounts();
    // Runs last, so that whatever the handler announces from here already has its listeners.
    merge.SubscribeEvent();
}

// Automatic merging is a loop: MergeUtil asks, PlayerManager looks for a matching pair, and
// MergeHandler merges it. Both outcomes, a finished merge and a failed search, lead back to
// UpdateAutoMergeTimer; without either one the loop would stall after that outcome.
void Game_GalageManager::ConnectAutomaticMerging() {
    MergeHandler& merge = *_mergeHandler;
    merge.OnChangeMergeCreateCount.Connect(*_mergeUtil, &MergeUtil::SubscribeAutoCreateMergeAirplane);
    merge.OnCompleteAutoMerge.Connect(*_mergeUtil, &MergeUtil::UpdateAutoMergeTimer);
    _mergeUtil->OnAutoCreateMergeAirplane.Connect(merge, [&merge] { merge.DefaultMergeFighterProcess(true); });
    _mergeUtil->OnAutoMergeAirplane.Connect(*PlayerMgr, &PlayerManager::FindSameIndexObject);
    PlayerMgr->OnFailedFindSameIndexObject.Connect(*_mergeUtil, &MergeUtil::UpdateAutoMergeTimer);
    PlayerMgr->OnSuccessFindSameIndexObject.Connect(merge, &MergeHandler::AutoMerge);
}

// Each boost's remaining time goes to whoever acts on it: the bar for the two automatic boosts,
// the merge handler for faster creation and the buff calculator for gold. Reuse times are shown
// for the two automatic boosts.
void Game_GalageManager::ConnectBoostTimers() {
    auto& bottom = View<BottomUiView>("View/Bottom");
    auto& boosts = _mergeUtil->AdsTimer;
    boosts.At(TimerAdsType::AutoMerge).OnUpdateTime.Connect(bottom, &BottomUiView::UpdateMergeAdsTime);
    boosts.At(TimerAdsType::AutoCreate).OnUpdateTime.Connect(bottom, &BottomUiView::UpdateMergeCreateAdsTime);
    boosts.At(TimerAdsType::ReduceMergeCreate)
        .OnUpdateTime.Connect(*_mergeHandler, &MergeHandler::UpdateReduceCreateMerge);
    boosts.At(TimerAdsType::DoubleGold).OnUpdateTime.Connect(_buffCalculator, &BuffCalculator::UpdateGoldAdsBuff);
    boosts.At(TimerAdsType::AutoMerge).OnUpdateReuseTime.Connect(bottom, &BottomUiView::UpdateMergeReuseAdsTime);
    boosts.At(TimerAdsType::AutoCreate).OnUpdateReuseTime.Connect(bottom, &BottomUiView::UpdateMergeCreateReuseAdsTime);
}

void Game_GalageManager::ConnectFighterCounts() {
    MergeHandler& merge = *_mergeHandler;
    // The handler is given the new number of dead before it is asked to check for a lost stage, so
    // keep these two in this order.
    merge.MergeDieCount.Connect(*_gameStateHandler, &GameStateHandler::SubscribeMergeDieCount);
    merge.MergeDieCount.Connect(*_gameStateHandler, &GameStateHandler::CheckFailedStage);
    merge.MergeObjCount.Connect(*_gameStateHandler, &GameStateHandler::SubscribeMergeObjectCount);
    merge.OnMergeAirplane.Connect(*_gameStateHandler, &GameStateHandler::FinishMerge);

    // A fighter that dies or is used up in a merge must leave the target list, or enemies could go
    // on aiming at it. The listener is copied into both connections, so it may outlive this
    // method.
    auto dropTarget = [this](Player& player) {
        BulletHandler->Priority.RemovePriority(Tovren::Object::DamagedObjectType::Airplane, player);
    };
    PlayerMgr->OnCreateMergeFighter.Connect(merge, &MergeHandler::IncreaseMergeCount);
    PlayerMgr->OnPlayerDie.Connect(merge, &MergeHandler::IncreaseMergeDieCount);
    PlayerMgr->OnPlayerDie.Connect(*this, dropTarget);
    PlayerMgr->OnMerge.Connect(merge, &MergeHandler::CheckPlayerStatusForDieCount);
    PlayerMgr->OnMerge.Connect(*this, dropTarget);
}
