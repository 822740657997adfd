#include "battle/movement/RotationMovement.h"

namespace Tovren::Movement {

const MovementType RotationMovement::kType{"Tovren.Movement.RotationMovement", []() -> std::shared_ptr<MovementBase> {
                                               return std::make_shared<RotationMovement>();
                                           }};

void RotationMovement::Play() {
    MovementBase::Play();
    // A loop can come round before the last turn is over, and that one must not end this one.
    _currentTween.Kill();

    auto heading = [this] { return Target.Angle->Value(); };
    auto setHeading = [this](float degrees) { Target.Angle->Set(degrees); };
    _currentTween = engine::tween::Value(*this, heading, setHeading, heading() + Data->Angle.z, Data->LifeTime)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete(*this, [this] { Complete(); });
}

void RotationMovement::Complete() {
    MovementBase::Complete();
    _currentTween.Complete();
}

}  // namespace Tovren::Movement
