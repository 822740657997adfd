/*
 * Indexes step records and turns the entries of a group into rented steps. Steps made from the
 * same entry index share one record, even across groups.
 */
#include "battle/movement/MovementUtil.h"

#include "battle/movement/MovementManager.h"

namespace Tovren::Movement {

MovementDataMap MovementUtil::MovementDataToDictionary(const std::vector<MovementData>& datas) {
    MovementDataMap map;
    for (const MovementData& data : datas) map[data.MovementIndex] = std::make_shared<MovementData>(data);
    return map;
}

MovementDataMap MovementUtil::MovementDataToDictionary(const std::vector<std::shared_ptr<MovementData>>& datas) {
    MovementDataMap map;
    for (const auto& data : datas) map[data->MovementIndex] = data;
    return map;
}

void MovementUtil::AddMovementInGroup(MovementGroup& group, MovementManager& movementManager,
                                      const MovementDataMap& datas) {
    const auto& entries = group.GroupData().MovementIndexs;
    // All entries are checked before the first step is rented, so a bad one leaves neither a
    // half-built group nor steps taken from the pools for nothing.
    for (const MovementOrderData& entry : entries) {
        const auto* data = datas.Find(entry.MovementIndex);
        if (!data || !MovementType::Find((*data)->Type))
            return engine::LogError("Movement group {} has no step {}", group.GroupData().Index, entry.MovementIndex);
    }
    for (const MovementOrderData& entry : entries) {
        // The first pass has found this record and its class, so neither lookup comes up empty
        // here.
        const auto& data = datas.At(entry.MovementIndex);
        auto step = movementManager.Rent(*MovementType::Find(data->Type));
        step->Data = data;
        group.AddMovementBase(std::move(step));
    }
}

}  // namespace Tovren::Movement
