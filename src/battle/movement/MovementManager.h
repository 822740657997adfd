#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/movement/MovementPool.h"
#include "battle/movement/MovementUtil.h"
#include "foundation/framework/DataPool.h"

namespace Tovren::Movement {

/// Keeps the movement tables, lends out ready-built groups by their pattern's number, and advances
/// every playing step once a frame. A group comes back by itself when it is completed.
class MovementManager : public engine::Component {
public:
    /// Starts with empty tables and pools.
    void Init();
    void LoadGameMovementData();

    /// Logs an unknown pattern and gives no group. The group still has the start record and the
    /// start number of its last flight.
    engine::Handle<MovementGroup> RentMovementGroup(int index);
    void ReturnMovementGroup(MovementGroup& group);
    /// How many groups are rented.
    int Count() const { return static_cast<int>(_rentedGroups.size()); }
    /// Logs an unknown index and gives nothing.
    std::optional<MovementGroupStartData> GetGroupStartData(int index) const;

    /// A step that this manager advances whenever it plays.
    std::shared_ptr<MovementBase> Rent(const MovementType& type);
    template <class T>
    std::shared_ptr<T> Rent() {
        return std::static_pointer_cast<T>(Rent(T::kType));
    }
    void Return(std::shared_ptr<MovementBase> movement);

private:
    void Update() override;
    void CreateGroupElement(MovementGroup& group, const MovementGroupData& data);
    void OnCreateMovementInstance(MovementBase& instance);

    std::map<const MovementType*, MovementPool> _movementPools;
    std::map<int, DataPool<MovementGroup>> _movementGroupPools;
    MovementDataMap _movementDatas;
    engine::OrderedMap<int, MovementGroupStartData> _movementGroupStartDatas;
    std::vector<std::shared_ptr<MovementGroup>> _rentedGroups;
    /// The playing steps, oldest first.
    std::vector<engine::Handle<MovementBase>> _rentObjects;
};

}  // namespace Tovren::Movement
