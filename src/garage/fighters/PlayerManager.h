#pragma once

#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/framework/ObjectPooling.h"
#include "foundation/player/UserDataFormat.h"
#include "garage/board/MergePositionData.h"
#include "garage/board/SupplyShip.h"
#include "garage/fighters/MergeData.h"
#include "garage/fighters/Player.h"
#include "garage/fighters/PlayerEffectSpawner.h"

/// Owns the fighters: puts them on the board with their grade's numbers, takes merged ones off, and
/// writes and reads the board's layout. When that happens is for `MergeHandler` to decide.
class PlayerManager : public engine::Component {
public:
    /// A grade's rows by research level.
    using LevelTable = engine::OrderedMap<int, MergeAirplaneData>;

    engine::Signal<Player&> OnPlayerDie;
    /// For every fighter that is put on the board, restored ones included.
    engine::Signal<Player&> OnCreateMergeFighter;
    /// Once for each pooled object, before its first use.
    engine::Signal<Player&> OnCreateMergeAirplaneInstance;
    /// For each of the two fighters that a merge consumes, while it is still on the board.
    engine::Signal<Player&> OnMerge;
    /// A fighter has become a target, with its grade as the priority.
    engine::Signal<Tovren::Object::DamagedObjectType, int, Tovren::Object::DamagedObject&> OnAddPriority;
    engine::Signal<Player&, Player&> OnSuccessFindSameIndexObject;
    engine::Signal<> OnFailedFindSameIndexObject;
    /// The text to store for `LoadMergeAirplane`. A drag or a death alone saves nothing.
    engine::Signal<const std::string&> OnSaveMerge;
    engine::Signal<SupplyShip&> OnCreateSupplyShip;

    /// After the effects and the game data are loaded. Fails, saying why, when a grade could not be placed.
    engine::Task<> InitPlayerManager();
    /// Every grade needs its research level before a fighter of it is placed.
    void InitMergeAirplaneLevel(int mergeIdx, const UserDataFormat<int>::Entry& levelRP);

    /// Both by grade.
    const engine::OrderedMap<int, ::MergeTypeData>& MergeTypeData() const { return _mergeTypeDatas; }
    const engine::OrderedMap<int, LevelTable>& MergeUpgradeData() const { return _mergeDatas; }
    /// The fighters on the board, in the order they were placed.
    const std::vector<engine::Handle<Player>>& Players() const { return _players; }
    /// Empty when there are not that many. `number` counts the fighters of the grade from 0.
    engine::Handle<Player> GetPlayer(int index) const;
    engine::Handle<Player> GetPlayer(int mergeIndex, int number) const;

    void CreateMergeFighter(int mergeIdx, engine::Vec2 position, bool isSave);
    /// A fresh fighter, which flies off to the left. It is saved at `position`.
    void CreateDefaultMergeFighter(engine::Vec2 position);
    /// Scatters fighters over the board, however full it is.
    void GetRewardMergeFighter(int mergeIdx, int count);
    void CreateSupplyShip(engine::Vec2 position);
    /// Looks for the lowest pair to merge automatically, which is never of the top grade.
    void FindSameIndexObject();

    /// Reads a stored layout, keeping what is good of a damaged one.
    void LoadMergeAirplane(const std::string& data);
    /// Puts the fighters of that layout on the board.
    void CreateMergeAirplaneToUserData();

    void SetReturnPlayers(bool isReturn);
    /// Draws every fighter into the black hole of a lost stage.
    void BlackholeAnimation();
    /// Brings them back, alive, to where they stood.
    void BatchAnimation();

private:
    void InitMergeData();
    void InitMergeTypeData();
    void CreateInstanceMergeAirplane(int type, Player& player);

    int CurrentLevel(int mergeIdx) const { return _mergeAirplaneLevel.At(mergeIdx)->Value(); }
    const MergeAirplaneData& LevelRow(int mergeIdx, int level) const;
    Player& RentMergeAirplane(int type, int mergeIdx, int level, engine::Vec2 position);
    void ReturnMergeAirplane(int type, Player& player);
    void AnnounceTarget(Player& player);
    void ChangeMergeFighterHp(Player& player);
    void SaveMerge();

    /// By template group, then by grade.
    engine::OrderedMap<int, engine::OrderedMap<int, ObjectPooling<Player>>> _mergePools;
    engine::OrderedMap<int, LevelTable> _mergeDatas;
    engine::OrderedMap<int, ::MergeTypeData> _mergeTypeDatas;
    engine::OrderedMap<int, const UserDataFormat<int>::Entry*> _mergeAirplaneLevel;
    engine::Handle<PlayerEffectSpawner> _effectSpawner;
    AddressableAssetObjectLoader<Player> _playerAssetLoader;
    AddressableAssetObjectLoader<SupplyShip> _supplyShipAssetLoader;
    engine::Template _supplyShip;
    std::vector<engine::Handle<Player>> _players;
    MergePositionData _mergePosDatas;
};
