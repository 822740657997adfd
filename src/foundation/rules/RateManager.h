#pragma once

#include <map>
#include <vector>

#include "engine/data/Record.h"
#include "foundation/framework/SingletonBase.h"

/// A grade that combining can yield: a row of "RecycleData.json".
struct RecycleData {
    int index = 0;
    int key = 0;
    int type = 0;
    int grade = 0;
    float rate = 0.0f;

    ENGINE_RECORD(index, key, type, grade, rate)
};

/// A value that a new animal or piece of furniture can roll: a row of "AbilityRateData.json".
struct AbilityRateData {
    int index = 0;
    int abilitykey = 0;
    float abilityValue = 0.0f;
    float abilityRate = 0.0f;

    ENGINE_RECORD(index, abilitykey, abilityValue, abilityRate)
};

/// Draws rows by their weights. It reads its tables when it is first asked for, which must be after
/// the game data have been loaded.
class RateManager : public SingletonBase<RateManager> {
public:
    RateManager();

    /// Null when the key has no row of positive weight.
    const RecycleData* GetRandomRecycleData(int key) const;
    const AbilityRateData* GetRandomAbilityData(int key) const;

private:
    /// The rows of one key.
    template <class Row>
    struct Lottery {
        std::vector<Row> rows;
        std::vector<float> rates;
        float rateMax = 0.0f;

        void Add(const Row& row, float rate);
        const Row* Draw() const;
    };

    std::map<int, Lottery<RecycleData>> _recycleData;
    std::map<int, Lottery<AbilityRateData>> _abilityRateData;
};
