#include "battle/bullets/AutoTargetBullet.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/MathfUtil.h"

using namespace engine;
using MathfUtil::Angle360To180;

namespace {

constexpr float kOnCourseAngle = 10.0f;
constexpr float kMissedAngle = 60.0f;
constexpr float kTurnStep = 20.0f;
constexpr float kArrivalDistance = 10.0f;
constexpr float kCloseDistance = 50.0f;
constexpr float kFarAhead = 100000.0f;

}  // namespace

void AutoTargetBullet::Init() {
    BulletBase::Init();
    OnBulletKill.Connect(*this, [this] { SetTargetTransform(nullptr); });
}

void AutoTargetBullet::ResetBullet() {
    BulletBase::ResetBullet();
    _isRotateChecking = false;
    SetHeading(FireData.StartAngle);
    // In case no target is found: the point of an earlier shot must not steer this one.
    ContinuesMoveDirection();
    OnTargeting.Raise();
}

void AutoTargetBullet::SetTargetTransform(Handle<engine::Node> target) {
    _targetTransform = std::move(target);
    if (_targetTransform) _isRotateChecking = false;
}

float AutoTargetBullet::AngleZ() const {
    return std::abs(_currentAngle) >= 180.0f ? _currentAngle - std::copysign(360.0f, _currentAngle) : _currentAngle;
}

float AutoTargetBullet::AngleOff(Vec2 point) const {
    return std::abs(BearingTo(point) - AngleZ());
}

float AutoTargetBullet::BearingTo(Vec2 point) const {
    return Angle360To180(HeadingTo(Node().Position(), point));
}

void AutoTargetBullet::SetHeading(float degrees) {
    _currentAngle = Angle360To180(degrees);
    _direction = HeadingToDirection(_currentAngle);
}

void AutoTargetBullet::OnTriggerEnter(Collider& other) {
    if (IsCollideDamage) {
        Strike(other);
    } else if (&other.Node() == _targetTransform.Get()) {
        EndLife();
    }
}

void AutoTargetBullet::FilterContacts(ContactFilter& filter) const {
    if (IsCollideDamage) return BulletBase::FilterContacts(filter);
    filter.mask = ContactFilter::kEvery;
}

void AutoTargetBullet::Update() {
    if (!IsLife()) return;
    MoveTargetPosition();
    PositionChecking();
    RotateUpdate();
}

void AutoTargetBullet::MoveTargetPosition() {
    if (IsTargeting) FollowTarget();
    CheckApproach();

    const float seconds = Time::Delta();
    const Vec2 step = _direction * seconds * FireData.Speed * static_cast<float>(Time::kFramesPerSecond);
    const Vec2 position = Node().Position() + step;
    if (IsRotate) {
        Node().SetAngle(_currentAngle);
        if (seconds > 0.0f) FireData.Speed += Acceleration;
    }
    Node().SetPosition(position);
}

void AutoTargetBullet::FollowTarget() {
    if (_targetTransform && _targetTransform->IsActiveInHierarchy()) {
        TargetPosition = _targetTransform->Position();
        return;
    }
    DropTarget();
    if (IsReTargeting) OnRetargeting.Raise();
}

void AutoTargetBullet::CheckApproach() {
    const float angleOff = std::abs(BearingTo(TargetPosition) - _currentAngle);
    if (angleOff <= kOnCourseAngle) _isRotateChecking = true;
    if (_isRotateChecking && angleOff > kMissedAngle) DropTarget();

    const float distance = glm::distance(Node().Position(), TargetPosition);
    if (distance <= kArrivalDistance) {
        if (!IsCollideDamage) EndLife();
        ContinuesMoveDirection();
    }
    if (distance <= kCloseDistance) _isRotateChecking = true;
}

void AutoTargetBullet::DropTarget() {
    ContinuesMoveDirection();
    _targetTransform = nullptr;
}

void AutoTargetBullet::ContinuesMoveDirection() {
    TargetPosition = _direction * kFarAhead;
}

void AutoTargetBullet::RotateUpdate() {
    if (RotateDuration <= 0.0f) {
        if (_targetTransform) AimDirectly();
    } else if (RotateDuration < _rotateDeltaTime) {
        TurnOneStep();
        _rotateDeltaTime = 0.0f;
    } else {
        _rotateDeltaTime += Time::Delta();
    }
}

void AutoTargetBullet::TurnOneStep() {
    const Vec2 aim = _targetTransform ? _targetTransform->Position() : TargetPosition;
    const Vec2 toAim = glm::normalize(aim - Node().Position());
    const float cosine = glm::dot(_direction, toAim);
    // Also false for the NaN of a bullet that sits right on its aim.
    if (!(std::abs(cosine) < 1.0f)) return;

    const float step = std::min(kTurnStep, std::acos(cosine) * kDegreesPerRadian);
    const bool isToTheRight = _direction.x * toAim.y - _direction.y * toAim.x < 0.0f;
    SetHeading(isToTheRight ? std::max(-_limitRotateAngle, _currentAngle - step)
                            : std::min(_limitRotateAngle, _currentAngle + step));
}

void AutoTargetBullet::AimDirectly() {
    TargetPosition = _targetTransform->Position();
    // By the shortest turn, or a shot that heads straight down would swerve to its limit.
    const float turn = DeltaAngle(FireData.StartAngle, BearingTo(TargetPosition));
    const float heading = Angle360To180(FireData.StartAngle) + std::clamp(turn, -_limitRotateAngle, _limitRotateAngle);
    if (std::abs(DeltaAngle(_currentAngle, heading)) < _limitRotateAngle) SetHeading(heading);
}
