#include "tools/editor/MovementDataListView.h"

#include "engine/ui/Button.h"
#include "foundation/framework/ViewElement.h"

namespace Tovren::Movement {

void MovementDataListView::Init() {
    ViewElement<engine::Button> btnElements;
    btnElements.InitViewElement(Node());
    btnElements.GetElement("Button/Add")->OnClick.Connect(*this, &MovementDataListView::AddNew);
    btnElements.GetElement("Button/Delete")->OnClick.Connect(*this, &MovementDataListView::DeleteSelected);
    _moveDataScrollRect->OnScrolled.Connect(*this, &MovementDataListView::CheckDisableElement);
}

StepRecords MovementDataListView::GetMovementDatas() const {
    StepRecords records;
    for (const auto& row : _elements) records.push_back(row->Data());
    return records;
}

void MovementDataListView::InstantiateMovementDataElement(const MovementData& data) {
    MovementDataElement& row = *_moveDataElement.Instantiate<MovementDataElement>(&_moveDataScrollRect->Content());
    row.Init();
    row.SetData(std::make_shared<MovementData>(data));
    row.OnUpdateData.Forward(*this, OnUpdateData);
    _elements.Add(*this, row, row.OnClickElement);
    OnCreateElement.Raise(row);
}

void MovementDataListView::AddNew() {
    MovementData data;
    data.Type = _movementType->FullName;
    InstantiateMovementDataElement(data);
    _elements.RevealLast(*_moveDataScrollRect);
}

void MovementDataListView::DeleteSelected() {
    const engine::Handle<MovementDataElement> row = _elements.DestroySelected();
    if (!row) return;
    OnDestroyElement.Raise(*row);
    // Clear rows move up into view without any scrolling.
    engine::NextFrame(*this, [this] { CheckDisableElement(); });
}

void MovementDataListView::CheckDisableElement() {
    _elements.ShowOnlyBetween(-kVisibleHeight, 0.0f, _moveDataScrollRect->Content().AnchoredPosition());
}

}  // namespace Tovren::Movement
