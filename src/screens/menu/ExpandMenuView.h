#pragma once

#include <string>

#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/records/AirplaneType.h"
#include "screens/menu/CircleScroll.h"
#include "screens/menu/IMissionStatus.h"
#include "screens/views/DefaultUiView.h"
#include "screens/widgets/AlarmIcon.h"
#include "screens/widgets/buttons/LockBtn.h"

/// The main menu: two rings of icons that spring out of the bottom bar's menu button. Its node stays
/// active, and is scaled to nothing while closed. An icon's button is "Button/" and its type's name.
class ExpandMenuView : public DefaultUiView {
public:
    enum class MenuType {
        Info,
        Calendar,
        Research,
        Element,
        Character,
        Interior,
        System,
        Mission,
        Illust,
        Shop,
        AirplaneSelect,
        Parts,
        Combine,
        Ranking,
        End,
    };

    enum class ExpandMenuScrollType { In, Out, End };

    engine::Template CircleScrollElementPrefab;
    /// Lights the mission icon's badge, once it is set.
    engine::Handle<IMissionStatus> MissionView;
    /// After every click that was not ignored.
    engine::Signal<MenuType> OnClickSubMenu;
    /// Clicks are ignored while this is off.
    bool IsShowView = true;

    engine::Task<> Init() override;

    void OpenMenu();
    void CloseMenu();
    bool IsOpenMenu() const { return _isOpenMenu; }
    void OnClickMenuButton(MenuType type);

    /// The small ship has no room for elements, so their icon is locked.
    void UpdateAirplaneType(AirplaneType airplane);
    /// Makes an icon's badge follow the badges below `t`. Both throw for a type that has no icon.
    void SetAlramChildTransform(MenuType type, engine::Node& t);
    void AddChildAlarm(MenuType type, engine::Node& t);

    engine::Handle<CircleScroll> GetCircleScroll(ExpandMenuScrollType type) const { return _circleScrolls.At(type); }

private:
    static constexpr float kOpenScale = 0.8f;
    static constexpr float kScaleSeconds = 0.4f;
    static constexpr float kIconScale = 1.4f;
    static constexpr float kIconSeconds = 0.3f;
    static constexpr float kIconDelay = 0.2f;
    static constexpr float kIconStagger = 0.1f;

    void InitRing(ExpandMenuScrollType type, const std::string& path);
    void CreateIcon(CircleScroll& ring, MenuType type);
    void FollowMissions();
    void BounceIcons();
    void ResetIcons();

    engine::OrderedMap<ExpandMenuScrollType, engine::Handle<CircleScroll>> _circleScrolls;
    engine::OrderedMap<MenuType, engine::Handle<AlarmIcon>> _alramIcons;
    AddressableAssetLoader<engine::Sprite> _iconSpriteLoader;
    engine::Handle<LockBtn> _elementLockBtn;
    bool _isOpenMenu = false;

    ENGINE_FIELDS(DefaultUiView, CircleScrollElementPrefab)
};
