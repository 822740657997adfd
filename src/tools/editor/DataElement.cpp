#include "tools/editor/DataElement.h"

#include "engine/ui/Button.h"
#include "foundation/framework/ViewElement.h"

void DataElement::Init() {
    _backgroundImg = Node().Get<engine::Image>();
    _canvasGroup = Node().Get<engine::CanvasGroup>();
    Node().Get<engine::Button>()->OnClick.Forward(*this, OnClickElement);
}

void DataElement::AddListenerInputFieldUpdate() {
    for (const auto& [path, field] : _inputFields)
        field->OnValueChanged.Connect(_fieldListeners,
                                      [this, path = path](const std::string& text) { UpdateData(path, text); });
}

void DataElement::InitInputFields(const std::vector<std::string>& paths) {
    ViewElement<engine::Node> objElements;
    objElements.InitViewElement(Node());
    for (const std::string& path : paths) {
        _inputFields[path] = objElements.GetElement(path)->Get<engine::TextField>();
        Show(path, 0);
    }
    AddListenerInputFieldUpdate();
}

bool DataElement::Read(const std::string& path, int& member) const {
    const std::optional<int> number = engine::ParseInt(_inputFields.At(path)->Text());
    member = number.value_or(member);
    return number.has_value();
}

bool DataElement::Read(const std::string& path, float& member) const {
    const std::optional<float> number = engine::ParseFloat(_inputFields.At(path)->Text());
    member = number.value_or(member);
    return number.has_value();
}
