/*
 * Joins the crew manager to the screens that show, equip, upgrade and combine animals. Inventory
 * changes flow from the manager to the crew, combine and book screens, while the players' choices
 * flow back from the screens to the manager. Ability changes go on to the shared ability
 * calculator, and captain changes to the ship manager.
 */
#include "battle/ship/AirplaneManager.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/combine/CombineView.h"
#include "garage/crew/AnimalManager.h"
#include "garage/crew/AnimalView.h"
#include "progression/book/IllustrationView.h"
#include "screens/views/DisableView.h"

namespace {
/// Where the ship is drawn on the interface's layer while one of its crew is being walked about.
constexpr int kLiftedShipOrder = 3;
}  // namespace

void Game_GalageManager::AddAnimalEvent() {
    AnimalManager& crew = *_animalMgr;
    auto& view = View<AnimalView>("View/Animal");
    crew.OnSetAnimalInventory.Connect(view, &AnimalView::SetAnimalInventory);
    crew.OnSetAnimalInventory.Connect(View<IllustrationView>("View/Illustration").AnimalView(),
                                      &IllustrationCharacterView::SetInventory);
    // Lifts the ship above the interface and opens the view that catches the closing click. The
    // two belong together, as that click is what puts the ship back on its own layer.
    crew.OnChangeAirplaneSortingOrder.Connect(*this, [this] {
        _gameView->EnableView("View/Disable");
        AirplaneMgr->MainAirplane->ChangeSortingOrder("Ui", kLiftedShipOrder);
    });
    crew.OnChangeAnimalAbility.Connect(_abilityCalculator, &AbilityCalculator::UpdateAbility);
    crew.OnGetAnimal.Connect(view, &AnimalView::ShowNewAnimalAlarm);
    crew.OnRemoveCaptain.Connect(*AirplaneMgr, &AirplaneManager::ResetPilot);
    crew.OnRemoveAnimal.Connect(view, &AnimalView::RemoveAnimalRow);
    crew.OnUpdateAnimalInventory.Connect(view, &AnimalView::UpdateAnimalInventory);
    view.OnClickBoarding.Connect(*AirplaneMgr, &AirplaneManager::SetPilot);
    view.OnEquipAnimal.Connect(crew, &AnimalManager::ChangeEquipAnimal);
    view.OnLevelupAnimal.Connect(crew, &AnimalManager::UpdateAnimalAbility);
    // The price is already stored.
    view.OnLevelupAnimal.Connect(crew, &AnimalManager::SaveInventory);
    crew.OnShowCommonRewardView.Connect(*_gameView, &GameViewBase::EnableCommonRewardView);

    auto& combine = View<CombineView>("View/Combine");
    crew.OnSetAnimalInventory.Connect(combine, &CombineView::SetAnimalInventory);
    crew.OnUpdateAnimalInventory.Connect(combine, &CombineView::UpdateAnimalInventory);
    combine.OnCombineAnimal.Connect(crew, &AnimalManager::CombineAnimal);
    view.SetAnimalData(crew.AnimalData());
    combine.SetAnimalDataDictionary(crew.AnimalData());
}

// Undoes the lift: the ship returns to order 0 on the "Object" layer, and the selected animal is
// let go.
void Game_GalageManager::AddDisableViewEvent() {
    View<DisableView>("View/Disable").OnClickDisableBtn.Connect(*this, [this] {
        AirplaneMgr->MainAirplane->ChangeSortingOrder("Object", 0);
        _animalMgr->DisableSelect();
    });
}
