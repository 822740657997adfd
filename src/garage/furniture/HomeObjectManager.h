#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/Core.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/framework/ObjectPooling.h"
#include "foundation/records/RewardData.h"
#include "foundation/records/SpaceshipData.h"
#include "foundation/rules/AbilityCalculator.h"
#include "garage/furniture/HomeObject.h"
#include "garage/furniture/HomeObjectInventoryData.h"

/// Owns the furniture table, the player's furniture, the pieces that stand in the ship and the sum of
/// their abilities. It knows no screen and writes no player data: the scene connects its events.
/// A table that lacks a row which a draw needs makes the operation throw before anything has changed.
class HomeObjectManager : public engine::Component {
public:
    /// A piece has been set out in the ship, and wants `SetHomeObjectPosition`.
    engine::Signal<HomeObject&> OnBatch;
    /// The ship is full.
    engine::Signal<> OnShowCommonNotEquipView;
    /// The text to store.
    engine::Signal<const std::string&> OnUpdateHomeObjectInventory;
    /// With the new piece's inventory position.
    engine::Signal<int> OnGetHomeObject;
    /// An inventory has been loaded. The record lives as long as the manager, so screens may keep it.
    engine::Signal<HomeObjectInventoryData&> OnSetHomeObjInventory;
    engine::Signal<> OnChangeInventory;
    engine::Signal<int> OnChangeTheme;
    engine::Signal<AbilityIndexType, const AbilityData&> OnChangeFurnitureAbility;
    engine::Signal<RewardData> OnShowCommonRewardView;

    /// Without one, any number of pieces can be placed.
    std::optional<SpaceshipData> CurrentSpaceshipData;
    /// How many pieces stand in the current ship.
    engine::Observable<int> CurHomeObjectCount;

    engine::Task<> Init();
    const HomeObjectTable& HomeObjectDatas() const { return _homeObjDatas; }

    /// An empty text gives a new player's furniture. Nothing is set out before the next ship.
    void SubscribeHomeObjectInventoryData(const std::string& text);

    void SetHomeObjectParent(engine::Handle<engine::Node> parent);
    /// Sets out the pieces that were placed on a ship of that size.
    void BatchNewAirplaneInventory(AirplaneType ship);
    /// Before the ship is destroyed.
    void ReturnAllHomeObject();
    void SetHomeObjectPosition(HomeObject& piece, AirplaneType ship) const;

    /// Places or removes an entry, and publishes the abilities.
    void ChangeBatch(int position, bool isBatch);
    /// Sets out an entry that the caller has marked as placed, in place of the piece of its type.
    void BatchHomeObject(int position);
    void RemoveHomeObject(int position);
    /// After a level has changed in the record: publishes the abilities, and stores the level.
    void ChangeAbility();

    /// By table index, with a random ability or the given one.
    void AddHomeObject(int index);
    void AddHomeObject(int index, AbilityType type, float value);
    void RandomAddHomeObject();
    /// Trades the unplaced entries at these positions for one random piece.
    void CombineHomeObject(std::vector<int> positions);

    std::pair<AbilityType, float> GetRandomAbility(int index) const;
    /// A table index; -1 when no row has that grade.
    int GetRandomHomeObject(int grade) const;

private:
    void GiveStarterFurniture();
    HomeObject& RentPiece();
    void ReturnPiece(HomeObject& piece);
    /// The piece in the ship with that value in a field; null when there is none.
    HomeObject* FindPiece(int HomeObject::*field, int value) const;
    void RemoveEntry(int position);
    int DrawCombined(int grade) const;
    void PublishAbility();
    void Store() const;

    const HomeObjectData& DataAt(int position) const;
    HomeObjectInventoryData& Inventory();

    HomeObjectTable _homeObjDatas;
    /// Table indexes by grade.
    std::map<int, std::vector<int>> _homeObjGradeData;
    std::optional<HomeObjectInventoryData> _homeObjinventoryData;
    std::optional<ObjectPooling<HomeObject>> _homeObjPool;
    AddressableAssetLoader<engine::Sprite> _homeObjSprites;
    std::vector<engine::Handle<HomeObject>> _batchHomeObjects;
    AbilityData _furnitureAbility;
};
