/*
 * Runs the group page: it makes a panel for each group, hands them one shared list of steps, and
 * answers questions about groups from the panels' own data. Changes on the step pages arrive
 * through AddElement, RemoveElement and UpdateElements, and end in a refresh of the panels.
 * Scrolling and layout changes both lead to CheckDisableElement. Init must run before a panel is
 * made, as it finds the node that panels are put under.
 */
#include "tools/editor/MovementGroupListView.h"

#include "engine/ui/Button.h"

using Tovren::Movement::MovementDataElement;
using Tovren::Movement::MovementGroupData;

void MovementGroupListView::Init() {
    ViewElement<engine::Node> objElements;
    objElements.InitViewElement(Node());
    _groupExpandPanelParent = objElements.GetElement("Object/GroupExpandPanelParent");

    ViewElement<engine::Button> btnElements;
    btnElements.InitViewElement(Node());
    btnElements.GetElement("Button/AddGroup")->OnClick.Connect(*this, [this] {
        InstantiateExpandPanel();
        _expandGroupPanels.RevealLast(*_elementRect);
    });
    btnElements.GetElement("Button/DeleteGroup")->OnClick.Connect(*this, [this] {
        // With no panel selected nothing is destroyed, and the layout check is left out too.
        if (_expandGroupPanels.DestroySelected()) RefreshLayout();
    });
    btnElements.GetElement("Button/Play")->OnClick.Forward(*this, OnPlay);
    _elementRect->OnScrolled.Connect(*this, &MovementGroupListView::CheckDisableElement);
}

void MovementGroupListView::AddElement(MovementDataElement& element) {
    _elements->push_back(element.Data());
    UpdateElements();
}

void MovementGroupListView::RemoveElement(MovementDataElement& element) {
    // Shared pointers compare by address, so another step with equal values stays in the list.
    std::erase(*_elements, element.Data());
    UpdateElements();
}

void MovementGroupListView::UpdateElements() {
    for (const auto& panel : _expandGroupPanels) panel->UpdateGroupElements();
}

void MovementGroupListView::InstantiateExpandPanels(const std::vector<GroupData>& datas) {
    for (const GroupData& data : datas) InstantiateExpandPanel().SetGroupData(data);
}

std::optional<MovementGroupData> MovementGroupListView::GetSelectGroupData() const {
    if (const auto panel = _expandGroupPanels.Selected()) return panel->GetGroupData();
    return std::nullopt;
}

std::optional<MovementGroupData> MovementGroupListView::GetGroupData(int groupIndex) const {
    // The match is returned as a copy, so later edits in the panel do not reach the caller.
    for (const auto& panel : _expandGroupPanels)
        if (const GroupData& data = panel->GetGroupData(); data.Index == groupIndex) return data;
    engine::LogError("그룹이 존재하지 않습니다.");
    return std::nullopt;
}

std::vector<MovementGroupData> MovementGroupListView::GetGroupDatas() const {
    std::vector<GroupData> datas;
    for (const auto& panel : _expandGroupPanels) datas.push_back(panel->GetGroupData());
    return datas;
}

void MovementGroupListView::RefreshLayout() {
    _pendingCheck = engine::NextFrame(*this, [this] { CheckDisableElement(); });
}

MovementGroupExpandPanel& MovementGroupListView::InstantiateExpandPanel() {
    auto& panel = *_expandPanel.Instantiate<MovementGroupExpandPanel>(&*_groupExpandPanelParent);
    panel.Init();
    // Given before the panel is returned, so the step list is in place when the caller goes on to
    // SetGroupData.
    panel.SetMovementData(_elements);
    panel.OnRefreshLayout.Connect(*this, &MovementGroupListView::RefreshLayout);
    _expandGroupPanels.Add(*this, panel, panel.OnClickPanel);
    return panel;
}

void MovementGroupListView::CheckDisableElement() {
    // With the content at y = 2000, panels strictly between -3500 and -500 stay opaque. The others
    // only turn clear and are not deactivated.
    _expandGroupPanels.ShowOnlyBetween(-kVisibleDistance, kVisibleDistance, _elementRect->Content().AnchoredPosition());
}
