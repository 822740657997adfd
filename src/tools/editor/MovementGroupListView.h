#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tools/editor/MovementDataElement.h"
#include "tools/editor/MovementGroupExpandPanel.h"

/// The editor's page of groups. It keeps the list of all steps that the groups' rows choose from.
class MovementGroupListView : public engine::Component {
public:
    using GroupData = Tovren::Movement::MovementGroupData;

    engine::Signal<> OnPlay;

    void Init();

    // For the step pages' events.
    void AddElement(Tovren::Movement::MovementDataElement& element);
    void RemoveElement(Tovren::Movement::MovementDataElement& element);
    void UpdateElements();

    void InstantiateExpandPanels(const std::vector<GroupData>& datas);
    std::optional<GroupData> GetSelectGroupData() const;
    /// The first with that index. When there is none, that is logged as an error.
    std::optional<GroupData> GetGroupData(int groupIndex) const;
    std::vector<GroupData> GetGroupDatas() const;

    /// The panels stack themselves at the end of the frame, which can bring clear ones into view.
    void RefreshLayout();

private:
    static constexpr float kVisibleDistance = 1500.0f;

    MovementGroupExpandPanel& InstantiateExpandPanel();
    void CheckDisableElement();

    engine::Template _expandPanel;
    engine::Handle<engine::ScrollView> _elementRect;
    std::shared_ptr<Tovren::Movement::StepRecords> _elements = std::make_shared<Tovren::Movement::StepRecords>();
    SelectableRows<MovementGroupExpandPanel> _expandGroupPanels{&MovementGroupExpandPanel::SetPanelColor,
                                                                engine::Color::Rgb(0xd4d4d4)};
    engine::Handle<engine::Node> _groupExpandPanelParent;
    engine::Subscription _pendingCheck;

    ENGINE_FIELDS(Component, _expandPanel, _elementRect)
};
