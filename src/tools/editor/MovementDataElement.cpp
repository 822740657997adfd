#include "tools/editor/MovementDataElement.h"

#include "tools/editor/StepKind.h"

namespace Tovren::Movement {

namespace {
constexpr const char* kType = "Input/Type";
constexpr const char* kIndex = "Input/Index";
constexpr const char* kAngle = "Input/Angle";
constexpr const char* kSpeed = "Input/Speed";
constexpr const char* kStartX = "Input/StartX";
constexpr const char* kStartY = "Input/StartY";
constexpr const char* kTime = "Input/Time";
}  // namespace

void MovementDataElement::Init() {
    DataElement::Init();
    InitInputFields({kType, kIndex, kAngle, kSpeed, kStartX, kStartY, kTime});
}

void MovementDataElement::SetData(std::shared_ptr<MovementData> data) {
    _data = std::move(data);
    RemoveAllListenerInputFieldUpdate();
    for (const StepKind& kind : kStepKinds)
        if (kind.Matches(*_data)) Show(kType, kind.caption);
    Show(kIndex, _data->MovementIndex);
    Show(kAngle, _data->Angle.z);
    Show(kSpeed, _data->Speed);
    Show(kStartX, _data->StartPosition.x);
    Show(kStartY, _data->StartPosition.y);
    Show(kTime, _data->LifeTime);
    AddListenerInputFieldUpdate();
}

void MovementDataElement::UpdateData(const std::string& path, const std::string& value) {
    Show(path, value);
    const bool isValid = ReadAngle() && Read(kIndex, _data->MovementIndex) && Read(kSpeed, _data->Speed) &&
                         Read(kTime, _data->LifeTime) && Read(kStartX, _data->StartPosition.x) &&
                         Read(kStartY, _data->StartPosition.y);
    if (!isValid) return engine::LogError("값이 정상적이지 않습니다");
    OnUpdateData.Raise();
}

bool MovementDataElement::ReadAngle() {
    MovementAngle angle;
    if (!Read(kAngle, angle.z)) return false;
    _data->Angle = angle;
    return true;
}

}  // namespace Tovren::Movement
