/*
 * Sorts the rows of both tables by key into weighted lotteries, once, in the constructor; a draw
 * then picks among the rows of one key. The pointers handed out lead into the manager's own
 * vectors, which do not change afterwards.
 */
#include "foundation/rules/RateManager.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/util/MathfUtil.h"

template <class Row>
void RateManager::Lottery<Row>::Add(const Row& row, float rate) {
    // Rows and rates grow in step, because Draw uses an index into the rates for the rows.
    rows.push_back(row);
    rates.push_back(rate);
    // The weights can have any sum: 1 and 3 make a total of 4.
    rateMax += rate;
}

template <class Row>
const Row* RateManager::Lottery<Row>::Draw() const {
    if (const int index = MathfUtil::RandomIndex(rates, rateMax); index >= 0) return &rows[index];
    // A draw of exactly the total lies just past the last row that can be drawn.
    for (std::size_t i = rows.size(); i-- > 0;)
        if (rates[i] > 0.0f) return &rows[i];
    return nullptr;
}

RateManager::RateManager() {
    const auto data = GameDataManager::GetInstance();
    for (const RecycleData& row : data->GetRows<RecycleData>("RecycleData.json"))
        _recycleData[row.key].Add(row, row.rate);
    for (const AbilityRateData& row : data->GetRows<AbilityRateData>("AbilityRateData.json"))
        _abilityRateData[row.abilitykey].Add(row, row.abilityRate);
}

const RecycleData* RateManager::GetRandomRecycleData(int key) const {
    return _recycleData.contains(key) ? _recycleData.at(key).Draw() : nullptr;
}

const AbilityRateData* RateManager::GetRandomAbilityData(int key) const {
    return _abilityRateData.contains(key) ? _abilityRateData.at(key).Draw() : nullptr;
}
