/*
 * Keeps the inventory record, the pieces standing in the current ship and the ability sums in
 * step. Record entries are addressed by position, and each standing piece carries the position of
 * its entry, so removing an entry has to renumber the pieces behind it. Changes to the record are
 * followed by `Store`, which raises the text for others to save. `Init` must finish before an
 * inventory is read, because the text is checked against the furniture table, and a parent must be
 * set before pieces are set out.
 */
#include "garage/furniture/HomeObjectManager.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "foundation/rules/RateManager.h"

namespace {

constexpr int kDefaultTheme = 0;

/// The key of the `RecycleData` rows for combining furniture of a grade.
int RecycleKey(int grade) {
    // Grades 0 to 2 give keys 4 to 6; any other grade gives 0.
    constexpr int kFirstKey = 4;
    constexpr int kGradeCount = 3;
    return grade >= 0 && grade < kGradeCount ? kFirstKey + grade : 0;
}

}  // namespace

engine::Task<> HomeObjectManager::Init() {
    for (const HomeObjectData& row : GameDataManager::GetInstance()->GetRows<HomeObjectData>("HomeObjectData.json")) {
        _homeObjDatas[row.index] = row;
        _homeObjGradeData[row.objGrade].push_back(row.index);
    }

    AddressableAssetObjectLoader<HomeObject> prefabs;
    co_await prefabs.LoadAssetsGameObject("Prefab");
    co_await _homeObjSprites.LoadAssets(HomeObject::kSpriteLabel);
    _homeObjPool.emplace(Node(), prefabs.GetAsset(HomeObject::kPrefabName));
    // Connected before the first rent, so that a new piece has its renderer and collider by the
    // time `BatchHomeObject` sets its sprite.
    _homeObjPool->OnCreateInstance.Connect(*this, [](HomeObject& piece) { piece.Init(); });
}

void HomeObjectManager::SubscribeHomeObjectInventoryData(const std::string& text) {
    _homeObjinventoryData = HomeObjectInventoryData::FromStoredText(text, _homeObjDatas);
    // Comes before the event, so that screens receive a record that already holds the starter
    // pieces.
    if (text.empty()) GiveStarterFurniture();
    OnSetHomeObjInventory.Raise(Inventory());
}

void HomeObjectManager::GiveStarterFurniture() {
    for (int code : VariableCode::kStarterFurniture) {
        const int index = GameDataManager::GetInstance()->GetVariable(code);
        const auto [type, value] = GetRandomAbility(index);
        // Only marks the piece as placed on the small ship. It appears when
        // `BatchNewAirplaneInventory` runs for that ship.
        Inventory().Add(index, type, value, static_cast<int>(AirplaneType::Small));
    }
    Store();
}

void HomeObjectManager::SetHomeObjectParent(engine::Handle<engine::Node> parent) {
    // Applies to pieces rented from now on; those already standing keep their parent. `value()`
    // throws when `Init` has not yet made the pool.
    _homeObjPool.value().ParentTransform = std::move(parent);
}

void HomeObjectManager::BatchNewAirplaneInventory(AirplaneType ship) {
    // A ship may arrive before the inventory does; then there is nothing to set out.
    if (!_homeObjinventoryData) return;
    ReturnAllHomeObject();
    // `BatchHomeObject` sets the count only when it sets out a piece, and compares it with the
    // ship's limit. Without the reset, a ship with no furniture would keep the last ship's number.
    CurHomeObjectCount.Set(0);
    // If two entries of one type are marked for this ship, the later one takes over the piece and
    // the earlier one becomes unplaced. No entry is added or removed, so the positions hold during
    // the loop.
    for (int position = 0; position < Inventory().Count(); ++position)
        if (Inventory().StandsOn(position, static_cast<int>(ship))) BatchHomeObject(position);
    PublishAbility();
}

void HomeObjectManager::ReturnAllHomeObject() {
    // The list is emptied before the pieces go back. The record is left alone, so the same pieces
    // can be set out when this ship size returns.
    for (const auto& piece : std::exchange(_batchHomeObjects, {}))
        if (piece) ReturnPiece(*piece);
}

void HomeObjectManager::SetHomeObjectPosition(HomeObject& piece, AirplaneType ship) const {
    const HomeObjectData* data = _homeObjDatas.Find(piece.Index);
    if (!data) return engine::LogError("homeObject data found : {}", piece.Index);
    const bool isShip = ship >= AirplaneType::Small && ship < AirplaneType::End;
    // For a value outside the known ships the piece goes to its parent's origin.
    piece.Node().SetLocalPosition(isShip ? data->PositionOn(ship) : engine::Vec2(0.0f));
}

void HomeObjectManager::ChangeBatch(int position, bool isBatch) {
    if (isBatch) {
        BatchHomeObject(position);
    } else {
        RemoveHomeObject(position);
    }
    // The abilities are summed after the record has changed, since the sum reads `IsBatch`.
    PublishAbility();
}

void HomeObjectManager::BatchHomeObject(int position) {
    const HomeObjectData* data = _homeObjDatas.Find(Inventory().HomeObjectIndex.at(position));
    if (!data) return engine::LogError("Not found home object index");
    // The entry already stands in the ship, so a repeated call changes nothing.
    if (FindPiece(&HomeObject::InventoryIndex, position)) return;

    // A ship holds one piece of each type. A piece of the same type is reused for the new entry
    // and its old entry is unplaced. This leaves the count as it was, so it works in a full ship
    // too: with a limit of 5 and 5 pieces out, a swap succeeds while a piece of a new type is
    // refused.
    HomeObject* piece = FindPiece(&HomeObject::ItemType, data->type);
    if (piece) {
        Inventory().Place(piece->InventoryIndex, HomeObjectInventoryData::kNoShip);
        OnChangeInventory.Raise();
    } else if (CurrentSpaceshipData && CurHomeObjectCount.Value() >= CurrentSpaceshipData->ship_objCount) {
        return OnShowCommonNotEquipView.Raise();
    } else {
        piece = &RentPiece();
    }

    piece->SetObjSprite(_homeObjSprites.GetAsset(data->name));
    piece->Index = data->index;
    piece->InventoryIndex = position;
    piece->ItemType = data->type;
    piece->ActingCode = data->actingCode;
    piece->SetLayer(data->objectLayer);

    CurHomeObjectCount.Set(static_cast<int>(_batchHomeObjects.size()));
    if (data->type == HomeObjectData::kThemeType) OnChangeTheme.Raise(data->themeCode);
    OnBatch.Raise(*piece);
    Store();
}

void HomeObjectManager::RemoveHomeObject(int position) {
    HomeObject* piece = FindPiece(&HomeObject::InventoryIndex, position);
    // An entry that does not stand in the current ship is left as it is, even if it is placed on
    // another one.
    if (!piece) return;
    if (piece->ItemType == HomeObjectData::kThemeType) OnChangeTheme.Raise(kDefaultTheme);
    std::erase(_batchHomeObjects, engine::Handle(*piece));
    CurHomeObjectCount.Set(static_cast<int>(_batchHomeObjects.size()));
    ReturnPiece(*piece);
    Inventory().Place(position, HomeObjectInventoryData::kNoShip);
    Store();
}

HomeObject& HomeObjectManager::RentPiece() {
    HomeObject& piece = *_homeObjPool.value().Rent();
    // While in use the piece hangs under the ship's node. `ReturnPiece` moves it back under the
    // manager, so that it does not go down with the ship.
    piece.Node().SetParent(&*_homeObjPool->ParentTransform, engine::Keep::LocalPose);
    _batchHomeObjects.emplace_back(piece);
    return piece;
}

void HomeObjectManager::ReturnPiece(HomeObject& piece) {
    piece.Node().SetParent(&Node(), engine::Keep::LocalPose);
    _homeObjPool->Return(piece);
}

// The member pointer chooses what to search by: `InventoryIndex` finds an entry's piece,
// `ItemType` the piece that a new one would replace.
HomeObject* HomeObjectManager::FindPiece(int HomeObject::*field, int value) const {
    for (const auto& piece : _batchHomeObjects)
        if ((*piece).*field == value) return piece.Get();
    return nullptr;
}

void HomeObjectManager::ChangeAbility() {
    PublishAbility();
    Store();
}

void HomeObjectManager::PublishAbility() {
    const HomeObjectInventoryData& inventory = Inventory();
    // The sums are rebuilt from nothing each time, so no caller has to subtract what a removed
    // piece gave.
    _furnitureAbility.Clear();
    // Pieces on the other ships count too.
    for (int i = 0; i < inventory.Count(); ++i) {
        if (!inventory.IsBatch[i]) continue;
        // Pieces with the same ability add up. One with value 2.5, `abilityVariable` 0.5 and level
        // 3 gives 2.5 + 0.5 * 3 = 4.
        _furnitureAbility[inventory.AbilityType[i]] +=
            inventory.AbilityValue[i] + DataAt(i).abilityVariable * static_cast<float>(inventory.Level[i]);
    }
    OnChangeFurnitureAbility.Raise(AbilityIndexType::Furniture, _furnitureAbility);
}

void HomeObjectManager::AddHomeObject(int index) {
    const auto [type, value] = GetRandomAbility(index);
    AddHomeObject(index, type, value);
}

void HomeObjectManager::AddHomeObject(int index, AbilityType type, float value) {
    // Checked before anything is added, because `DataAt` relies on every entry having a row in the
    // table.
    if (!_homeObjDatas.Contains(index)) throw engine::Error(fmt::format("There is no furniture {}", index));
    Inventory().Add(index, type, value);
    OnChangeInventory.Raise();
    Store();
    // `Add` appends, so the new piece is at the last position.
    OnGetHomeObject.Raise(Inventory().Count() - 1);
}

void HomeObjectManager::RandomAddHomeObject() {
    // The number drawn is used as a table index, so the rows must be numbered from 0 without gaps;
    // a missing one makes `GetRandomAbility` throw.
    AddHomeObject(engine::Random().Range(0, static_cast<int>(_homeObjDatas.size())));
}

void HomeObjectManager::CombineHomeObject(std::vector<int> positions) {
    auto isSpare = [this](int at) { return at >= 0 && at < Inventory().Count() && !Inventory().IsBatch[at]; };
    // From the back, so that a removal does not move the entries that are still to go.
    std::ranges::sort(positions, std::greater());
    // Sorting has put equal positions side by side, so `adjacent_find` catches a repeat: {5, 2, 5}
    // has become {5, 5, 2}.
    if (positions.empty() || !std::ranges::all_of(positions, isSpare) ||
        std::ranges::adjacent_find(positions) != positions.end())
        throw engine::Error("Only distinct, unplaced pieces of furniture can be combined");

    // Both draws can throw, so they come before the first removal; a failure then costs the player
    // nothing. The grade is that of the lowest position, which is last after the sort.
    const int index = DrawCombined(DataAt(positions.back()).objGrade);
    const auto [type, value] = GetRandomAbility(index);
    for (int position : positions) RemoveEntry(position);
    AddHomeObject(index, type, value);
    OnShowCommonRewardView.Raise({.RewardType = RewardType::Interior, .RewardCode = index});
}

void HomeObjectManager::RemoveEntry(int position) {
    Inventory().Remove(position);
    // The entries behind the gap have moved down by one: after position 2 is removed, the piece of
    // entry 4 belongs to entry 3. Without this, `FindPiece` would match the wrong entry.
    for (const auto& piece : _batchHomeObjects)
        if (piece->InventoryIndex > position) --piece->InventoryIndex;
}

int HomeObjectManager::DrawCombined(int grade) const {
    const RecycleData* recycled = RateManager::GetInstance()->GetRandomRecycleData(RecycleKey(grade));
    const int index = recycled ? GetRandomHomeObject(recycled->grade) : -1;
    // Reached when no rate row was drawn or when no furniture has the drawn grade.
    if (index < 0) throw engine::Error(fmt::format("Combining furniture of grade {} yields nothing", grade));
    return index;
}

std::pair<AbilityType, float> HomeObjectManager::GetRandomAbility(int index) const {
    const HomeObjectData& data = _homeObjDatas.At(index);
    const auto type = static_cast<AbilityType>(engine::Random().Range(data.abilityCodeMin, data.abilityCodeMax));
    const AbilityRateData* rate = RateManager::GetInstance()->GetRandomAbilityData(data.abilityValueRate);
    if (!rate) throw engine::Error(fmt::format("There are no ability rates with the key {}", data.abilityValueRate));
    return {type, rate->abilityValue};
}

int HomeObjectManager::GetRandomHomeObject(int grade) const {
    if (!_homeObjGradeData.contains(grade)) return -1;
    const std::vector<int>& indexes = _homeObjGradeData.at(grade);
    // A grade's list is created by adding its first index, so it is never empty here.
    return indexes[engine::Random().Range(0, static_cast<int>(indexes.size()))];
}

void HomeObjectManager::Store() const {
    // Reads the optional unchecked, as `DataAt` does. Callers must have gone through `Inventory()`
    // or filled the record first.
    OnUpdateHomeObjectInventory.Raise(_homeObjinventoryData->ToStoredText());
}

const HomeObjectData& HomeObjectManager::DataAt(int position) const {
    return _homeObjDatas.At(_homeObjinventoryData->HomeObjectIndex.at(position));
}

HomeObjectInventoryData& HomeObjectManager::Inventory() {
    if (!_homeObjinventoryData) throw engine::Error("The furniture inventory has not been loaded");
    return *_homeObjinventoryData;
}
