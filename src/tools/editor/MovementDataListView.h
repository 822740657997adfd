#pragma once

#include "tools/editor/MovementDataElement.h"
#include "tools/editor/SelectableRows.h"
#include "tools/editor/StepKind.h"

namespace Tovren::Movement {

/// The editor's page of moves, or of turns.
class MovementDataListView : public engine::Component {
public:
    engine::Signal<MovementDataElement&> OnCreateElement;
    /// While the row still exists.
    engine::Signal<MovementDataElement&> OnDestroyElement;
    /// A row has been edited.
    engine::Signal<> OnUpdateData;

    void Init();

    /// The class of the steps that this page lists.
    const Movement::MovementType& MovementType() const { return *_movementType; }
    void SetMovementType(const Movement::MovementType& type) { _movementType = &type; }

    void AddMovementData(const MovementData& data) { InstantiateMovementDataElement(data); }
    /// In row order.
    StepRecords GetMovementDatas() const;

private:
    static constexpr float kVisibleHeight = 1000.0f;

    void InstantiateMovementDataElement(const MovementData& data);
    void AddNew();
    void DeleteSelected();
    void CheckDisableElement();

    engine::Template _moveDataElement;
    engine::Handle<engine::ScrollView> _moveDataScrollRect;
    const Movement::MovementType* _movementType = &DirectionMovement::kType;
    SelectableRows<MovementDataElement> _elements{&MovementDataElement::SetBackgroundColor,
                                                  engine::Color::Rgb(0x909090)};

    ENGINE_FIELDS(Component, _moveDataElement, _moveDataScrollRect)
};

}  // namespace Tovren::Movement
