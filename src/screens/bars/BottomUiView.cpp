/*
 * Wires up the bottom bar and turns its clicks into signals, while the numbers it shows are pushed
 * in from outside. The menu's state lives in _isOpenMenu: the buttons and the outside-touch check
 * only set it, and its change runs ShowMenu, which moves the ring and hides or returns the menu
 * button. Both notices share one label and one replayable sequence, so a new notice replaces the
 * old.
 */
#include "screens/bars/BottomUiView.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserDataManager.h"
#include "foundation/util/Extensions.h"
#include "screens/widgets/ColorData.h"

// The sprites have to be loaded before InitBoostButton asks for its picture.
engine::Task<> BottomUiView::Init() {
    co_await _mainBtnLoader.Load();
    co_await DefaultUiView::Init();

    InitMergeButton();
    _mergeCreateAdsBtn = InitBoostButton("Button/AutoCreateAds", "ads00");
    _mergeAdsBtn = InitBoostButton("Button/AutoMergeAds", "ads01");
    InitNotice();
    InitMenu();
}

void BottomUiView::InitMergeButton() {
    _mergeBtn = GetButton("Button/MergeFighter");
    _mergeBtn->OnClick.Forward(*this, OnCreateMergeFighter);
    _mergeText = *GetText("Text/MergeCount");
    _mergeTimerGage = *GetObject("Object/MergeTimerGage")->Get<TwoColorGage>();
}

// The two boosts differ only in node path and picture. With the language set to English, "ads00"
// is fetched as "ads00_en".
engine::Handle<TimerButton> BottomUiView::InitBoostButton(const std::string& path, const std::string& sprite) {
    engine::Button& button = *GetButton(path);
    // Connected before the timer button's own listener, so that it is heard first.
    button.OnClick.Forward(*this, OnShowShopAds);

    TimerButton& timer = *button.Node().Get<TimerButton>();
    timer.Init();
    timer.OnClick.Connect(*this, &BottomUiView::ShowShopAdsPanel);
    timer.OnReuseTime.Connect(*this, [this] { OnShowCommonView.Raise(CommonViewType::CantShowAds); });
    timer.SetBtnSprite(_mainBtnLoader.GetLocalized(sprite));
    return timer;
}

void BottomUiView::InitNotice() {
    const bool isEnglish = TextManager::GetInstance()->SystemLanguage == LanguageTag::English;
    _mergeErrorText = GetText("Text/MergeError");
    _mergeErrorText->SetFontSize(isEnglish ? kEnglishNoticeFontSize : kNoticeFontSize);

    _maxMergeView = *GetObject("Object/MaxMergeView");
    // Built once, then kept for replay and paused so that nothing shows at start-up. ShowNotice
    // restarts it from the beginning: a notice raised 0.6 s into another stays for its own full
    // second.
    _maxMergeAnimation = engine::Sequence(*this);
    _maxMergeAnimation.AppendCallback([this] { _maxMergeView->SetActive(true); })
        .AppendInterval(kNoticeSeconds)
        .AppendCallback([this] { _maxMergeView->SetActive(false); })
        .Keep()
        .Pause();
}

void BottomUiView::InitMenu() {
    _viewElements.InitViewElement(Node());
    _expandMenuView = _viewElements.GetElement("View/ExpandMenu").As<ExpandMenuView>();
    _expandMenuView->OnShowView.Forward(*this, OnShowView);

    _menuBtn = GetButton("Button/Menu");
    _menuBtn->OnClick.Connect(*this, [this] { _isOpenMenu.Set(true); });
    GetButton("Button/Close")->OnClick.Connect(*this, [this] { _isOpenMenu.Set(false); });
    _isOpenMenu.Changes().Connect(*this, &BottomUiView::ShowMenu);
    EachFrame([this] { CloseMenuOnOutsideTouch(); });
}

void BottomUiView::SetMergeText(int curMergeCreateCount, int maxMergeCreateCount) {
    _mergeText->SetText(fmt::format("{}/{}", curMergeCreateCount, maxMergeCreateCount));
}

void BottomUiView::InteractableMergeButton(bool interactable) {
    if (interactable) {
        _mergeBtn->SetColors(ColorData::CommonButtonColorBlock);
    } else {
        ButtonExtensions::ChangeColors(*_mergeBtn, ColorData::CommonDisableButtonColor);
    }
}

void BottomUiView::ShowMaxAirplaneView() {
    ShowNotice(TextManager::GetInstance()->GetLocalizeText(kBoardFullText));
}

void BottomUiView::ShowNotReadyMergeAirplane() {
    const TextManager& texts = *TextManager::GetInstance();
    std::string notice = texts.GetLocalizeText(kNoStockText);
    // The hint about growing stock is left out at the top level, where no further level can be
    // gained. Below it, "%d" in the hint becomes 5.
    if (UserData::IntData().GetValue(UserKeys::kLevel) < UserDataManager::UserMaxLevel())
        notice += "\n" + engine::ReplaceAll(texts.GetLocalizeText(kStockGrowsText), "%d", kLevelsPerStock);
    ShowNotice(std::move(notice));
}

void BottomUiView::ShowNotice(std::string text) {
    _mergeErrorText->SetText(std::move(text));
    _maxMergeAnimation.Restart();
}

// The adverts signal goes first, so that its listeners can prepare the shop before the view is
// requested.
void BottomUiView::ShowShopAdsPanel() {
    OnShowShopAdsView.Raise();
    OnShowView.Raise("View/Shop");
}

void BottomUiView::AddAlarmEvent() {
    _menuBtn->Node().FindInChildren<AlarmIcon>(engine::Search::All)->SetChildAlarmTransform(_expandMenuView->Node());
}

void BottomUiView::ShowMenu(bool isOpen) {
    // Closing brings the menu button back only after 0.3 s. If the menu is opened again 0.1 s
    // after closing, the pending timer must end here, or the button would reappear while the menu
    // is open.
    _menuBtnActiveTimer.End();
    if (isOpen) {
        _expandMenuView->OpenMenu();
        _menuBtn->Node().SetActive(false);
    } else {
        _expandMenuView->CloseMenu();
        _menuBtnActiveTimer = engine::After(*this, kMenuButtonDelay, [this] { _menuBtn->Node().SetActive(true); });
    }
}

void BottomUiView::CloseMenuOnOutsideTouch() {
    // A press on any UI, the menu's own icons included, does not count as outside.
    if (_isAutoClose && _isOpenMenu.Value() && engine::Input::PointerPressed() && !engine::Pointer::IsOverUi())
        _isOpenMenu.Set(false);
}
