#include "screens/popups/CommonRewardView.h"

#include "foundation/text/TextManager.h"

engine::Task<> CommonRewardView::Init() {
    co_await DefaultUiView::Init();
    auto texts = TextManager::GetInstance();
    GetText("Text/Reward")->SetText(texts->GetLocalizeText(kTitleText));
    _rewardBox = Node().FindInChildren<RewardBox>();
    _rewardBox->Init();
    _panel = *GetObject("Object/Panel");
    GetText("Text/Close")->SetText(texts->GetLocalizeText(kCloseText));
}

void CommonRewardView::OnEnable() {
    if (_panel) BounceView(*_panel).SetUnscaled();
}
