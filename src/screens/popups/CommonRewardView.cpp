/*
 * Hands rewards to the RewardBox found in Init, and bounces the panel in unscaled time whenever it
 * is enabled.
 */
#include "screens/popups/CommonRewardView.h"

engine::Task<> CommonRewardView::Init() {
    co_await DefaultUiView::Init();
    Localize("Text/Reward", kTitleText);
    _rewardBox = Node().FindInChildren<RewardBox>();
    _rewardBox->Init();
    _panel = *GetObject("Object/Panel");
    Localize("Text/Close", kCloseText);
}

void CommonRewardView::OnEnable() {
    if (_panel) BounceView(*_panel).SetUnscaled();
}
