#pragma once

#include <string>

#include "screens/bars/MainButtonSprites.h"
#include "screens/menu/ExpandMenuView.h"
#include "screens/views/DefaultUiView.h"
#include "screens/widgets/buttons/TimerButton.h"
#include "screens/widgets/gauges/TwoColorGage.h"

/// The bar along the bottom of the game screen: the create button with its stock, the two boost
/// buttons, and the button that opens the ring menu. It only shows and reports; the rules are elsewhere.
class BottomUiView : public DefaultUiView {
public:
    engine::Signal<> OnCreateMergeFighter;
    /// Any click of a boost button.
    engine::Signal<> OnShowShopAds;
    /// A boost button is about to ask for the shop, which should open on its adverts.
    engine::Signal<> OnShowShopAdsView;

    engine::Task<> Init() override;

    const engine::Observable<bool>& IsOpenMenu() const { return _isOpenMenu; }
    /// Whether a touch on the field closes the menu.
    void SetIsAutoClose(bool isAutoClose) { _isAutoClose = isAutoClose; }
    /// Where fresh fighters appear, in the world. The create button's pivot lies above its face, so
    /// that a fighter left there can be seen and grabbed.
    engine::Vec2 MergeButtonPosition() const { return _mergeBtn->Node().Position(); }

    void SetMergeText(int curMergeCreateCount, int maxMergeCreateCount);
    /// Only recolours the button: a click still gets an answer.
    void InteractableMergeButton(bool interactable);
    void UpdateMergeTimerGage(float nowTime) { _mergeTimerGage->SetGage(nowTime); }
    void SetMergeTimerMaxGage(float maxTime) { _mergeTimerGage->SetMaxValue(maxTime, true); }

    /// These tell why no fighter came: the board is full, or the stock is empty.
    void ShowMaxAirplaneView();
    void ShowNotReadyMergeAirplane();

    // The seconds left of a boost, and of the wait for its next advert.
    void UpdateMergeCreateAdsTime(float seconds) { _mergeCreateAdsBtn->SetNowTime(seconds); }
    void UpdateMergeAdsTime(float seconds) { _mergeAdsBtn->SetNowTime(seconds); }
    void UpdateMergeCreateReuseAdsTime(float seconds) { _mergeCreateAdsBtn->SetReuseTime(seconds); }
    void UpdateMergeReuseAdsTime(float seconds) { _mergeAdsBtn->SetReuseTime(seconds); }
    void ShowShopAdsPanel();

    /// Makes the menu button's badge follow the menu's badges.
    void AddAlarmEvent();

private:
    static constexpr int kBoardFullText = 200;
    static constexpr int kNoStockText = 201;
    static constexpr int kStockGrowsText = 202;
    static constexpr const char* kLevelsPerStock = "5";
    static constexpr float kEnglishNoticeFontSize = 20.0f;
    static constexpr float kNoticeFontSize = 25.0f;
    static constexpr float kNoticeSeconds = 1.0f;
    static constexpr float kMenuButtonDelay = 0.3f;

    void InitMergeButton();
    engine::Handle<TimerButton> InitBoostButton(const std::string& path, const std::string& sprite);
    void InitNotice();
    void InitMenu();
    void ShowNotice(std::string text);
    void ShowMenu(bool isOpen);
    void CloseMenuOnOutsideTouch();

    ViewElement<UiView> _viewElements;
    engine::Handle<engine::Label> _mergeText;
    engine::Handle<engine::Label> _mergeErrorText;
    engine::Handle<engine::Button> _mergeBtn;
    engine::Handle<engine::Button> _menuBtn;
    engine::Handle<engine::Node> _maxMergeView;
    engine::Observable<bool> _isOpenMenu;
    engine::Sequence _maxMergeAnimation;
    engine::Handle<TwoColorGage> _mergeTimerGage;
    engine::Handle<ExpandMenuView> _expandMenuView;
    engine::Handle<TimerButton> _mergeCreateAdsBtn;
    engine::Handle<TimerButton> _mergeAdsBtn;
    engine::Subscription _menuBtnActiveTimer;
    MainButtonSprites _mainBtnLoader;
    bool _isAutoClose = true;
};
