#include "battle/movement/DirectionMovement.h"

namespace Tovren::Movement {

const MovementType DirectionMovement::kType{"Tovren.Movement.DirectionMovement", []() -> std::shared_ptr<MovementBase> {
                                                return std::make_shared<DirectionMovement>();
                                            }};

void DirectionMovement::Play() {
    MovementBase::Play();
    _deltaSpeed = Data->Speed;
    Target.Angle->Set(Data->Angle.z);
}

void DirectionMovement::UpdateMovement() {
    const float seconds = engine::Time::Delta();
    if (Data->LifeTime >= 0.0f) {
        NowTime += seconds;
        if (NowTime > Data->LifeTime) return Complete();
    }
    // Acceleration counts frames, so it would build up while the game stands still.
    if (seconds == 0.0f) return;

    if (engine::Node* node = Target.TargetTransform.Get(); node && IsPlay) {
        // A heading that is not a number is never equal to the last, and is worked out each time.
        if (const float angle = Target.Angle->Value(); angle != _headingAngle) {
            _headingAngle = angle;
            _heading = engine::HeadingToDirection(angle);
        }
        const engine::Vec2 velocity = _heading * _deltaSpeed;
        node->SetPosition(node->Position() + velocity * seconds * static_cast<float>(engine::Time::kFramesPerSecond));
    }
    _deltaSpeed += Data->Acceleration;
}

}  // namespace Tovren::Movement
