/*
 * Hands the registry the component types of the screens: base views, consent scenes, popups,
 * upgrade panels, widgets, the two bars, the ring menu and the settings. The one function keeps no
 * state of its own and simply goes through them group by group. Types are passed as template
 * arguments, so their declarations must be included above. Plain helpers that the bars hold by
 * value, such as their sprite loader, have no entry.
 */
#include "screens/ScreensComponents.h"

#include "screens/bars/BottomUiView.h"
#include "screens/bars/TopUiView.h"
#include "screens/consent/AgreeScene.h"
#include "screens/consent/GdprScene.h"
#include "screens/menu/ExpandMenuView.h"
#include "screens/popups/BtnPopup.h"
#include "screens/popups/CommonRewardView.h"
#include "screens/popups/CommonSelectView.h"
#include "screens/popups/CommonView.h"
#include "screens/popups/Popup.h"
#include "screens/popups/RewardBox.h"
#include "screens/popups/ShootingView.h"
#include "screens/settings/SettingView.h"
#include "screens/upgrade/ImageUpgradeView.h"
#include "screens/upgrade/UpgradeButton.h"
#include "screens/upgrade/UpgradeElement.h"
#include "screens/upgrade/UpgradeElementBase.h"
#include "screens/upgrade/UpgradeViewBase.h"
#include "screens/views/BlackView.h"
#include "screens/views/DefaultElement.h"
#include "screens/views/DisableView.h"
#include "screens/views/GameViewBase.h"
#include "screens/views/MenuView.h"
#include "screens/widgets/AlarmIcon.h"
#include "screens/widgets/DisableResetScrollRectComponent.h"
#include "screens/widgets/FixedSizeImage.h"
#include "screens/widgets/LoadingScript.h"
#include "screens/widgets/MultiUi.h"
#include "screens/widgets/RepositionBanner.h"
#include "screens/widgets/StarText.h"
#include "screens/widgets/TMPAnimation.h"
#include "screens/widgets/UiRaycaster.h"
#include "screens/widgets/buttons/BanBtn.h"
#include "screens/widgets/buttons/BtnSlider.h"
#include "screens/widgets/buttons/BtnTextSlider.h"
#include "screens/widgets/buttons/EquipButton.h"
#include "screens/widgets/buttons/ImageAlphahitController.h"
#include "screens/widgets/buttons/LockBtn.h"
#include "screens/widgets/buttons/TimerButton.h"
#include "screens/widgets/gauges/FlashTwoColorGage.h"
#include "screens/widgets/gauges/GageElement.h"
#include "screens/widgets/gauges/HpGageConnectionElement.h"
#include "screens/widgets/gauges/TwoColorGage.h"
#include "screens/widgets/guidance/FingerElement.h"
#include "screens/widgets/guidance/HighlightElement.h"
#include "screens/widgets/paging/ItemSelector.h"
#include "screens/widgets/paging/PageList.h"
#include "screens/widgets/scenery/Background.h"
#include "screens/widgets/scenery/BackgroundView.h"
#include "screens/widgets/scenery/MoveInScreenComponent.h"
#include "screens/widgets/scenery/SpriteOutLine.h"

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Add<UiView, ViewController, EmptyView, DefaultUi, DefaultUiView, MenuView, DefaultElement, DisableView>();
    registry.Add<GameViewBase, BlackView>();
    // AgreeScene has to be qualified because it lives in namespace Qz, unlike the other two.
    // GdprView adds nothing to DefaultUiView, but it is still a type of its own and so has its own
    // entry.
    registry.Add<GdprScene, GdprView, Qz::AgreeScene>();
    registry.MarkPaths("View/", "ViewController");
    registry.Add<AlarmIcon>();
    registry.Add<BtnPopup, CommonRewardView, CommonSelectView, CommonView, Popup, RewardBox, ShootingView>();
    registry.Add<ImageUpgradeView, UpgradeButton, UpgradeElement, UpgradeElementBase, UpgradeViewBase>();
    registry.Add<DisableResetScrollRectComponent, FixedSizeImage, LoadingScript, MultiUi, RepositionBanner, StarText,
                 TMPAnimation, UiRaycaster>();
    // BottomUiView expects a TimerButton on the same node as the plain button of each boost, so
    // there the two components work side by side.
    registry.Add<BanBtn, BtnSlider, BtnTextSlider, EquipButton, ImageAlphahitController, LockBtn, TimerButton>();
    registry.Add<FlashTwoColorGage, GageElement, HpGageConnectionElement, TwoColorGage>();
    // TopUiView finds the finger on its own finger image, while the tutorial overlay holds two
    // highlights and moves them about the canvas.
    registry.Add<FingerElement, HighlightElement>();
    registry.Add<ItemSelector, PageList>();
    registry.Add<Background, BackgroundView, MoveInScreenComponent, SpriteOutLine>();
    registry.Add<TopUiView, BottomUiView>();
    // CircleScroll gathers its CircleScrollElement children by type, so the ring depends on both.
    registry.Add<ExpandMenuView, CircleScroll, CircleScrollElement>();
    registry.Add<SettingView>();
}
