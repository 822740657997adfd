#pragma once

#include <array>

#include "progression/missions/MissionHandler.h"
#include "screens/menu/IMissionStatus.h"
#include "screens/views/MenuView.h"
#include "screens/widgets/gauges/GageElement.h"

/// The mission screen: a row for each type's current mission, the fullest first.
class MissionView : public MenuView, public IMissionStatus {
public:
    /// The handler's, and needed before a mission is shown.
    const MissionHandler::Progress* MissionValues = nullptr;
    /// A mission of that type has been paid.
    engine::Signal<int> OnNextMission;

    engine::Task<> Init() override;
    /// Since get-all was last pressed.
    bool HasCompleteMission() const override { return _hasCompleteMission; }

    /// Creates the rows, which are blank until `UpdateCurMissionNumber`.
    void SetMissions(const engine::OrderedMap<int, QuestData>& missionDatas);
    void UpdateCurMissionNumber(int type, int missionNum);
    void UpdateMissionValue(int type, int value);
    void CompleteMission(int type);
    /// Also claims the missions that are complete as soon as they become current.
    void GetAllMissionReward();
    void SortingMission();

private:
    struct Row {
        int type;
        engine::Handle<GageElement> element;
    };

    engine::Task<> LoadRowAssets();
    void CreateRow(int type);
    bool IsFinished(int type) const;

    engine::OrderedMap<int, QuestData> _missionDatas;
    engine::OrderedMap<int, engine::Handle<GageElement>> _gageElements;
    /// From the top down.
    std::vector<Row> _gageElementList;
    engine::Template _gageElementPrefab;
    /// By reward type: missions pay only the three currencies.
    std::array<engine::Sprite, 3> _rewardSprite;
    engine::Handle<engine::ScrollView> _missionScrollRect;
    engine::Handle<engine::Button> _getAllRewardBtn;
    bool _hasCompleteMission = false;
};
