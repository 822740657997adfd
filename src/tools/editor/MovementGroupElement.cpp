#include "tools/editor/MovementGroupElement.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "foundation/framework/ViewElement.h"

namespace Tovren::Movement {

void MovementGroupElement::Init() {
    ViewElement<engine::Node> objElements;
    objElements.InitViewElement(Node());
    _typeDropDown = objElements.GetElement("DropDown/Type")->Get<engine::ChoiceList>();
    _movementIndexDropDown = objElements.GetElement("DropDown/Index")->Get<engine::ChoiceList>();
    _groupIndexInputField = objElements.GetElement("Input/Group")->Get<engine::TextField>();
    for (const StepKind& kind : kStepKinds) _typeDropDown->AddOption(kind.caption);

    _typeDropDown->OnValueChanged.Connect(*this, &MovementGroupElement::UpdateMovementDropDownOption);
    _movementIndexDropDown->OnValueChanged.Connect(*this, &MovementGroupElement::TakeChosenIndex);
    _groupIndexInputField->OnValueChanged.Connect(*this, [this](const std::string& text) {
        _orderData.Order = engine::ParseInt(text).value_or(_orderData.Order);
    });
    Node().Get<engine::Button>()->OnClick.Forward(*this, OnClickElement);
}

void MovementGroupElement::SetMovementDropDownOption(std::shared_ptr<const StepRecords> movementDatas) {
    _movementDatas = std::move(movementDatas);
    UpdateMovementDropDownOption();
}

void MovementGroupElement::UpdateMovementDropDownOption() {
    const StepKind& kind = kStepKinds.at(_typeDropDown->Value());
    std::vector<std::string> options;
    for (const auto& data : *_movementDatas)
        if (kind.Matches(*data)) options.push_back(std::to_string(data->MovementIndex));

    _movementIndexDropDown->SetOptions(options);
    const auto current = std::ranges::find(options, std::to_string(_orderData.MovementIndex));
    if (current != options.end()) _movementIndexDropDown->SetValue(static_cast<int>(current - options.begin()));
    TakeChosenIndex();
}

void MovementGroupElement::SetOrderData(const MovementOrderData& data) {
    _groupIndexInputField->SetText(std::to_string(data.Order));

    bool hasStep = false;
    for (const auto& step : *_movementDatas) {
        if (step->MovementIndex != data.MovementIndex) continue;
        hasStep = true;
        for (int i = 0; i < std::ssize(kStepKinds); ++i)
            if (kStepKinds[i].Matches(*step)) _typeDropDown->SetValue(i);
    }
    // With no step to fall back on, as when their file could not be read, the entry must not be lost.
    if (hasStep || _movementIndexDropDown->Options().empty()) _orderData.MovementIndex = data.MovementIndex;
    UpdateMovementDropDownOption();
}

void MovementGroupElement::TakeChosenIndex() {
    if (const auto index = engine::ParseInt(_movementIndexDropDown->ChosenText())) _orderData.MovementIndex = *index;
}

}  // namespace Tovren::Movement
