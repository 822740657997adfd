#pragma once

#include <deque>
#include <vector>

#include "screens/popups/RewardBox.h"
#include "screens/views/DefaultUiView.h"

/// Something that a supply ship may carry: a row of "SupplyShipRewardData.json".
struct SupplyShipRewardData {
    int index = 0;
    RewardType rewardType = RewardType::Gold;
    int rewardCode = 0;
    int rewardValue = 0;
    /// Its weight in the draw.
    int chance = 0;

    ENGINE_RECORD(index, rewardType, rewardCode, rewardValue, chance)
};

/// Opens a supply ship. Every showing draws a reward for each box, and the close button grants them.
class SupplyShipView : public DefaultUiView {
public:
    engine::Task<> Init() override;
    /// Needed before the first showing.
    void SetData(const engine::OrderedMap<int, HomeObjectData>& homeObjectDatas,
                 const engine::OrderedMap<int, ElementData>& elementDatas,
                 const engine::OrderedMap<int, AnimalData>& animalDatas);

    /// Queues a reward that takes the place of the next one drawn.
    void PrepareReward(const RewardData& data) { _prepareReward.push_back(data); }
    /// Draws the indices of `count` rows, no two of one kind; fewer when the kinds run out.
    /// `max` is the sum of all chances.
    std::vector<int> RandomReward(int count, float max) const;

protected:
    void OnEnable() override;

private:
    RewardData TakeReward(int drawnIndex);
    void GrantRewards();

    engine::Handle<engine::Image> _presentImg;
    std::vector<engine::Handle<RewardBox>> _rewardBoxs;
    engine::OrderedMap<int, SupplyShipRewardData> _supplyshipRewardDatas;
    std::deque<RewardData> _prepareReward;
    float _maxRate = 0.0f;

    ENGINE_FIELDS(DefaultUiView, _presentImg)
};
