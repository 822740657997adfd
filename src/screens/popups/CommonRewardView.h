#pragma once

#include "screens/popups/RewardBox.h"
#include "screens/views/DefaultUiView.h"

/// The popup that shows a reward. Granting it is up to whoever asked for the popup.
class CommonRewardView : public DefaultUiView {
public:
    engine::Task<> Init() override;

    /// Needed before the first reward of furniture, elements or crew.
    void SetData(const engine::OrderedMap<int, HomeObjectData>& homeObjectDatas,
                 const engine::OrderedMap<int, ElementData>& elementDatas,
                 const engine::OrderedMap<int, AnimalData>& animalDatas) {
        _rewardBox->SetData(homeObjectDatas, elementDatas, animalDatas);
    }

    void SetReward(const RewardData& data) { _rewardBox->SetReward(data); }

private:
    static constexpr int kTitleText = 2600;
    static constexpr int kCloseText = 915;

    void OnEnable() override;

    engine::Handle<RewardBox> _rewardBox;
    engine::Handle<engine::Node> _panel;
};
