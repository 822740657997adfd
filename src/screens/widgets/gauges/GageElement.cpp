/*
 * Binds one mission row to its child widgets and passes progress on to the gauge inside it. Init
 * has to run first, as the setters use the handles that it looks up. A click pays out the stored
 * reward, so SetReward must come before the button can be pressed.
 */
#include "screens/widgets/gauges/GageElement.h"

#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"

void GageElement::Init() {
    DefaultElement::Init();
    _iconImg = FixedSizeImage::InitOn(*GetImage("Image/Icon"));
    _getBtn = GetButton("Button/Get");
    _getBtn->OnClick.Connect(*this, &GageElement::GrantReward);

    MainText = GetText("Text/Main");
    _gageText = *GetText("Text/Gage");
    _rewardText = *GetText("Text/Reward");
    _getBtnText = GetText("Text/Get");
    auto texts = TextManager::GetInstance();
    _getBtnText->SetText(texts->GetLocalizeText(kGetText));
    _getBtnText->SetFontSize(texts->SystemLanguage == LanguageTag::English ? kEnglishGetFontSize : kGetFontSize);

    MainTextRect = MainText->Node();
    _gage = Node().FindInChildren<TwoColorGage>();
    _alarmIcon = Node().FindInChildren<AlarmIcon>(engine::Search::All);
}

void GageElement::SetReward(const RewardData& reward) {
    _reward = reward;
    _rewardText->SetText(fmt::format("X{}", reward.Reward));
}

void GageElement::SetGage(float cur) {
    _gage->SetGage(cur);
    ShowProgress();
}

void GageElement::SetMaxGage(float max) {
    _gage->SetMaxValue(max);
    ShowProgress();
}

void GageElement::SetInterectableGetBtn(bool isInteractable) {
    _getBtn->SetInteractable(isInteractable);
    // The badge is optional, and a row without an AlarmIcon skips this.
    if (_alarmIcon) _alarmIcon->SetAlarm(isInteractable);
}

void GageElement::GrantReward() {
    // Granted before the signal, so listeners run when the reward has already been handed over.
    UserData::AddUserData(_reward);
    OnClickGetBtn.Raise();
}

// Called after a change of either number, since the label shows both, as in 3/10.
void GageElement::ShowProgress() {
    _gageText->SetText(fmt::format("{}/{}", _gage->CurValue(), _gage->MaxValue()));
}
