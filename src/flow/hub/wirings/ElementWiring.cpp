/*
 * Links the element screen, the element data and the ship. A choice on the screen goes to the data
 * manager first, and its announcement then updates both the screen and the ship, so the two follow
 * the accepted choice and not the click.
 */
#include "battle/ship/AirplaneManager.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/elements/ElementView.h"

void Game_GalageManager::AddEventElement() {
    auto& view = View<ElementView>("View/Element");
    view.OnChangeEquipElement.Connect(ElementDataMgr, &ElementDataManager::ChangeEquipElement);
    ElementDataMgr.OnChangeEquipElement.Connect(view, &ElementView::SetEquipElement);
    ElementDataMgr.OnChangeEquipElement.Connect(*AirplaneMgr, &AirplaneManager::ChangeAirplaneElement);
    ElementDataMgr.OnSetElementInventory.Connect(view, &ElementView::InitElementBtn);
    ElementDataMgr.OnUpdateElementInventory.Connect(view, &ElementView::UpdateElementInventory);
    ElementDataMgr.OnGetNewElement.Connect(view, &ElementView::ShowNewElementAlram);
}
