/*
 * Builds both rings of the menu from one table of entries, then opens and closes the menu by
 * scaling its node and icons. Init loads the sprites, fills the rings and the badge map, and
 * leaves the icons at scale 0 until OpenMenu. A click ends in OnClickMenuButton, which asks by
 * signal for a screen or popup, or shows the leaderboard, and then reports the type. The lock and
 * badge methods look up what CreateIcon stored, so they need Init to have finished.
 */
#include "screens/menu/ExpandMenuView.h"

#include <algorithm>
#include <optional>

#include "foundation/framework/ElementControllers.h"
#include "foundation/text/TextManager.h"
#include "services/cloud/GpgsManager.h"

namespace {

using MenuType = ExpandMenuView::MenuType;
using Ring = ExpandMenuView::ExpandMenuScrollType;

/// The icons' captions, in the order of `MenuType`.
constexpr int kFirstCaptionText = 9300;

struct MenuEntry {
    MenuType type;
    // Empty for a type that gets no icon on a ring but can still be passed to OnClickMenuButton.
    std::optional<Ring> ring;
    const char* icon;
    /// The screen that it opens, if any.
    const char* view = nullptr;
};

/// In the order in which the icons stand on their rings.
constexpr MenuEntry kEntries[] = {
    {MenuType::Shop, Ring::In, "shop_icon", "View/Shop"},
    {MenuType::Ranking, Ring::In, "ranking_icon"},
    {MenuType::System, Ring::In, "system_icon", "View/Setting"},
    {MenuType::Element, Ring::Out, "oneso_icon", "View/Element"},
    {MenuType::Character, Ring::Out, "character_icon", "View/Animal"},
    {MenuType::Interior, Ring::Out, "interior_icon", "View/Interior"},
    {MenuType::Mission, Ring::Out, "achievements_icon", "View/Mission"},
    {MenuType::Illust, Ring::Out, "book_icon", "View/Illustration"},
    {MenuType::AirplaneSelect, Ring::Out, "selection_icon", "View/AirplaneSelect"},
    {MenuType::Combine, Ring::Out, "compound_icon", "View/Combine"},
    {MenuType::Parts, Ring::Out, "produced_icon", "View/AirplaneParts"},
    {MenuType::Info, std::nullopt, "information_icon"},
    {MenuType::Calendar, std::nullopt, "calendar_icon"},
    {MenuType::Research, std::nullopt, "Research_icon", "View/Research"},
};

// MenuType::End has no row in the table, so it throws here.
const MenuEntry& EntryOf(MenuType type) {
    const auto* const entry = std::ranges::find(kEntries, type, &MenuEntry::type);
    if (entry == std::end(kEntries)) throw engine::Error("Not an entry of the menu");
    return *entry;
}

}  // namespace

engine::Task<> ExpandMenuView::Init() {
    co_await DefaultUiView::Init();
    co_await _iconSpriteLoader.LoadAssets("MenuIcon");

    // The sprites must have arrived by now, because CreateIcon assigns them at once.
    InitRing(Ring::In, "Object/InCircle");
    InitRing(Ring::Out, "Object/OutCircle");
    ResetIcons();
    _btnElements.InitViewElement(Node());
    // Comes after the outer ring, which creates the mission icon and its badge.
    FollowMissions();
}

void ExpandMenuView::InitRing(ExpandMenuScrollType type, const std::string& path) {
    CircleScroll& ring = *GetObject(path)->Get<CircleScroll>();
    ring.Init();
    _circleScrolls[type] = ring;
    // An entry without a ring equals neither value, so Info, Calendar and Research are skipped for
    // both rings.
    for (const MenuEntry& entry : kEntries)
        if (entry.ring == type) CreateIcon(ring, entry.type);
    ring.RepositionElement();
}

void ExpandMenuView::CreateIcon(CircleScroll& ring, MenuType type) {
    engine::Node& icon = CircleScrollElementPrefab.Instantiate(&ring.Node());
    CircleScrollElement& element = *icon.Get<CircleScrollElement>();
    element.Init();
    element.SetElementSprite(_iconSpriteLoader.GetAsset(EntryOf(type).icon));
    element.ElementButton->OnClick.Connect(*this, [this, type] { OnClickMenuButton(type); });
    ring.CircleElements.emplace_back(element);

    icon.Get<Tovren::Ui::Controller::ButtonController>()->SetPath(fmt::format("Button/{}", engine::EnumName(type)));
    // The caption follows from the enum's value: Shop is 9, so it reads text 9309. Inserting or
    // moving a MenuType shifts the captions after it.
    icon.FindInChildren<engine::Label>()->SetText(
        TextManager::GetInstance()->GetLocalizeText(kFirstCaptionText + static_cast<int>(type)));
    _alramIcons[type] = icon.FindInChildren<AlarmIcon>(engine::Search::All);
    // Only this icon can be locked; OnClickMenuButton and UpdateAirplaneType rely on the handle
    // kept here.
    if (type == MenuType::Element) {
        _elementLockBtn = icon.Get<LockBtn>();
        _elementLockBtn->Init();
    }
}

void ExpandMenuView::FollowMissions() {
    // The status is polled, since the interface has no signal. MissionView is tested in each frame
    // because it may be set long after Init.
    EachFrame([this, badge = _alramIcons.At(MenuType::Mission)] {
        if (MissionView) badge->SetAlarm(MissionView->HasCompleteMission());
    });
}

void ExpandMenuView::OpenMenu() {
    _isOpenMenu = true;
    ResetIcons();
    // Finishes a close that is still under way before the icons start to grow, since its callback
    // sets them back to 0.
    engine::tween::Complete(Node());
    engine::tween::Scale(Node(), kOpenScale, kScaleSeconds);
    BounceIcons();
}

void ExpandMenuView::CloseMenu() {
    _isOpenMenu = false;
    engine::tween::Complete(Node());
    // The icons are reset only when the menu has shrunk, so they stay visible on the way down.
    engine::tween::Scale(Node(), 0.0f, kScaleSeconds).OnComplete(*this, [this] { ResetIcons(); });
}

void ExpandMenuView::BounceIcons() {
    for (const auto& [type, ring] : _circleScrolls) {
        for (std::size_t i = 0; i < ring->CircleElements.size(); ++i) {
            // Each ring counts from 0, so both spring out together. The third icon (i = 2) starts
            // after 0.2 + 0.1 * 2 = 0.4 seconds and is full size at 0.7.
            engine::tween::Scale(ring->CircleElements[i]->Node(), kIconScale, kIconSeconds)
                .SetEase(engine::Ease::OutBounce)
                .SetDelay(kIconDelay + kIconStagger * static_cast<float>(i));
        }
    }
}

void ExpandMenuView::ResetIcons() {
    for (const auto& [type, ring] : _circleScrolls) {
        for (const auto& element : ring->CircleElements) {
            // A bounce still running would go on to scale the icon up again, so it is completed
            // before the scale is set to 0.
            engine::tween::Complete(element->Node());
            element->Node().SetLocalScale(0.0f);
        }
    }
}

void ExpandMenuView::OnClickMenuButton(MenuType type) {
    if (!IsShowView) return;
    // The special cases come before the table's view, or a locked Element would open its screen.
    // Info has neither a case nor a view, so its click only reaches OnClickSubMenu.
    if (type == MenuType::Calendar) {
        OnShowCommonView.Raise(CommonViewType::UpdateContent);
    } else if (type == MenuType::Element && _elementLockBtn->IsLock()) {
        OnShowCommonView.Raise(CommonViewType::CantEquipElement);
    } else if (type == MenuType::Ranking) {
        GpgsManager::GetInstance()->ShowLeaderBoard();
    } else if (const char* view = EntryOf(type).view) {
        OnShowView.Raise(view);
    }
    OnClickSubMenu.Raise(type);
}

void ExpandMenuView::UpdateAirplaneType(AirplaneType airplane) {
    _elementLockBtn->SetIsLock(airplane == AirplaneType::Small);
}

void ExpandMenuView::SetAlramChildTransform(MenuType type, engine::Node& t) {
    _alramIcons.At(type)->SetChildAlarmTransform(t);
}

void ExpandMenuView::AddChildAlarm(MenuType type, engine::Node& t) {
    _alramIcons.At(type)->AddChildAlarm(t);
}
