/*
 * Asks whether to start the chapter further on in exchange for an advert. `ShowPopup` fills in the
 * texts and opens a new offer; the no button and the advert's reward both end in `OnClickLaunch`,
 * which takes the first answer, stores the starting stage and raises `OnClickLaunchBtn`.
 */
#include "progression/rebirth/StageAdsPopup.h"

#include "foundation/player/UserData.h"
#include "foundation/records/GameLimits.h"
#include "foundation/text/TextManager.h"
#include "services/adverts/AdsManager.h"

namespace {

constexpr int kFirstChapterNameText = 3300;
constexpr int kTitleText = 3400;
constexpr int kOfferText = 3401;
constexpr int kWarpStageText = 3402;
constexpr int kNoText = 3403;
constexpr int kYesText = 3404;

}  // namespace

engine::Task<> StageAdsPopup::Init() {
    co_await DefaultUiView::Init();
    _message0 = *GetText("Text/Message0");
    _message2 = *GetText("Text/Message2");
    Localize("Text/Title", kTitleText);
    Localize("Text/Message1", kOfferText);
    Localize("Text/No", kNoText);
    Localize("Text/Yes", kYesText);

    const engine::Handle<AdsManager> ads = AdsManager::GetInstance();
    GetButton("Button/No")->OnClick.Connect(*this, [this] { OnClickLaunch(0); });
    // Does not answer the offer yet: until the reward arrives, the player can still say no.
    GetButton("Button/Yes")->OnClick.Connect(*this, [ads] { ads->ShowRewardVideoAds(AdsTag::StageWarp); });
    ads->AdsDatas.At(AdsTag::StageWarp).OnGetRewardVideo.Connect(*this, &StageAdsPopup::StageWarp);
}

void StageAdsPopup::ShowPopup(int stageType) {
    const TextManager& texts = *TextManager::GetInstance();
    // Chapter names have consecutive text numbers: type 2 reads 3302 and is shown as "Chapter 3".
    const std::string chapterName = texts.GetLocalizeText(kFirstChapterNameText + stageType);
    // Stages are stored from 0 but shown from 1.
    const std::string warpStage = std::to_string(kFirstReturnStage + 1);
    _message0->SetText(fmt::format("Chapter {0} {1}", stageType + 1, chapterName));
    _message2->SetText(engine::ReplaceAll(texts.GetLocalizeText(kWarpStageText), "%d", warpStage));
    _isAnswered = false;
    Node().SetActive(true);
}

void StageAdsPopup::OnClickLaunch(int YesOrNo) {
    if (std::exchange(_isAnswered, true)) return;
    // Stored before the raise, so whoever launches the game finds the new stage.
    UserData::IntData().SetValue(UserKeys::kStageValue, YesOrNo != 0 ? kFirstReturnStage : 0);
    Node().SetActive(false);
    OnClickLaunchBtn.Raise();
}
