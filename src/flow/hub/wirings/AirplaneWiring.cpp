/*
 * Prepares each new player ship for play and clears up after the old one. Creating a ship runs
 * three steps in order: its record, captain and levels are spread to the screens and managers,
 * crew and furniture are put aboard, and then it is joined to the battle, input and ability
 * totals. Destroying one takes crew and furniture back and keeps its health scale in AirplaneMgr
 * for the next ship. Choosing a ship on the selection screen starts the creation.
 */
#include "battle/bullets/BulletHandler.h"
#include "battle/ship/AirplaneManager.h"
#include "flow/hub/GameStateHandler.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/sound/AudioManager.h"
#include "garage/crew/AnimalManager.h"
#include "garage/crew/AnimalView.h"
#include "garage/elements/ElementView.h"
#include "garage/furniture/HomeObjectManager.h"
#include "garage/furniture/InteriorView.h"
#include "garage/input/GameInputController.h"
#include "progression/missions/MissionView.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/parts/AirplaneSelectView.h"
#include "progression/research/ResearchView.h"
#include "screens/menu/ExpandMenuView.h"

using Tovren::Object::DamagedObjectType;

void Game_GalageManager::AddAirplaneEvent() {
    View<ExpandMenuView>("View/ExpandMenu").MissionView = View<MissionView>("View/Mission");
    ConnectAirplaneScreens();
    AirplaneMgr->OnCreateAirplane.Connect(*this, [this](AirplaneBase& ship) {
        FitOutAirplane(ship);
        FurnishAirplane(ship);
        SendAirplaneIntoBattle(ship);
    });
    // Crew and furniture were attached to this ship's nodes in FurnishAirplane, so they are taken
    // back before it goes. The health scale must be read while the ship still has its Health.
    AirplaneMgr->OnDestroyAirplane.Connect(*this, [this](AirplaneBase& ship) {
        AirplaneMgr->HpScale = ship.Health->CurrentHpScale();
        ship.SetCameraParent();
        _homeObjMgr->ReturnAllHomeObject();
        _animalMgr->ReturnAllAnimals();
    });
    AirplaneMgr->OnResetPilot.Connect(*this, [this] { ArmTurrets(*AirplaneMgr->MainAirplane); });
}

void Game_GalageManager::ArmTurrets(AirplaneBase& ship) {
    _retargeting = ship.OnReTargeting().Connect(ship, [this, &ship](int tube, engine::Node& muzzle) {
        // The nearest enemy is measured from the muzzle, not from the ship's centre. When none is
        // found, no target is set for that tube.
        if (auto enemy = BulletHandler->Priority.GetNearObject(DamagedObjectType::Enemy, muzzle.Position()))
            ship.SetElementTarget(tube, enemy->Node());
    });
    // A new captain brings the big ship new turrets, which stand still until they are given their pace.
    ship.UpdateData();
}

void Game_GalageManager::ConnectAirplaneScreens() {
    auto& shipSelect = View<AirplaneSelectView>("View/AirplaneSelect");
    auto& parts = View<AirplanePartsView>("View/AirplaneParts");
    shipSelect.OnChangeSpaceship.Connect(*this, [this](AirplaneType type) { AirplaneMgr->CreateAirplane(type); });
    parts.OnUpdateParts.Connect(shipSelect, &AirplaneSelectView::UpdateParts);
    parts.OnUpdateParts.Connect(_buffCalculator, &BuffCalculator::UpdatePartsInventory);
    parts.SpaceshipData = AirplaneMgr->SpaceshipData;
    // The table is assigned first, so that the parts screen already has its ship data when it is
    // switched to entry 0.
    parts.ChangeSpaceship(0);
    shipSelect.SetSpaceshipData(AirplaneMgr->SpaceshipData);
    View<ResearchView>("View/Research").OnChangeMinLevel.Connect(*AirplaneMgr, &AirplaneManager::SetMinLevel);
}

void Game_GalageManager::FitOutAirplane(AirplaneBase& ship) {
    const AirplaneType type = ship.Type();
    // The ship's type doubles as the index of its record, so the order of the table must match the
    // numbers of AirplaneType.
    const SpaceshipData& record = AirplaneMgr->SpaceshipData.At(static_cast<int>(type));
    _homeObjMgr->CurrentSpaceshipData = record;
    AirplaneMgr->SetPilot(_animalMgr->GetEquipAnimalIndex(type, CrewSeat::kCaptain));
    auto& research = View<ResearchView>("View/Research");
    research.SubscribeAirplaneType(type);
    View<AnimalView>("View/Animal").UpdateAirplaneType(type, record.crewSeat);
    View<InteriorView>("View/Interior").UpdateAirplane(record, ship.AirplaneCam()->Target());
    View<ExpandMenuView>("View/ExpandMenu").UpdateAirplaneType(type);
    View<ElementView>("View/Element").UpdateAirplane(record);
    ElementDataMgr.UpdateAirplane(record);
    _animalMgr->SetAirplaneType(type);
    // The ship and the research screen get the same bounded level, so what is shown matches what
    // the ship uses.
    for (int property = 0; property < kAirplanePropertyCount; ++property) {
        const int level = SavedPropertyLevel(type, property);
        AirplaneMgr->SubscribeAirplanePropertyLevel(property, level);
        research.UpdateAirplaneLevel(property, level);
    }
}

void Game_GalageManager::FurnishAirplane(AirplaneBase& ship) {
    // The crew's parent is set before the seating and the furniture's before the batch, so that
    // both are placed on the new ship and not on the previous one.
    _animalMgr->SetAnimalParent(ship.Node());
    _animalMgr->SeatCrew();
    _homeObjMgr->SetHomeObjectParent(ship.HomeObjectParent());
    _homeObjMgr->BatchNewAirplaneInventory(ship.Type());
}

void Game_GalageManager::SendAirplaneIntoBattle(AirplaneBase& ship) {
    _gameStateHandler->UpdateAirplane(ship);
    // Connected before ResetAirplane, so that a priority announced during the reset is not missed.
    ship.OnAddPriority.Connect(BulletHandler->Priority, &ObjectPriority::AddPriority);
    ship.OnDie.Connect(*this,
                       [this, &ship] { BulletHandler->Priority.RemovePriority(DamagedObjectType::Airplane, ship); });
    ship.OnAttackElement.Connect(ElementDataMgr, &ElementDataManager::DecreaseElement);
    ship.ResetAirplane();
    ship.OnAttack.Connect(
        *this, [] { AudioManager::GetInstance()->Play(AudioSourceType::LowEffect1, "snd_enemy_destroy", false); });
    // Changing ships does not heal: if the last ship left with a scale of 0.5, the new one is
    // given 0.5 as well.
    ship.SetHpScale(AirplaneMgr->HpScale);

    // The calculators only announce changes, so a new ship is handed the totals so far.
    ship.SetAddedAbility(_abilityCalculator.AllAbility());
    ship.SetBuff(_buffCalculator.AllBuff());
    _abilityCalculator.OnUpdateData.Connect(ship, &AirplaneBase::SetAddedAbility);
    _buffCalculator.OnUpdateData.Connect(ship, &AirplaneBase::SetBuff);

    BulletHandler->AddAttackEvent(ship.OnAttack);
    _gameInputController->OnPressedDownAirplane.Connect(ship, &AirplaneBase::SelectAirplane);
}
