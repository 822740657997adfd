#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/movement/MovementManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tools/editor/MovementDataListView.h"
#include "tools/editor/MovementFile.h"
#include "tools/editor/MovementGroupListView.h"
#include "tools/editor/MovementStartDataListView.h"

/// Marks the node that flies the previews.
class MovementToolSampleObject : public engine::Component {};

/// The movement editor. It loads the three movement files into its four pages, flies a group with
/// the battle's own runtime, and saves on request. The records live in the pages' rows.
class MovementToolView : public engine::Component {
public:
    enum class MovementViewType { Move, Rotate, Group, Start };

    void ShowView(MovementViewType type);
    void Save();

    // Both end the running preview. A group with an entry that names no step plays nothing.
    /// Flies the selected group with one sample.
    void PlayGroup();
    /// Flies a group with all the samples, in the formation of `data`.
    void PlayStartDataGroup(int groupIndex, const Tovren::Movement::MovementGroupStartData& data);
    void ResetMovementGroup();

    /// The moves, then the turns.
    Tovren::Movement::StepRecords GetMovementDatas() const;

private:
    static constexpr int kSampleCount = 9;
    static constexpr float kStatusSeconds = 3.0f;

    void Start() override;
    void InitPages();
    void InitStepPage(MovementViewType page, const Tovren::Movement::MovementType& type);
    void InitSamples();
    void Load();
    bool HasEveryStep(const Tovren::Movement::MovementGroupData& group) const;
    void Fly(const Tovren::Movement::MovementGroupData& data, int sample,
             std::optional<Tovren::Movement::MovementGroupStartData> startData);
    void ShowStatus(std::string text);

    std::map<MovementViewType, engine::Handle<engine::Node>> _views;
    std::map<MovementViewType, engine::Handle<engine::Button>> _tabs;
    std::map<MovementViewType, engine::Handle<Tovren::Movement::MovementDataListView>> _dataListView;
    engine::Handle<MovementStartDataListView> _startDataListView;
    engine::Handle<MovementGroupListView> _movementGroupListView;
    engine::Handle<Tovren::Movement::MovementManager> _movementMgr;
    std::vector<engine::Handle<engine::Node>> _sampleObjects;
    std::vector<std::unique_ptr<Tovren::Movement::MovementGroup>> _playGroups;

    MovementFile _stepsFile{Tovren::Movement::kStepsFile};
    MovementFile _groupsFile{Tovren::Movement::kGroupsFile};
    MovementFile _startsFile{Tovren::Movement::kStartsFile};

    /// What the scene's sample was made from.
    engine::Template _sampleTemplate;
    engine::Handle<engine::Label> _statusText;
    engine::Subscription _statusTimer;

    ENGINE_FIELDS(Component, _sampleTemplate, _statusText)
};
