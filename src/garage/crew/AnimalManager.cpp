/*
 * Holds the player's animals, draws new ones and shows the seated ones as figures on the current
 * ship. A stored inventory comes in through SubscribeAnimalInventoryData, and later changes edit
 * the shared inventory, save it and sum the abilities again. What is stored and what is seen are
 * separate: BatchIndex records the seat, while `_animalSlot` holds the pooled figure of the
 * current ship. Init must finish first, and the ship type and the parent node must be set before
 * anyone is seated.
 */
#include "garage/crew/AnimalManager.h"

#include <ranges>
#include <span>

#include "foundation/data/GameDataManager.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/player/StoredText.h"
#include "foundation/player/UserKeys.h"
#include "foundation/rules/RateManager.h"

using namespace engine;

namespace {

/// Where the crew of one ship size stands, and how far it may walk.
struct Cabin {
    std::span<const Vec2> seats;
    float walkingArea;
};

const Vec2 kSmallSeats[] = {{-40, -55}, {40, -55}};
const Vec2 kMiddleSeats[] = {{-55, -103}, {0, -103}, {55, -103}, {0, 32}};
const Vec2 kBigSeats[] = {{0, 221}, {-50, -20}, {60, -20}, {-70, -147}, {0, -147}, {80, -147}};
// Looked up by the number of the AirplaneType, so the order here must follow that enum.
const std::array<Cabin, kAirplaneTypeCount> kCabins{
    {{kSmallSeats, 180.0f}, {kMiddleSeats, 200.0f}, {kBigSeats, 300.0f}}};

std::optional<float> RollAbilityValue(const AnimalData& kind) {
    if (const auto* row = RateManager::GetInstance()->GetRandomAbilityData(kind.abilityDefaultRate))
        return row->abilityValue;
    LogError("Animal {} has no ability rates under the key {}", kind.index, kind.abilityDefaultRate);
    return std::nullopt;
}

/// The ability that a new animal brings: its type is drawn first, then its value, an order that
/// decides what a seed gives.
std::optional<std::pair<AbilityType, float>> RollAbility(const AnimalData& kind) {
    // Range leaves out its upper bound, as the list lookup in GetRandomGradeAnimal also relies on.
    // With a minimum of 3 and a maximum of 5, the + 1 lets 5 be drawn too.
    const auto type = static_cast<AbilityType>(Random().Range(kind.randomMin, kind.randomMax + 1));
    if (const std::optional<float> value = RollAbilityValue(kind)) return std::pair(type, *value);
    return std::nullopt;
}

}  // namespace

Task<> AnimalManager::Init() {
    AddressableAssetObjectLoader<Animal> loader;
    co_await loader.LoadAssetsGameObject("Animal");
    _animalPrefab = loader.GetAsset("Animal");
    // Idle animals wait under the manager, where they outlive any ship.
    _animalPools.emplace(Node(), _animalPrefab);
    _animalPools->OnCreateInstance.Connect(*this, [](Animal& animal) { animal.Init(); });

    // The table must be filled before an inventory is read, since ReadInventory refuses entries
    // whose index has no row.
    for (const ::AnimalData& row : GameDataManager::GetInstance()->GetRows<::AnimalData>("AnimalData.json")) {
        _animalDatas[row.index] = row;
        _animalDataGrade[row.grade].push_back(row.index);
    }
    for (int i = 0; i < CrewSeat::kCount; ++i)
        _animalTargetTransform[i] = engine::Node::Create(fmt::format("AnimalTouchTarget{}", i), &Node());
}

void AnimalManager::SubscribeAnimalInventoryData(const std::string& data) {
    // The figures carry indexes into the old inventory, so they leave before it is replaced.
    // SeatCrew brings the new crew on.
    ReturnAllAnimals();
    // This is a new object, not an edit of the old one. Whoever shares the old pointer has to take
    // the new one from OnSetAnimalInventory.
    _animalInventoryData = std::make_shared<AnimalInventoryData>(ReadInventory(data));
    if (data.empty()) SaveInventory();
    OnSetAnimalInventory.Raise(_animalInventoryData);
    UpdateAnimalAbility();
}

AnimalInventoryData AnimalManager::ReadInventory(const std::string& data) const {
    AnimalInventoryData inventory;
    StoredText stored(UserKeys::kAnimalInventory, data);
    // Older saves have no rolled values.
    stored.PadList("AbilityValues", "Passives");
    // An entry joins the inventory only if its callback reaches AddAnimal. The value is read as
    // raw Json so that a missing one can arrive as null and be drawn below.
    stored.ReadEntries<int, AbilityType, Json, int, int>(
        {"Indexs", "Passives", "AbilityValues", "Levels", "BatchIndex"},
        [&](int index, AbilityType ability, const Json& value, int level, int seat) {
            const ::AnimalData* kind = _animalDatas.Find(index);
            const bool isAbility = ability >= AbilityType::AttackDamage && ability < AbilityType::End;
            if (!kind || !isAbility || !(value.IsNumber() || value.IsNull()) || level < 0) return false;
            // A bad seat costs the animal its place but not its entry. If two entries claim code
            // 3, the first keeps it and the second becomes unseated; code 108 is refused because
            // seat 8 is past the last one, 7.
            if (seat >= 0 && (!CrewSeat::IsCode(seat) || std::ranges::count(inventory.BatchIndex, seat) > 0)) {
                stored.ReportDamage(fmt::format("seat {} is taken or does not exist", seat));
                seat = CrewSeat::kNone;
            }
            // A null value is drawn afresh from the animal's rates, and becomes 0 if there are
            // none.
            const float abilityValue = value.IsNull() ? RollAbilityValue(*kind).value_or(0.0f) : value.AsFloat();
            inventory.AddAnimal(index, ability, abilityValue, level, seat);
            return true;
        });
    return inventory;
}

void AnimalManager::SaveInventory() {
    OnSaveAnimalInventory.Raise(ToJson(*_animalInventoryData).Dump());
}

const AnimalData& AnimalManager::Kind(int inventoryIndex) const {
    return _animalDatas.At(_animalInventoryData->Indexs.at(inventoryIndex));
}

void AnimalManager::CreateAnimal(int animalIndex) {
    const ::AnimalData* kind = _animalDatas.Find(animalIndex);
    if (!kind) return;
    // The ability is drawn before the inventory is touched, so a failed draw leaves no half-made
    // entry.
    if (const auto ability = RollAbility(*kind)) AddAnimal(*kind, *ability);
}

void AnimalManager::CreateRandomAnimal() {
    // The number drawn runs from 0 to one less than the row count and is used as a table index;
    // one without a row adds nothing.
    CreateAnimal(Random().Range(0, static_cast<int>(_animalDatas.size())));
}

void AnimalManager::AddAnimal(const ::AnimalData& kind, std::pair<AbilityType, float> ability) {
    _animalInventoryData->AddAnimal(kind.index, ability.first, ability.second, 0, CrewSeat::kNone);
    // Listeners hear of the changed list before they get the new index:
    // AnimalView::ShowNewAnimalAlarm, for one, needs the row that UpdateAnimalInventory makes. The
    // new entry is the last, hence Count() - 1.
    OnUpdateAnimalInventory.Raise();
    SaveInventory();
    OnGetAnimal.Raise(_animalInventoryData->Count() - 1);
    UpdateAnimalAbility();
}

void AnimalManager::CombineAnimal(const std::vector<int>& removeList) {
    if (removeList.empty()) return;
    // The first entry alone sets the grade for the whole trade. A grade outside 1 to kTopGrade
    // uses the recycle rates under code 0.
    const int grade = Kind(removeList.front()).grade;
    const int recycleCode = grade >= 1 && grade <= ::AnimalData::kTopGrade ? grade : 0;
    const RecycleData* recycle = RateManager::GetInstance()->GetRandomRecycleData(recycleCode);
    const ::AnimalData* kind = recycle ? _animalDatas.Find(GetRandomGradeAnimal(recycle->grade)) : nullptr;
    const auto ability = kind ? RollAbility(*kind) : std::nullopt;
    if (!ability) return LogError("Combining animals of grade {} yields no animal", grade);

    // Goes from the highest index down, because a removal renumbers what follows. With {2, 5},
    // taking 2 first would turn 5 into 4; taking 5 first leaves 2 as it was.
    for (auto inventoryIndex = removeList.rbegin(); inventoryIndex != removeList.rend(); ++inventoryIndex)
        RemoveAnimal(*inventoryIndex);
    // This also saves and sums for the removals above, as RemoveAnimal does neither.
    AddAnimal(*kind, *ability);
    OnShowCommonRewardView.Raise({RewardType::Character, kind->index, 0});
}

void AnimalManager::RemoveAnimal(int inventoryIndex) {
    _animalInventoryData->RemoveAnimal(inventoryIndex);
    // Figures must follow the renumbering, since EquipAirplaneAnimal compares their index to tell
    // whether the animal has changed. After entry 2 goes, a figure with index 5 gets 4 and one
    // with index 1 stays.
    for (const Handle<Animal>& animal : _animalSlot)
        if (animal && animal->InventoryIndex > inventoryIndex) --animal->InventoryIndex;
    OnRemoveAnimal.Raise(inventoryIndex);
}

int AnimalManager::GetRandomGradeAnimal(int grade) const {
    const auto rows = _animalDataGrade.find(grade);
    if (rows == _animalDataGrade.end()) return -1;
    // The list has at least one row, because Init creates a grade's list only when adding to it.
    return rows->second[Random().Range(0, static_cast<int>(rows->second.size()))];
}

void AnimalManager::UpdateAnimalAbility(int) {
    const AnimalInventoryData& crew = *_animalInventoryData;
    // Starts from nothing each time, so no earlier sum can linger.
    _animalAbility.Clear();
    for (int i = 0; i < crew.Count(); ++i) {
        const ::AnimalData& kind = Kind(i);
        // Only a seated animal, on whichever ship, adds its drawn ability: a value of 5 with a
        // variable of 2 gives 11 at level 3. The passive below counts for every animal owned.
        // Despite its name, `Passives` holds the drawn ability, and passiveCode the passive one.
        if (crew.IsSeated(i))
            _animalAbility[crew.Passives[i]] +=
                crew.AbilityValues[i] + kind.abilityVariable * static_cast<float>(crew.Levels[i]);
        _animalAbility[kind.passiveCode] += kind.PassiveAt(crew.Levels[i]);
    }
    OnChangeAnimalAbility.Raise(AbilityIndexType::Animal, _animalAbility);
}

void AnimalManager::ChangeEquipAnimal(int equipIndex, int inventoryIndex, AnimalEquipType batchType) {
    // Lock is -2 and Empty is -1, so both compare below Seat.
    const bool isSeating = batchType >= AnimalEquipType::Seat;
    if (inventoryIndex >= 0 && isSeating) {
        // The former occupant's code is not cleared here. Callers unseat that animal first, as
        // AnimalView::ClickAnimalEquipButton does, or two entries would share one seat and
        // Occupant would find just the first.
        _animalInventoryData->BatchIndex.at(inventoryIndex) = CrewSeat{_curAirplaneType, equipIndex}.Code();
        EquipAirplaneAnimal(equipIndex, inventoryIndex, Kind(inventoryIndex).index);
    } else if (inventoryIndex >= 0) {
        // An animal on another ship comes with -1: it has no figure here, so only its stored code
        // changes.
        if (equipIndex >= 0) EmptySeat(equipIndex);
        _animalInventoryData->BatchIndex.at(inventoryIndex) = static_cast<int>(batchType);
    }
    if (!isSeating && equipIndex == CrewSeat::kCaptain) OnRemoveCaptain.Raise();
    SaveInventory();
    UpdateAnimalAbility();
}

void AnimalManager::EquipAirplaneAnimal(int slotNumber, int inventoryIdx, int animalIndex) {
    Handle<Animal>& animal = _animalSlot.at(slotNumber);
    if (!animal) {
        animal = _animalPools->Rent();
        animal->Node().SetParent(&*_animalParent, Keep::LocalPose);
        // A pooled figure may still carry an index from earlier use; -1 matches no entry, so the
        // block below is sure to run.
        animal->InventoryIndex = -1;
        animal->SetAnimalMoveTransform(*_animalTargetTransform[slotNumber]);
    }
    // Seating the same animal again skips this, so a figure that has walked off is not put back at
    // its seat.
    if (animal->InventoryIndex != inventoryIdx) {
        const Cabin& cabin = kCabins.at(static_cast<std::size_t>(_curAirplaneType));
        // A slot beyond the ship's list of places keeps the local position the figure came with.
        if (slotNumber < std::ssize(cabin.seats)) animal->Node().SetLocalPosition(cabin.seats[slotNumber]);
        animal->Controller().SpaceSize = Vec2(cabin.walkingArea);
        animal->Controller().Settle();
        animal->SetData(_animalDatas.At(animalIndex));
        animal->InventoryIndex = inventoryIdx;
    }
    OnCreateAnimal.Raise(*animal);
}

int AnimalManager::GetEquipAnimalIndex(AirplaneType type, int equipIndex) const {
    const std::optional<int> occupant = _animalInventoryData->Occupant({type, equipIndex});
    return occupant ? _animalInventoryData->Indexs[*occupant] : -1;
}

void AnimalManager::EmptySeat(int seat) {
    // Clears the slot and takes the figure in one step. The stored BatchIndex is left alone, so
    // ReturnAllAnimals can empty a ship while its crew keep their seats; ChangeEquipAnimal writes
    // the code itself.
    const Handle<Animal> animal = std::exchange(_animalSlot.at(seat), {});
    if (!animal) return;
    _animalPools->Return(*animal);
    animal->Node().SetParent(&Node(), Keep::LocalPose);
}

void AnimalManager::ReturnAllAnimals() {
    for (int seat = 0; seat < CrewSeat::kCount; ++seat) EmptySeat(seat);
}

void AnimalManager::SeatCrew() {
    for (int seat = 0; seat < CrewSeat::kCount; ++seat)
        if (const std::optional<int> occupant = _animalInventoryData->Occupant({_curAirplaneType, seat}))
            EquipAirplaneAnimal(seat, *occupant, Kind(*occupant).index);
}

void AnimalManager::SelectAnimal(engine::Node& t) {
    // Releases the animal selected before, so that two are not selected at once.
    DisableSelect();
    _selectAnimal = t.Get<AnimalController>();
    _selectAnimal->SelectAnimal();
    OnChangeAirplaneSortingOrder.Raise();
}

void AnimalManager::DisableSelect() {
    if (_selectAnimal) _selectAnimal->DisableSelect();
}

void AnimalManager::ResetAnimal() {
    for (const Handle<Animal>& animal : _animalSlot)
        if (animal) animal->ResetAnimal();
}
