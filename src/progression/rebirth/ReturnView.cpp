/*
 * Ends the run by one of two buttons that meet in `Return`. The normal button goes there directly,
 * the other by way of the advert's reward signal. `Return` hides the panel, raises `OnReturn` and
 * later asks for the fade, whose end loads the chapter select scene.
 */
#include "progression/rebirth/ReturnView.h"

#include "foundation/records/SceneNames.h"
#include "foundation/text/TextManager.h"
#include "screens/views/BlackView.h"
#include "services/adverts/AdsManager.h"

namespace {

constexpr int kReturnText = 2500;
constexpr int kPointsCaptionText = 2501;
constexpr int kQuestionText = 2502;
constexpr int kStartOverText = 2504;
constexpr int kAdvertButtonText = 2505;

}  // namespace

engine::Task<> ReturnView::Init() {
    co_await DefaultUiView::Init();
    InitTexts();
    GetButton("Button/Return")->OnClick.Connect(*this, &ReturnView::NormalReturn);
    GetButton("Button/AdsReturn")->OnClick.Connect(*this, &ReturnView::RequestAdvert);
    // The return hangs on the reward, not on the click, so an advert that grants nothing leaves
    // both buttons working.
    AdsManager::GetInstance()->AdsDatas.At(AdsTag::DoubleStar).OnGetRewardVideo.Connect(*this, &ReturnView::AdsReturn);
    _rebirthPointText = *GetText("Text/RebirthPoint");
}

void ReturnView::InitTexts() {
    Localize("Text/Title", kReturnText);
    Localize("Text/GetRebirth", kPointsCaptionText);
    Localize("Text/ReturnHome", kQuestionText);
    Localize("Text/ReturnHomeBtn", kReturnText);
    Localize("Text/ReturnStage1", kStartOverText);
    const std::string advert = TextManager::GetInstance()->GetLocalizeText(kAdvertButtonText);
    // Each space becomes a line break: a text of three words takes three lines.
    GetText("Text/AdsReturnHomeBtn")->SetText(engine::ReplaceAll(advert, " ", "\n"));
}

void ReturnView::UpdateRebirthPointText(int point) {
    _rebirthPointText->SetText(fmt::format("<sprite=2>{}", point));
}

void ReturnView::NormalReturn() {
    if (_isReturn) return;
    Return();
    OnNormalReturn.Raise();
}

void ReturnView::RequestAdvert() {
    if (!_isReturn) AdsManager::GetInstance()->ShowRewardVideoAds(AdsTag::DoubleStar);
}

void ReturnView::AdsReturn() {
    if (_isReturn) return;
    Return();
    OnAdsReturn.Raise();
}

// Does not test `_isReturn` itself; the two callers in this class do so first.
void ReturnView::Return() {
    // Raised before the signals, so a listener cannot start a second return.
    _isReturn = true;
    Node().SetActive(false);
    // The delay belongs to the view and has to run on while its node is inactive.
    engine::After(*this, kLeaveSeconds, [this] { OnFadeBlackView.Raise(*this, 1.0f, BlackView::kFadeSeconds); });
    OnReturn.Raise();
}

void ReturnView::CompleteFadeBlackView() {
    engine::Scene::Load(SceneNames::kChapterSelect);
}
