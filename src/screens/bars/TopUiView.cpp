/*
 * Shows level, currencies and stage in the top bar and reports clicks on its research and return
 * buttons. Stage changes arrive through _stage and run ShowStage, which also decides whether the
 * return button looks usable and whether the finger points at it. A lost ship arms the finger
 * through _isDie; a click on return or the time limit disarms it through _isRemoveFinger until the
 * next loss. Init must find the elements before it connects these paths.
 */
#include "screens/bars/TopUiView.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/player/SavedChoices.h"
#include "foundation/player/UserData.h"
#include "foundation/records/GameLimits.h"
#include "foundation/util/Extensions.h"
#include "screens/bars/MainButtonSprites.h"
#include "screens/widgets/AlarmIcon.h"
#include "screens/widgets/ColorData.h"

engine::Task<> TopUiView::Init() {
    MainButtonSprites sprites;
    co_await sprites.Load();
    co_await DefaultUiView::Init();

    FindElements();
    Localize("Text/Return", kReturnText);
    _bestImg->SetSprite(sprites.GetLocalized("label_best"));
    _returnBtn->Node().Get<engine::Image>()->SetSprite(sprites.GetLocalized("return_bt"));
    _returnBtn->OnClick.Connect(*this, &TopUiView::ClickReturn);
    _researchBtn->OnClick.Connect(*this, [this] { OnShowView.Raise("View/Research"); });
    BuildBannerAnimation();
    _stage.Changes().Connect(*this, &TopUiView::ShowStage);
}

void TopUiView::FindElements() {
    _stageText = *GetText("Text/Stage");
    _levelText = *GetText("Text/Level");
    _goldText = *GetText("Text/Gold");
    _jewelText = *GetText("Text/Jewel");
    _rebirthPointText = *GetText("Text/RebirthPoint");
    _bigStageText = *GetText("Text/BigStage");
    _bestStageText = *GetText("Text/BestStage");
    _bannerImg = *GetImage("Image/Banner");
    _expGage = *GetImage("Image/ExpGage");
    _lockImg = *GetImage("Image/Lock");
    _bestImg = *GetImage("Image/Best");
    _returnBtn = *GetButton("Button/Return");
    _researchBtn = *GetButton("Button/Research");
    _fingerElement = GetImage("Image/Finger")->Node().Get<FingerElement>();
    _fingerElement->Init();
}

void TopUiView::BuildBannerAnimation() {
    using engine::tween::Fade;
    _stageColorAnimation = engine::Sequence(*this);
    // Label and banner fade together: 0.5 s in, 1 s held and 0.5 s out make 2 s in all. The
    // sequence is kept because each new stage replays it.
    _stageColorAnimation.Append(Fade(*_bigStageText, 1.0f, kBannerFadeSeconds))
        .Join(Fade(*_bannerImg, 1.0f, kBannerFadeSeconds))
        .AppendInterval(kBannerHoldSeconds)
        .Append(Fade(*_bigStageText, 0.0f, kBannerFadeSeconds))
        .Join(Fade(*_bannerImg, 0.0f, kBannerFadeSeconds))
        .Keep();
}

void TopUiView::StageTextAnimation(int stage) {
    // Stage 0 is shown as 1. The LL makes the sum 64 bits wide, so even the largest int cannot
    // overflow.
    _bigStageText->SetText(fmt::format("STAGE {}", stage + 1LL));
    _stageColorAnimation.Restart();
}

void TopUiView::SetBestStage(int stage) {
    _bestStageText->SetText(std::to_string(stage + 1LL));
}

void TopUiView::UpdateExp(int nowExp, int maxExp) {
    // A maximum of zero or less gives an empty gauge instead of a division by zero; 30 of 120
    // fills a quarter.
    _expGage->SetFillAmount(maxExp > 0 ? static_cast<float>(nowExp) / static_cast<float>(maxExp) : 0.0f);
}

void TopUiView::UpdateLevel(int level) {
    _levelText->SetText(fmt::format("Lv.\n{}", level));
}

void TopUiView::UpdateGold(int gold) {
    _goldText->SetText(engine::FormatThousands(gold));
}

void TopUiView::UpdateJewel(int jewel) {
    _jewelText->SetText(engine::FormatThousands(jewel));
}

void TopUiView::UpdateRebirthPoint(int rebirthPoint) {
    _rebirthPointText->SetText(engine::FormatThousands(rebirthPoint));
}

void TopUiView::ShowStage(int stage) {
    _stageText->SetText(fmt::format("Stage {}", stage + 1LL));
    // Outside a chapter only the stage text changes; the return button, the lock and the finger
    // stay as they were.
    if (!IsInChapter()) return;

    const int best = UserData::IntData().GetValue(UserKeys::kHighStage, SavedChapter());
    // New means that the best stage saved for this chapter is still below a limit from the game
    // data, so the finger stops appearing once the player has got that far.
    const bool isNewPlayer = best < GameDataManager::GetInstance()->GetVariable(VariableCode::kReturnHintStage);
    const bool canReturn = stage >= kFirstReturnStage;
    const bool showsFinger = isNewPlayer && canReturn && _isDie && !_isRemoveFinger;

    ButtonExtensions::ChangeColors(*_returnBtn,
                                   canReturn ? engine::Color::White() : ColorData::CommonDisableButtonColor);
    _lockImg->Node().SetActive(!canReturn);
    if (showsFinger) _fingerElement->FingerAnimation();
    _fingerElement->Node().SetActive(showsFinger);
}

void TopUiView::ClickReturn() {
    // Too early a stage gets an explanation instead of the return view. Either way the click puts
    // the finger away until the next loss.
    if (_stage.Value() < kFirstReturnStage) {
        OnShowCommonView.Raise(CommonViewType::CantReturn);
    } else {
        OnShowView.Raise("View/Return");
    }
    DismissFinger();
}

void TopUiView::DieAirplane() {
    _isDie = true;
    _isRemoveFinger = false;
    // Called directly because a loss need not change the stage, and without a change _stage would
    // not refresh the finger.
    ShowStage(_stage.Value());
    engine::After(*this, kFingerSeconds, [this] {
        // A hint that has not been seen yet stays armed for when the button starts to work.
        if (_fingerElement->Node().IsActive()) DismissFinger();
    });
}

void TopUiView::DismissFinger() {
    _fingerElement->Node().SetActive(false);
    _isRemoveFinger = true;
}

void TopUiView::SetResearchBtnAlarmChild(engine::Node& t) {
    // A badge that is off is inactive.
    _researchBtn->Node().FindInChildren<AlarmIcon>(engine::Search::All)->SetChildAlarmTransform(t);
}
