#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "foundation/records/PartsInventoryData.h"
#include "foundation/records/PartsShopData.h"
#include "foundation/rules/PercentageSet.h"

enum class BuffType { DamageUp, AttackSpeedUp, HpUp, RecoveryHp, GetGoldUp, RebirthPointUp, ExpUp, Invincibility, End };

enum class BuffIndexType { Stage, Parts, Ads, End };

using BuffCalculateData = PercentageSet<BuffType>;

/// A row of "BuffData.json".
struct BuffData {
    int index = 0;
    BuffType buffCode = BuffType::DamageUp;
    float buffValue = 0.0f;
    float buffDurationTime = 0.0f;
    std::string buffDescription;

    ENGINE_RECORD(index, buffCode, buffValue, buffDurationTime, buffDescription)
};

/// A row of "BuffConditionData.json".
struct BuffConditionData {
    int index = 0;
    std::string buffType;

    ENGINE_RECORD(index, buffType)
};

/// Adds up the bonuses of the chapter, the owned ship parts and the gold boost. Within one source a
/// buff replaces an earlier one of its type.
class BuffCalculator : public engine::Lifetime {
public:
    /// The row of "BuffData.json" of the gold boost; rows 0 to `kChapterCount` - 1 are the chapters'.
    static constexpr int kGoldBoostRow = 1000;

    /// Later updates only; `AllBuff` is the total so far.
    engine::Signal<const BuffCalculateData&> OnUpdateData;

    const BuffCalculateData& AllBuff() const { return _allCalculateBuff; }
    /// Shared with its owner, who calls `UpdatePartsInventory` after changing it.
    void SetPartsInventory(std::shared_ptr<const PartsInventoryData> parts) { _partsInventoryData = std::move(parts); }

    /// Before any other operation.
    void LoadData();
    void SetStageBuff(int stageType);
    void UpdatePartsInventory(const engine::OrderedMap<int, PartsShopData>& partsShopData);
    /// `time` is what is left of the gold boost.
    void UpdateGoldAdsBuff(float time);
    void UpdateBuff(BuffIndexType index, const BuffCalculateData& data);
    void CalculateBuff();

private:
    BuffCalculateData& Share(BuffIndexType index) { return _buffCalculateData.at(static_cast<std::size_t>(index)); }

    std::array<BuffCalculateData, static_cast<std::size_t>(BuffIndexType::End)> _buffCalculateData;
    BuffCalculateData _allCalculateBuff;
    engine::OrderedMap<int, BuffData> _buffData;
    engine::OrderedMap<int, BuffConditionData> _buffConditionData;
    std::shared_ptr<const PartsInventoryData> _partsInventoryData = std::make_shared<PartsInventoryData>();
};
