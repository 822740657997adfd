#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/framework/ObjectPooling.h"
#include "foundation/records/RewardData.h"
#include "foundation/rules/AbilityCalculator.h"
#include "garage/crew/Animal.h"
#include "garage/crew/AnimalEquipType.h"
#include "garage/crew/AnimalInventoryData.h"

/// Owns the crew: the table of animals, the inventory, the animals that are seen on the current
/// ship, and the sum of what they all add to it. Every change of the inventory is saved at once.
class AnimalManager : public engine::Component {
public:
    /// After every seating.
    engine::Signal<Animal&> OnCreateAnimal;
    /// Entries were added or removed.
    engine::Signal<> OnUpdateAnimalInventory;
    /// The entry at this inventory index is gone, and those after it have moved down.
    engine::Signal<int> OnRemoveAnimal;
    engine::Signal<const std::string&> OnSaveAnimalInventory;
    /// With the new animal's inventory index.
    engine::Signal<int> OnGetAnimal;
    engine::Signal<> OnRemoveCaptain;
    engine::Signal<std::shared_ptr<AnimalInventoryData>> OnSetAnimalInventory;
    /// An animal was selected, so the ship belongs in front of the interface.
    engine::Signal<> OnChangeAirplaneSortingOrder;
    engine::Signal<AbilityIndexType, const AbilityData&> OnChangeAnimalAbility;
    engine::Signal<RewardData> OnShowCommonRewardView;

    engine::Task<> Init();
    /// Replaces the inventory with a stored one, or with what can be used of it.
    void SubscribeAnimalInventoryData(const std::string& data);
    void SaveInventory();

    const std::shared_ptr<AnimalInventoryData>& InventoryData() const { return _animalInventoryData; }
    const AnimalTable& AnimalData() const { return _animalDatas; }

    /// An index that is no row adds nothing.
    void CreateAnimal(int animalIndex);
    void CreateRandomAnimal();
    /// Trades the entries, given in ascending order, for one drawn animal. A failed draw changes nothing.
    void CombineAnimal(const std::vector<int>& removeList);
    /// -1 when the grade has no rows.
    int GetRandomGradeAnimal(int grade) const;
    /// Sums the whole crew anew, whichever animal it was that changed.
    void UpdateAnimalAbility(int animalIndex = 0);

    /// Seats an animal on the current ship, or unseats it. For one on another ship `equipIndex` is -1.
    void ChangeEquipAnimal(int equipIndex, int inventoryIndex, AnimalEquipType batchType);
    void EquipAirplaneAnimal(int slotNumber, int inventoryIdx, int animalIndex);
    /// The table index of the animal in that seat, or -1.
    int GetEquipAnimalIndex(AirplaneType type, int equipIndex) const;

    void SetAirplaneType(AirplaneType type) { _curAirplaneType = type; }
    void SetAnimalParent(engine::Node& parent) { _animalParent = parent; }
    /// Takes the animals off a ship that is about to be destroyed. They keep their seats.
    void ReturnAllAnimals();
    /// Shows the animals that have a seat on the current ship.
    void SeatCrew();

    void SelectAnimal(engine::Node& t);
    void DisableSelect();
    /// Makes every animal stand still.
    void ResetAnimal();

private:
    AnimalInventoryData ReadInventory(const std::string& data) const;
    const ::AnimalData& Kind(int inventoryIndex) const;
    void AddAnimal(const ::AnimalData& kind, std::pair<AbilityType, float> ability);
    void RemoveAnimal(int inventoryIndex);
    void EmptySeat(int seat);

    engine::Template _animalPrefab;
    std::optional<ObjectPooling<Animal>> _animalPools;
    AnimalTable _animalDatas;
    /// Table indexes by grade.
    std::map<int, std::vector<int>> _animalDataGrade;
    std::shared_ptr<AnimalInventoryData> _animalInventoryData = std::make_shared<AnimalInventoryData>();
    std::array<engine::Handle<Animal>, CrewSeat::kCount> _animalSlot;
    std::array<engine::Handle<engine::Node>, CrewSeat::kCount> _animalTargetTransform;
    AbilityData _animalAbility;
    engine::Handle<AnimalController> _selectAnimal;
    engine::Handle<engine::Node> _animalParent;
    AirplaneType _curAirplaneType = AirplaneType::Small;
};
