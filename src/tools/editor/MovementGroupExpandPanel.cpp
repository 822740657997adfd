#include "tools/editor/MovementGroupExpandPanel.h"

#include "engine/ui/Button.h"

using Tovren::Movement::MovementGroupData;
using Tovren::Movement::MovementOrderData;
using enum MovementGroupExpandPanel::MovementGroupElementType;

void MovementGroupExpandPanel::Init() {
    _objElements.InitViewElement(Node());
    _elementRect = _objElements.GetElement("Object/GroupElements");
    _canvasGroup = Node().Get<engine::CanvasGroup>();
    ConnectButtons();

    TakeField(Name, "Input/Name").OnValueChanged.Connect(*this, [this](const std::string& text) {
        _groupData.Name = text;
    });
    BindNumber(Index, "Input/Index", _groupData.Index);
    BindNumber(LoopStart, "Input/LoopStart", _groupData.LoopStart);
    BindNumber(LoopEnd, "Input/LoopEnd", _groupData.LoopEnd);
    BindNumber(LoopCount, "Input/LoopCount", _groupData.LoopCount);
}

void MovementGroupExpandPanel::SetGroupData(const MovementGroupData& data) {
    _groupData = data;
    _groupElementInputFields.at(Name)->SetText(data.Name);
    _groupElementInputFields.at(Index)->SetText(std::to_string(data.Index));
    _groupElementInputFields.at(LoopStart)->SetText(std::to_string(data.LoopStart));
    _groupElementInputFields.at(LoopEnd)->SetText(std::to_string(data.LoopEnd));
    _groupElementInputFields.at(LoopCount)->SetText(std::to_string(data.LoopCount));
    for (const MovementOrderData& entry : data.MovementIndexs) {
        InstantiateGroupElement(entry);
        ResizeElementRectY(kRowHeight);
    }
}

const MovementGroupData& MovementGroupExpandPanel::GetGroupData() {
    _groupData.MovementIndexs.clear();
    for (const auto& row : _groupElements) _groupData.MovementIndexs.push_back(row->OrderData());
    return _groupData;
}

void MovementGroupExpandPanel::InstantiateGroupElement(std::optional<MovementOrderData> orderData) {
    Row& row = *_groupElement.Instantiate<Row>(&*_objElements.GetElement("Object/GroupElementContent"));
    row.Init();
    row.SetMovementDropDownOption(_movementDatas);
    if (orderData) row.SetOrderData(*orderData);
    _groupElements.Add(*this, row, row.OnClickElement);
}

void MovementGroupExpandPanel::ResizeElementRectY(float sizeY) {
    for (engine::Node* node : {&*_elementRect, &Node()}) node->SetSize(node->Size() + engine::Vec2(0.0f, sizeY));
    OnRefreshLayout.Raise();
}

void MovementGroupExpandPanel::UpdateGroupElements() {
    for (const auto& row : _groupElements) row->UpdateMovementDropDownOption();
}

void MovementGroupExpandPanel::ConnectButtons() {
    ViewElement<engine::Button> btnElements;
    btnElements.InitViewElement(Node());
    btnElements.GetElement("Button/Add")->OnClick.Connect(*this, [this] {
        InstantiateGroupElement(std::nullopt);
        ResizeElementRectY(kRowHeight);
    });
    btnElements.GetElement("Button/Delete")->OnClick.Connect(*this, [this] {
        if (_groupElements.DestroySelected()) ResizeElementRectY(-kRowHeight);
    });
    btnElements.GetElement("Button/Expand")->OnClick.Connect(*this, &MovementGroupExpandPanel::ToggleRows);

    engine::Button& panelButton = *btnElements.GetElement("Button/Panel");
    panelButton.OnClick.Forward(*this, OnClickPanel);
    _panelImage = panelButton.Node().Get<engine::Image>();
}

engine::TextField& MovementGroupExpandPanel::TakeField(MovementGroupElementType type, const std::string& path) {
    return *(_groupElementInputFields[type] = _objElements.GetElement(path)->Get<engine::TextField>());
}

void MovementGroupExpandPanel::BindNumber(MovementGroupElementType type, const std::string& path, int& member) {
    TakeField(type, path).OnValueChanged.Connect(*this, [&member](const std::string& text) {
        member = engine::ParseInt(text).value_or(member);
    });
}

void MovementGroupExpandPanel::ToggleRows() {
    _elementRect->SetActive(!_elementRect->IsActive());
    const int shownRows = _elementRect->IsActive() ? _groupElements.Count() : 0;
    Node().SetSize({Node().Size().x, kFoldedHeight + kRowHeight * static_cast<float>(shownRows)});
    OnRefreshLayout.Raise();
}
