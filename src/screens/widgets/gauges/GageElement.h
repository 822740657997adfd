#pragma once

#include "foundation/records/RewardData.h"
#include "screens/views/DefaultElement.h"
#include "screens/widgets/AlarmIcon.h"
#include "screens/widgets/FixedSizeImage.h"
#include "screens/widgets/gauges/TwoColorGage.h"

/// A row of the mission screen: a goal, the progress towards it, and a button that grants its reward.
class GageElement : public DefaultElement {
public:
    /// Raised once the reward has been granted.
    engine::Signal<> OnClickGetBtn;

    engine::Handle<engine::Node> MainTextRect;
    engine::Handle<engine::Label> MainText;

    void Init() override;

    const RewardData& Reward() const { return _reward; }
    void SetReward(const RewardData& reward);
    void SetIconSprite(engine::Sprite sprite) { _iconImg->SetImageSprite(sprite); }

    float Gage() const { return _gage->Gage(); }
    void SetGage(float cur);
    void SetMaxGage(float max);

    bool IsCompleteMission() const { return _getBtn->IsInteractable(); }
    /// The button's badge goes on and off with it.
    void SetInterectableGetBtn(bool isInteractable);

private:
    static constexpr int kGetText = 1802;
    static constexpr float kEnglishGetFontSize = 22.0f;
    static constexpr float kGetFontSize = 24.0f;

    void GrantReward();
    void ShowProgress();

    engine::Handle<FixedSizeImage> _iconImg;
    engine::Handle<engine::Button> _getBtn;
    engine::Handle<engine::Label> _gageText;
    engine::Handle<engine::Label> _rewardText;
    engine::Handle<engine::Label> _getBtnText;
    engine::Handle<TwoColorGage> _gage;
    RewardData _reward;
    engine::Handle<AlarmIcon> _alarmIcon;
};
