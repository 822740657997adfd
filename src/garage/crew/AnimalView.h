#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "garage/crew/AnimalEquipElement.h"
#include "garage/crew/AnimalEquipType.h"
#include "garage/crew/AnimalExpandView.h"
#include "garage/crew/AnimalInventoryData.h"
#include "garage/crew/AnimalSelectView.h"
#include "garage/crew/AnimalUpgradeElement.h"
#include "garage/inventory/InventoryRows.h"
#include "screens/widgets/guidance/FingerElement.h"

/// The crew screen: the current ship's seats above the list of owned animals. It asks for seat
/// changes through its events, and always shows what the shared inventory then holds.
class AnimalView : public DefaultUiView {
public:
    using AnimalEquipType = ::AnimalEquipType;

    /// An animal of the top grade is the captain. With its table index.
    engine::Signal<int> OnClickBoarding;
    /// Seat (-1 for one on another ship), inventory index, and what becomes of the seat.
    engine::Signal<int, int, AnimalEquipType> OnEquipAnimal;
    /// The level in the inventory has been raised. With the animal's table index.
    engine::Signal<int> OnLevelupAnimal;
    /// With the row of a new animal.
    engine::Signal<engine::Node&> OnAddAlarm;
    /// A seat choice has ended.
    engine::Signal<> OnEquipAnimalQuest;

    engine::Task<> Init() override;

    /// The table must stay in place.
    void SetAnimalData(const AnimalTable& table) { _animalDatas = &table; }
    void SetAnimalInventory(std::shared_ptr<AnimalInventoryData> inventory);
    void UpdateAnimalInventory();
    /// Drops the row of an entry that was removed. `UpdateAnimalInventory` must follow.
    void RemoveAnimalRow(int inventoryIndex);
    void ShowNewAnimalAlarm(int inventoryIdx);

    void UpdateAirplaneType(AirplaneType airplane, int activeEquipCount);
    /// Announces every stored seat of that ship.
    void UpdateEquipAnimal(AirplaneType type);
    void EquipAnimal(int equipIndex, int inventoryIndex, AnimalEquipType batchType);
    bool IsEquip(int inventoryIndex) const;

    /// Guides the player through levelling up or seating an animal; other quest types do nothing.
    void Highlight(int questType);
    void ClearHighlight();

private:
    void OnDisable() override;

    void InitSeats();
    void InitSelectView();
    void InitExpandView();

    const AnimalData& Kind(int inventoryIndex) const;
    void ShowRows();
    void ShowSeats();
    int ShownSeatCount() const;
    void OfferAsPilot(int equipIndex, int inventoryIndex);

    void SelectEquipOrRemoveEquip(int inventoryIndex);
    void ArrowAnimation();
    void ClickAnimalEquipButton(int equipIndex);
    void EndSeatChoice();

    void ShowAnimalExpandView(AnimalUpgradeElement& row);
    void FollowRow(const AnimalUpgradeElement& row);
    bool IsPointerOnRowOrBubble() const;
    void HideAnimalExpandView();
    void ShowAnimalSelectView(int inventoryIdx);
    void UpgradeAnimal();
    void ReturnAnimalView();

    engine::Handle<engine::ScrollView> _animalScrollRect;
    std::optional<InventoryRows<AnimalUpgradeElement>> _rows;
    std::vector<engine::Handle<AnimalEquipElement>> _animalEquips;
    engine::Handle<AnimalSelectView> _animalSelectView;
    engine::Handle<AnimalExpandView> _animalExpandView;
    std::shared_ptr<AnimalInventoryData> _animalInventoryData = std::make_shared<AnimalInventoryData>();
    const AnimalTable* _animalDatas = nullptr;
    engine::Handle<MultiUi> _animalListMultiUi;
    engine::Handle<FingerElement> _finger;
    engine::Handle<engine::Image> _bgImage;
    engine::Handle<engine::Image> _animalListDisableImg;

    AirplaneType _airplane = AirplaneType::Small;
    int _openSeatCount = 0;
    /// A seat is being chosen.
    bool _isSelect = false;
    /// No open seat is free, so the chosen seat's animal makes way.
    bool _isChangeAnimal = false;
    /// The choice is for the bubble's animal, not the detail panel's.
    bool _isSelectExpandView = false;
    /// The latest press was one that leaves the bubble open.
    bool _keepsExpandView = false;
    engine::Subscription _expandUpdateView;
    engine::Signal<> _onShowExpandView;
    engine::Lifetime _guidance;
};
