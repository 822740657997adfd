/*
 * Ties one start record to five text fields. SetData writes the record into the fields, and an
 * edit comes back through UpdateData, which reads the fields into the record and raises
 * OnUpdateData if they are all valid.
 */
#include "tools/editor/MovementStartDataElement.h"

namespace {
constexpr const char* kIndex = "Input/Index";
constexpr const char* kStartX = "Input/StartX";
constexpr const char* kStartY = "Input/StartY";
constexpr const char* kIncreaseX = "Input/IncreaseX";
constexpr const char* kIncreaseY = "Input/IncreaseY";
}  // namespace

void MovementStartDataElement::Init() {
    DataElement::Init();
    InitInputFields({kIndex, kStartX, kStartY, kIncreaseX, kIncreaseY});
}

void MovementStartDataElement::SetData(const Tovren::Movement::MovementGroupStartData& data) {
    _data = data;
    // The listeners are off while the fields are filled, so that a half-filled row is not read
    // back as an edit.
    RemoveAllListenerInputFieldUpdate();
    Show(kIndex, _data.Index);
    Show(kStartX, _data.StartX);
    Show(kStartY, _data.StartY);
    Show(kIncreaseX, _data.IncreaseXValue);
    Show(kIncreaseY, _data.IncreaseYValue);
    AddListenerInputFieldUpdate();
}

void MovementStartDataElement::UpdateData(const std::string& path, const std::string& value) {
    Show(path, value);
    // The reads run from left to right and stop at the first that fails.
    const bool isValid = Read(kIndex, _data.Index) && Read(kStartX, _data.StartX) && Read(kStartY, _data.StartY) &&
                         Read(kIncreaseX, _data.IncreaseXValue) && Read(kIncreaseY, _data.IncreaseYValue);
    if (!isValid) return engine::LogError("값이 정상적이지 않습니다.");
    OnUpdateData.Raise();
}
