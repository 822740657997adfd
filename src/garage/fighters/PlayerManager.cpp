#include "garage/fighters/PlayerManager.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/player/StoredText.h"
#include "foundation/player/UserKeys.h"

using namespace engine;

namespace {

using MergeTables::kBoardGroup;
using MergeTables::kGradesFile;
using MergeTables::kLevelsFile;
constexpr int kFreshGrade = 0;

/// Whole numbers, without the upper edges.
struct Area {
    int left, right, bottom, top;

    Vec2 RandomPoint() const {
        const int x = Random().Range(left, right);
        const int y = Random().Range(bottom, top);
        return {x, y};
    }
};

/// More fighters than play gathers on the board. Fresh ones come only while fewer than 20 stand there,
/// and a merge takes two for one; beyond that only a supply ship adds fighters, three at most, and
/// the shop gives two ships an advert once in 20 minutes. So 80 more than the cap are the fighters
/// of 27 ships, none of them merged, over four and a half hours of nothing but those adverts. A
/// stored board with more is damaged, and every fighter on the board costs time in every frame.
constexpr std::size_t kMostStoredFighters = 100;

/// Measured from the create button.
constexpr Area kFreshLanding{-600, -100, 0, 300};
constexpr Area kRewardArea{-600, 600, -500, 100};

Template Require(const LoadedAssets<Template>& loader, const std::string& name) {
    const Template asset = loader.GetAsset(name);
    if (!asset) throw Error("Asset not loaded : " + name);
    return asset;
}

void Arm(Player& player, const MergeAirplaneData& row) {
    player.Damage = row.damage;
    player.SetAttackSpeed(row.attackSpeed);
}

}  // namespace

Task<> PlayerManager::InitPlayerManager() {
    _effectSpawner = Node().FindInChildren<PlayerEffectSpawner>();
    _effectSpawner->InitPlayerEffectSpawner();
    co_await _playerAssetLoader.LoadAssetsGameObject("MergeAirplane");
    co_await _supplyShipAssetLoader.LoadAssetsGameObject("SupplyShip");
    _supplyShip = Require(_supplyShipAssetLoader, "FurnitureSupplyShip");
    MergeTables::CheckGrades(*GameDataManager::GetInstance());
    MergeTables::CheckLevels(*GameDataManager::GetInstance());
    InitMergeData();
    InitMergeTypeData();
}

void PlayerManager::InitMergeAirplaneLevel(int mergeIdx, const UserDataFormat<int>::Entry& levelRP) {
    _mergeAirplaneLevel[mergeIdx] = &levelRP;
}

void PlayerManager::InitMergeData() {
    for (const auto& row : GameDataManager::GetInstance()->GetRows<MergeAirplaneData>(kLevelsFile))
        _mergeDatas[row.type][row.index] = row;
}

void PlayerManager::InitMergeTypeData() {
    int position = 0;
    for (const auto& row : GameDataManager::GetInstance()->GetRows<::MergeTypeData>(kGradesFile)) {
        const Template fighter = Require(_playerAssetLoader, fmt::format("Merge{}", position++));
        auto& pools = _mergePools[row.Type];
        pools.TryAdd(row.Index, Node(), fighter);
        pools.At(row.Index).OnCreateInstance.Connect(
            *this, [this, type = row.Type](Player& player) { CreateInstanceMergeAirplane(type, player); });
        _mergeTypeDatas[row.Index] = row;
    }
}

void PlayerManager::CreateInstanceMergeAirplane(int type, Player& player) {
    player.OnDie.Connect(*this, [this, &player] { OnPlayerDie.Raise(player); });
    player.OnPlayFireParticle.Connect(*_effectSpawner, &PlayerEffectSpawner::RentFireEffect);
    player.Merge().OnMerge.Connect(*this, [this, type, &player] { ReturnMergeAirplane(type, player); });
    player.Merge().OnChangeHp.Connect(*this, [this, &player] { ChangeMergeFighterHp(player); });
    OnCreateMergeAirplaneInstance.Raise(player);
}

Handle<Player> PlayerManager::GetPlayer(int index) const {
    return index >= 0 && index < std::ssize(_players) ? _players[index] : nullptr;
}

Handle<Player> PlayerManager::GetPlayer(int mergeIndex, int number) const {
    for (const Handle<Player>& player : _players)
        if (player->MergeIndex == mergeIndex && number-- == 0) return player;
    return {};
}

void PlayerManager::CreateMergeFighter(int mergeIdx, Vec2 position, bool isSave) {
    RentMergeAirplane(kBoardGroup, mergeIdx, CurrentLevel(mergeIdx), position);
    if (isSave) SaveMerge();
}

void PlayerManager::CreateDefaultMergeFighter(Vec2 position) {
    const Vec2 flight = kFreshLanding.RandomPoint();
    RentMergeAirplane(kBoardGroup, kFreshGrade, CurrentLevel(kFreshGrade), position).PlayCreateAnimation(flight);
    SaveMerge();
}

void PlayerManager::GetRewardMergeFighter(int mergeIdx, int count) {
    for (int i = 0; i < count; ++i) CreateMergeFighter(mergeIdx, kRewardArea.RandomPoint(), true);
}

void PlayerManager::CreateSupplyShip(Vec2 position) {
    const Handle<SupplyShip> ship = _supplyShip.Instantiate<SupplyShip>(&Node());
    ship->Node().SetPosition(position);
    OnCreateSupplyShip.Raise(*ship);
    SaveMerge();
}

void PlayerManager::FindSameIndexObject() {
    for (int grade = 0; grade < MergeObject::kTopGrade; ++grade) {
        Player* first = nullptr;
        for (const Handle<Player>& player : _players) {
            if (player->MergeIndex != grade || player->IsPlayCreateAnimation) continue;
            if (first) return OnSuccessFindSameIndexObject.Raise(*first, *player);
            first = &*player;
        }
    }
    OnFailedFindSameIndexObject.Raise();
}

void PlayerManager::LoadMergeAirplane(const std::string& data) {
    _mergePosDatas.Clear();
    StoredText stored(UserKeys::kMergePosition, data);
    stored.ReadEntries<Vec2, int>({"MergePositions", "MergeIndex"}, [this, &stored](Vec2 position, int grade) {
        if (grade < 0 || grade > MergeObject::kTopGrade) return false;
        if (_mergePosDatas.MergeIndex.size() >= kMostStoredFighters) {
            stored.ReportDamage(fmt::format("it holds more than {} fighters", kMostStoredFighters));
            return true;
        }
        // Off the screen a fighter would take up a place on the board for good.
        constexpr Vec2 kReach = SmoothTouchMoveComponent::kReach;
        _mergePosDatas.AddMerge(glm::clamp(position, -kReach, kReach), grade);
        return true;
    });
}

void PlayerManager::CreateMergeAirplaneToUserData() {
    // A copy, since whoever hears of a placement may cause a save, which rewrites the record.
    const MergePositionData layout = _mergePosDatas;
    for (std::size_t i = 0; i < layout.MergeIndex.size(); ++i)
        CreateMergeFighter(layout.MergeIndex[i], layout.MergePositions[i], false);
}

void PlayerManager::SetReturnPlayers(bool isReturn) {
    for (const Handle<Player>& player : _players) player->SetReturnPlayer(isReturn);
}

void PlayerManager::BlackholeAnimation() {
    for (const Handle<Player>& player : _players) player->PlayBlackholeAnimation();
}

void PlayerManager::BatchAnimation() {
    for (const Handle<Player>& player : _players) {
        const bool isStillTarget = !player->IsDead();
        player->PlayBatchAnimation();
        if (!isStillTarget) AnnounceTarget(*player);
    }
}

// The stored level can lie beyond a table that has since been shortened.
const MergeAirplaneData& PlayerManager::LevelRow(int mergeIdx, int level) const {
    const LevelTable& levels = _mergeDatas.At(mergeIdx);
    return levels.At(std::clamp(level, 0, static_cast<int>(levels.size()) - 1));
}

Player& PlayerManager::RentMergeAirplane(int type, int mergeIdx, int level, Vec2 position) {
    const MergeAirplaneData& row = LevelRow(mergeIdx, level);
    Player& player = *_mergePools.At(type).At(mergeIdx).Rent();
    player.Merge().SetMergeIdx(mergeIdx);
    player.MergeIndex = mergeIdx;
    player.BulletIndex = _mergeTypeDatas.At(mergeIdx).BulletIndex;
    player.Health->SetHp(row.hp, row.hp);
    Arm(player, row);
    player.Node().SetPosition(position);
    // A tap on a pile takes the newest fighter, so that one has to be drawn on top.
    player.Node().SetAsLastSibling();
    player.ResetPlayer();
    _players.emplace_back(player);
    OnCreateMergeFighter.Raise(player);
    AnnounceTarget(player);
    return player;
}

void PlayerManager::ReturnMergeAirplane(int type, Player& player) {
    OnMerge.Raise(player);
    player.LeaveBoard();
    player.OnKill.Raise();
    std::erase(_players, Handle(player));
    _mergePools.At(type).At(player.MergeIndex).Return(player);
}

void PlayerManager::AnnounceTarget(Player& player) {
    OnAddPriority.Raise(Tovren::Object::DamagedObjectType::Airplane, player.MergeIndex, player);
}

void PlayerManager::ChangeMergeFighterHp(Player& player) {
    const MergeAirplaneData& row = LevelRow(player.MergeIndex, CurrentLevel(player.MergeIndex));
    const float share = std::max(player.Health->CurrentHpScale(), 0.0f);
    player.Health->SetMaxHp(row.hp);
    player.Health->SetHp(row.hp * share);
    Arm(player, row);
}

void PlayerManager::SaveMerge() {
    _mergePosDatas.Clear();
    for (const Handle<Player>& player : _players) _mergePosDatas.AddMerge(player->BoardPosition(), player->MergeIndex);
    OnSaveMerge.Raise(ToJson(_mergePosDatas).Dump());
}
