#pragma once

#include <memory>

#include "engine/ui/ChoiceList.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "tools/editor/StepKind.h"

namespace Tovren::Movement {

/// One entry of a group: a kind of step, one of the steps of that kind, and the order of its batch.
class MovementGroupElement : public engine::Component {
public:
    engine::Signal<> OnClickElement;

    void Init();
    void SetMovementDropDownOption(std::shared_ptr<const StepRecords> movementDatas);
    /// Offers the steps that exist now. An entry whose step is gone falls back to the first of its kind.
    void UpdateMovementDropDownOption();

    const MovementOrderData& OrderData() const { return _orderData; }
    void SetOrderData(const MovementOrderData& data);

    void SetElementColor(engine::Color color) { Node().Get<engine::Image>()->SetColor(color); }

private:
    void TakeChosenIndex();

    engine::Handle<engine::ChoiceList> _typeDropDown;
    engine::Handle<engine::ChoiceList> _movementIndexDropDown;
    engine::Handle<engine::TextField> _groupIndexInputField;
    std::shared_ptr<const StepRecords> _movementDatas = std::make_shared<StepRecords>();
    MovementOrderData _orderData;
};

}  // namespace Tovren::Movement
