/*
 * Holds one share of percentages for each source. The setters look up rows of the buff table,
 * write them into their source's share and hand it to UpdateBuff, which stores it, rebuilds the
 * total and publishes it.
 */
#include "foundation/rules/BuffCalculator.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/records/GameLimits.h"

void BuffCalculator::LoadData() {
    const auto data = GameDataManager::GetInstance();
    _buffConditionData = data->GetTable("BuffConditionData.json", &BuffConditionData::index);
    _buffData = data->GetTable("BuffData.json", &BuffData::index);
}

void BuffCalculator::SetStageBuff(int stageType) {
    // A number outside the chapters falls back to row 0, so -1 gives the first chapter's buff.
    const BuffData& row = _buffData.At(stageType >= 0 && stageType < kChapterCount ? stageType : 0);
    BuffCalculateData stage = Share(BuffIndexType::Stage);
    stage[row.buffCode] = row.buffValue;
    UpdateBuff(BuffIndexType::Stage, stage);
}

void BuffCalculator::UpdatePartsInventory(const engine::OrderedMap<int, PartsShopData>& partsShopData) {
    // Starts empty rather than from the old share, so a part that has left the list loses its
    // buff.
    BuffCalculateData parts;
    for (int number : _partsInventoryData->PartNumList) {
        const BuffData& row = _buffData.At(partsShopData.At(number).partsGetBuff);
        parts[row.buffCode] = row.buffValue;
    }
    UpdateBuff(BuffIndexType::Parts, parts);
}

void BuffCalculator::UpdateGoldAdsBuff(float time) {
    const BuffData& row = _buffData.At(kGoldBoostRow);
    BuffCalculateData ads = Share(BuffIndexType::Ads);
    // Without time left the entry becomes 0, which takes the boost out of the total.
    ads[row.buffCode] = time > 0.0f ? row.buffValue : 0.0f;
    UpdateBuff(BuffIndexType::Ads, ads);
}

void BuffCalculator::UpdateBuff(BuffIndexType index, const BuffCalculateData& data) {
    Share(index) = data;
    CalculateBuff();
    OnUpdateData.Raise(_allCalculateBuff);
}

void BuffCalculator::CalculateBuff() {
    _allCalculateBuff = Share(BuffIndexType::Stage) + Share(BuffIndexType::Parts) + Share(BuffIndexType::Ads);
}
