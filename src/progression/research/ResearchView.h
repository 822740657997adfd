#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/records/AirplaneData.h"
#include "foundation/records/AirplaneType.h"
#include "foundation/records/GameLimits.h"
#include "garage/fighters/MergeData.h"
#include "screens/upgrade/UpgradeElement.h"
#include "screens/views/MenuView.h"
#include "screens/widgets/guidance/FingerElement.h"

/// Sells the lasting upgrades: on one tab the three properties of the ship in use, on the other a
/// level for each grade of fighter. Its rows take the payment; storing the new level is up to the
/// listeners. A level that its table does not have is shown as the nearest one that it has.
class ResearchView : public MenuView {
public:
    // Tables by level, for each ship size and for each grade.
    using AirplaneTables = engine::OrderedMap<AirplaneType, engine::OrderedMap<int, AirplaneData>>;
    using MergeTables = engine::OrderedMap<int, engine::OrderedMap<int, MergeAirplaneData>>;

    /// A grade's upgrade has been paid for. Its row waits for `UpdateMergeLevel`.
    engine::Signal<int> OnLevelupMerge;
    /// A property's upgrade has been paid for.
    engine::Signal<int> OnLevelupAirplaneProperty;
    /// The lowest of the current ship's three levels.
    engine::Signal<int> OnChangeMinLevel;

    engine::Task<> Init() override;
    void SetAirplaneDatas(AirplaneTables tables) { _airplaneDatas = std::move(tables); }
    void InitMergeTypeData(const engine::OrderedMap<int, MergeTypeData>& typeDatas, MergeTables upgradeData);

    /// Notes a stored level without showing it.
    void SetAirplaneLevel(AirplaneType type, int property, int level);
    /// Makes that ship the current one, and raises `OnChangeMinLevel`.
    void SubscribeAirplaneType(AirplaneType userAirplaneType);
    void UpdateAirplaneLevel(int propertyIndex, int level);
    void UpdateMergeLevel(int propertyIndex, int level);
    /// Of the current ship; 0 beyond the top level.
    float GetAirplanePropertyValue(int propertyIndex, int level) const;
    /// Of the current ship.
    bool IsTopAirplaneLevel(int propertyIndex) const;
    bool IsTopMergeLevel(int grade, int level) const;

    /// Points a finger at what a quest of that type asks for, the next time that the screen is shown.
    void HighlightResearch(int questType) { _awaitedQuestType = questType; }
    /// Hides the finger. One that is still waiting goes on waiting.
    void ClearHighlight(int /*val*/ = 0) { _finger->Clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Levels = std::array<int, kAirplanePropertyCount>;

    void CreatePropertyRows(const AddressableAssetLoader<engine::Sprite>& icons);
    void CreateGradeRows(const AddressableAssetLoader<engine::Sprite>& icons);
    UpgradeElement& CreateRow(const std::string& templateName, int tab, engine::Sprite icon);
    Levels& LevelsOf(AirplaneType type) { return _airplaneLevels.at(static_cast<std::size_t>(type)); }
    void LevelupProperty(int property);
    engine::Vec2 FingerPosition(int questType) const;

    AddressableAssetObjectLoader<UpgradeElement> _assetLoader;
    AirplaneTables _airplaneDatas;
    MergeTables _mergeUpgradeDatas;
    std::array<Levels, kAirplaneTypeCount> _airplaneLevels{};
    std::vector<engine::Handle<UpgradeElement>> _airplaneUpgradeElements;
    std::vector<engine::Handle<UpgradeElement>> _mergeUpgradeElements;
    AirplaneType _curAirplaneType = AirplaneType::Small;
    engine::Handle<FingerElement> _finger;
    std::optional<int> _awaitedQuestType;
    engine::Subscription _fingerDelay;
};
