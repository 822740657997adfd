/*
 * Builds and lends groups and advances the steps that play. `Init` empties the tables, so
 * `LoadGameMovementData` has to follow it, and it makes one pool per pattern. A new group gets its
 * steps in `CreateGroupElement` and keeps them when it goes back to its pool. Steps enter
 * `_rentObjects` through their `OnPlay`, and `Update` drops them once they stop.
 */
#include "battle/movement/MovementManager.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"

namespace Tovren::Movement {

void MovementManager::Init() {
    _movementPools.clear();
    _movementGroupPools.clear();
    _movementDatas.Clear();
    _movementGroupStartDatas.Clear();
    _rentedGroups.clear();
}

void MovementManager::LoadGameMovementData() {
    const GameDataManager& tables = *GameDataManager::GetInstance();
    _movementDatas = MovementUtil::MovementDataToDictionary(tables.GetRows<MovementData>(kStepsFile));
    _movementGroupStartDatas = tables.GetTableKeepingLast(kStartsFile, &MovementGroupStartData::Index);

    for (const MovementGroupData& data : tables.GetRows<MovementGroupData>(kGroupsFile)) {
        // When an index comes twice, the earlier pool goes together with its listener, so a group
        // is built from the later record alone.
        _movementGroupPools.erase(data.Index);
        _movementGroupPools[data.Index].OnCreateInstance.Connect(
            *this, [this, data](MovementGroup& group) { CreateGroupElement(group, data); });
    }
}

engine::Handle<MovementGroup> MovementManager::RentMovementGroup(int index) {
    auto pool = _movementGroupPools.find(index);
    if (pool == _movementGroupPools.end()) {
        engine::LogError("Not found movementgroup : {}", index);
        return {};
    }
    // The list owns the group while it is out, and the caller gets just a handle.
    MovementGroup& group = *_rentedGroups.emplace_back(pool->second.Rent());
    group.ResetGroup();
    return group;
}

void MovementManager::ReturnMovementGroup(MovementGroup& group) {
    auto rented = std::ranges::find(_rentedGroups, &group, [](const auto& each) { return each.get(); });
    // A group that is not listed as rented is ignored, so returning one twice cannot put it into
    // the pool twice.
    if (rented == _rentedGroups.end()) return;
    _movementGroupPools[group.GroupData().Index].Return(std::move(*rented));
    _rentedGroups.erase(rented);
}

std::optional<MovementGroupStartData> MovementManager::GetGroupStartData(int index) const {
    if (const MovementGroupStartData* data = _movementGroupStartDatas.Find(index)) return *data;
    engine::LogError("Movement start data not found");
    return std::nullopt;
}

std::shared_ptr<MovementBase> MovementManager::Rent(const MovementType& type) {
    auto [entry, isNew] = _movementPools.try_emplace(&type);
    MovementPool& pool = entry->second;
    // Connected once, when the pool is made; a step taken from the pool again still has its
    // `OnPlay` listener.
    if (isNew) pool.OnCreateInstance.Connect(*this, &MovementManager::OnCreateMovementInstance);
    return pool.Rent(type);
}

void MovementManager::Return(std::shared_ptr<MovementBase> movement) {
    auto pool = _movementPools.find(&movement->Type);
    if (pool != _movementPools.end()) pool->second.Return(std::move(movement));
}

void MovementManager::Update() {
    // Clearing `_isListed` here lets a stopped step be listed again by its next `Play`. One that
    // was stopped and restarted since the last frame keeps its place.
    std::erase_if(_rentObjects, [](const engine::Handle<MovementBase>& step) {
        if (step) step->_isListed = step->IsPlay;
        return !step || !step->IsPlay;
    });
    // By index, since a listener of a step that completes here may start another.
    for (std::size_t i = _rentObjects.size(); i-- > 0;)
        if (MovementBase* step = _rentObjects[i].Get(); step && step->IsPlay) step->UpdateMovement();
}

void MovementManager::CreateGroupElement(MovementGroup& group, const MovementGroupData& data) {
    // The record has to be set first, because `AddMovementInGroup` reads the entries from the
    // group.
    group.SetGroupData(data);
    group.OnReturn.Connect(*this, [this, &group] { ReturnMovementGroup(group); });
    MovementUtil::AddMovementInGroup(group, *this, _movementDatas);
}

void MovementManager::OnCreateMovementInstance(MovementBase& instance) {
    instance.OnPlay.Connect(*this, [this, &instance] {
        // The flag keeps a step that is played again before the next sweep from being listed, and
        // so advanced, twice.
        if (!std::exchange(instance._isListed, true)) _rentObjects.emplace_back(instance);
    });
}

}  // namespace Tovren::Movement
