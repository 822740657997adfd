/*
 * Joins the furniture manager to the interior, combine and book screens. The screens first receive
 * the furniture table, then follow the inventory as the manager announces it, and send placing,
 * upgrading and combining back to the manager. Changes of theme go to the ship, and changes of
 * ability to the calculator that the crew also feeds.
 */
#include "battle/ship/AirplaneManager.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/combine/CombineView.h"
#include "garage/furniture/HomeObjectManager.h"
#include "garage/furniture/InteriorView.h"
#include "progression/book/IllustrationView.h"

void Game_GalageManager::AddFurnitureEvent() {
    HomeObjectManager& furniture = *_homeObjMgr;
    auto& combine = View<CombineView>("View/Combine");
    combine.SetHomeObjectDataDictionary(furniture.HomeObjectDatas());
    combine.OnCombineHomeObject.Connect(furniture, &HomeObjectManager::CombineHomeObject);
    auto& interior = View<InteriorView>("View/Interior");
    interior.SetHomeObjectData(furniture.HomeObjectDatas());
    interior.OnChangeBatch.Connect(furniture, &HomeObjectManager::ChangeBatch);
    interior.OnLevelUp.Connect(furniture, &HomeObjectManager::ChangeAbility);
    furniture.OnSetHomeObjInventory.Connect(View<IllustrationView>("View/Illustration").FurnitureView(),
                                            &IllustrationFurnitureElement::SetInventory);
    furniture.OnSetHomeObjInventory.Connect(interior, &InteriorView::SetHomeObjectInventory);
    furniture.OnSetHomeObjInventory.Connect(combine, &CombineView::SetHomeObjectInventory);
    furniture.CurHomeObjectCount.Connect(interior, &InteriorView::SetHomeObjectCount);
    furniture.OnChangeInventory.Connect(interior, &InteriorView::ChangeInventory);
    furniture.OnChangeInventory.Connect(combine, &CombineView::UpdateHomeObjectInventory);

    furniture.OnChangeTheme.Connect(*AirplaneMgr, &AirplaneManager::ChangeAirplaneTheme);
    furniture.OnChangeFurnitureAbility.Connect(_abilityCalculator, &AbilityCalculator::UpdateAbility);
    // The position depends on the type of ship, so the ship is looked up when the piece is placed.
    // Holding on to one ship here would give the wrong layout after a change of ship.
    furniture.OnBatch.Connect(*this, [this](HomeObject& piece) {
        _homeObjMgr->SetHomeObjectPosition(piece, AirplaneMgr->MainAirplane->Type());
    });
    furniture.OnShowCommonNotEquipView.Connect(*this,
                                               [this] { _gameView->EnableCommonView(CommonViewType::CantEquip); });
    furniture.OnShowCommonRewardView.Connect(*_gameView, &GameViewBase::EnableCommonRewardView);
}
