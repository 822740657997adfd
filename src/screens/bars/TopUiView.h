#pragma once

#include "screens/views/DefaultUiView.h"
#include "screens/widgets/guidance/FingerElement.h"

/// The bar across the top of the game screen: level, currencies, stage, and the research and return
/// buttons. It shows what it is told, and never writes player data. Stages are counted from 0.
class TopUiView : public DefaultUiView {
public:
    engine::Task<> Init() override;

    /// Only a change refreshes the display.
    void SetStage(int stage) { _stage.Set(stage); }
    /// Flashes the stage's banner across the field.
    void StageTextAnimation(int stage);
    void SetBestStage(int stage);

    void UpdateExp(int nowExp, int maxExp);
    void UpdateLevel(int level);
    void UpdateGold(int gold);
    void UpdateJewel(int jewel);
    void UpdateRebirthPoint(int rebirthPoint);

    /// The ship was lost. From now on a finger points new players at the return button when it works.
    void DieAirplane();
    /// Makes the research button's badge follow the badges below `t`.
    void SetResearchBtnAlarmChild(engine::Node& t);

private:
    static constexpr int kReturnText = 925;
    static constexpr float kFingerSeconds = 7.0f;
    static constexpr float kBannerFadeSeconds = 0.5f;
    static constexpr float kBannerHoldSeconds = 1.0f;

    void FindElements();
    void BuildBannerAnimation();
    void ShowStage(int stage);
    void ClickReturn();
    void DismissFinger();

    engine::Handle<engine::Label> _stageText;
    engine::Handle<engine::Label> _bestStageText;
    engine::Handle<engine::Label> _levelText;
    engine::Handle<engine::Label> _goldText;
    engine::Handle<engine::Label> _jewelText;
    engine::Handle<engine::Label> _rebirthPointText;
    engine::Handle<engine::Label> _bigStageText;
    engine::Handle<engine::Image> _bannerImg;
    engine::Handle<engine::Image> _expGage;
    engine::Handle<engine::Image> _lockImg;
    engine::Handle<engine::Image> _bestImg;
    engine::Handle<engine::Button> _returnBtn;
    engine::Handle<engine::Button> _researchBtn;
    engine::Handle<FingerElement> _fingerElement;
    engine::Sequence _stageColorAnimation;
    engine::Observable<int> _stage;
    bool _isDie = false;
    /// The finger has been dismissed since the last loss.
    bool _isRemoveFinger = false;
};
