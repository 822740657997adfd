/*
 * Runs the page of start records: it makes, removes and lists the rows, and offers the groups'
 * indexes in a drop-down. Play joins the chosen group with the selected row and raises both as one
 * signal. Init finds the drop-down, so it must run before UpdateGroupElements.
 */
#include "tools/editor/MovementStartDataListView.h"

#include "engine/ui/Button.h"
#include "foundation/framework/ViewElement.h"

void MovementStartDataListView::Init() {
    ViewElement<engine::Button> btnElements;
    btnElements.InitViewElement(Node());
    btnElements.GetElement("Button/Add")->OnClick.Connect(*this, [this] {
        InstantiateElement();
        _elements.RevealLast(*_startDataElementScrollRect);
    });
    btnElements.GetElement("Button/Delete")->OnClick.Connect(*this, [this] { _elements.DestroySelected(); });
    btnElements.GetElement("Button/Play")->OnClick.Connect(*this, &MovementStartDataListView::Play);

    ViewElement<engine::Node> objElements;
    objElements.InitViewElement(Node());
    _dropdown = objElements.GetElement("Object/GroupDropDown")->Get<engine::ChoiceList>();
    _dropdown->ClearOptions();
}

void MovementStartDataListView::UpdateGroupElements(const std::vector<Tovren::Movement::MovementGroupData>& groups) {
    // The choices are built anew, so a group that was deleted or renumbered leaves no old entry
    // behind.
    _dropdown->ClearOptions();
    // The text is the bare index because Play parses it back: group 3 is offered as "3" and read
    // as 3.
    for (const auto& group : groups) _dropdown->AddOption(std::to_string(group.Index));
}

void MovementStartDataListView::InstnatiateStartDataElements(const std::vector<StartData>& datas) {
    for (const StartData& data : datas) InstantiateElement().SetData(data);
}

std::vector<MovementStartDataListView::StartData> MovementStartDataListView::GetGroupStartDatas() const {
    std::vector<StartData> datas;
    for (const auto& row : _elements) datas.push_back(row->Data());
    return datas;
}

MovementStartDataElement& MovementStartDataListView::InstantiateElement() {
    auto& row = *_startDataElement.Instantiate<MovementStartDataElement>(&_startDataElementScrollRect->Content());
    row.Init();
    _elements.Add(*this, row, row.OnClickElement);
    return row;
}

void MovementStartDataListView::Play() {
    const std::optional<int> groupIndex = engine::ParseInt(_dropdown->ChosenText());
    // Without a choice that parses, or without a selected row, the press does nothing. The
    // optional is tested, not its number, so group 0 can be played.
    if (groupIndex && _elements.Selected()) OnClickPlayBtn.Raise(*groupIndex, _elements.Selected()->Data());
}
