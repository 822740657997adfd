/*
 * Takes an animal from selection through a walk to a resting pose. `SelectAnimal` enlarges it and
 * then listens for a pointer release, `WalkToPointer` chooses the target, and `Update` moves
 * towards it every frame until `Arrive` shrinks the animal, sets its pose and stops listening.
 * Whether it is already large is remembered apart from whether it is selected, so a new selection
 * can skip the growth. `Init` must run first, for the rig and the speed.
 */
#include "garage/crew/AnimalController.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "foundation/data/GameDataManager.h"
#include "foundation/records/VariableData.h"
#include "foundation/util/Extensions.h"
#include "foundation/util/SimpleRaycast2D.h"
#include "garage/furniture/HomeObject.h"

using namespace engine;

namespace {

// Indexed by `AnimalState`, so the order must match the enum. Swimming shares the walking clip.
constexpr std::array kStateClips{"idle", "walking", "walking", "jump"};

constexpr float kNormalScale = 0.3f;
constexpr float kSelectedScale = 0.4f;
constexpr float kScaleSeconds = 0.8f;
constexpr float kCommandDelaySeconds = 0.1f;
constexpr float kArrivalDistance = 1.0f;
/// The walking area reaches this much further up than down.
constexpr float kHeadroom = 60.0f;
// Keeps tiny errors of the coordinate conversion from counting as a step outwards when an animal
// walks along the border.
constexpr float kRoundingError = 0.001f;

}  // namespace

void AnimalController::Init() {
    _animation = Node().FindInChildren<RigRenderer>();
    _animalSpeed = static_cast<float>(GameDataManager::GetInstance()->GetVariable(VariableCode::kAnimalWalkSpeed));
}

void AnimalController::SetState(AnimalState state) {
    // A negative code turns into a huge unsigned number and fails this test too. The state is
    // stored even when no clip is started.
    if (auto code = static_cast<std::size_t>(state); code < kStateClips.size())
        _animation->Player().Play(kStateClips[code], true);
    _state = state;
}

void AnimalController::SetSkin(std::string_view name) {
    SpineUtil::SetSkin(*_animation, name);
}

void AnimalController::SetTarget(engine::Node& target, int actingCode) {
    _targetTransform = target;
    _actingCode = actingCode;
}

void AnimalController::SelectAnimal() {
    _selectUpdateDisposable.End();
    Stop();
    // An animal that is still large listens at once; otherwise commands wait until the growth has
    // finished.
    if (_isExpand) {
        AwaitCommand();
    } else {
        Expand().OnComplete(*this, [this] { AwaitCommand(); });
        _isExpand = true;
    }
    _isSelect = true;
}

Tween AnimalController::Expand() {
    return ScaleTo(kSelectedScale);
}

Tween AnimalController::Contract() {
    return ScaleTo(kNormalScale);
}

Tween AnimalController::ScaleTo(float size) {
    // The sign of x holds the side the animal faces, so it is carried over: -0.3 grows to -0.4,
    // not to 0.4.
    return tween::Scale(Node(), {std::copysign(size, Node().LocalScale().x), size}, kScaleSeconds);
}

void AnimalController::Settle() {
    // A scale animation still running would overwrite the size set next.
    tween::Kill(Node());
    Node().SetLocalScale(kNormalScale);
    _selectUpdateDisposable.End();
    _isSelect = _isExpand = false;
    Stop();
}

void AnimalController::AwaitCommand() {
    // Releases in the first 0.1 seconds are ignored, so that the tap which selected the animal
    // does not also send it off.
    const double from = Time::Now() + kCommandDelaySeconds;
    _selectUpdateDisposable = EachFrame([this, from] {
        if (_isSelect && Input::PointerReleased() && Time::Now() >= from) WalkToPointer();
    });
}

void AnimalController::WalkToPointer() {
    using Tovren::SimplePhysics2D::SimpleRaycast2D;
    const Camera& camera = *Camera::Main();
    if (auto piece = SimpleRaycast2D::GetComponentMousePositionOfTag<HomeObject>(camera, HomeObject::kTag)) {
        SetTarget(piece->Node(), piece->ActingCode);
    } else {
        AnimalMoveTransform->SetPosition(camera.ScreenToWorld(Input::PointerPosition()));
        SetTarget(*AnimalMoveTransform, kFloatActingCode);
    }
    SetState(AnimalState::Walk);

    // The rig faces left.
    const Vec2 scale = Node().LocalScale();
    // A positive product means the target lies behind the animal. At a scale of 0.4 with the
    // target 50 to the right, it is 20, and x becomes -0.4.
    if (scale.x * (_targetTransform->Position().x - Node().Position().x) > 0.0f)
        Node().SetLocalScale({-scale.x, scale.y});
}

void AnimalController::Update() {
    if (_state != AnimalState::Walk) return;
    // A piece of furniture can be taken away while the animal is on its way.
    if (!_targetTransform || !_targetTransform->IsActive()) {
        // Drops the pose of the lost target, so the animal swims where it is.
        _actingCode = kFloatActingCode;
        return Arrive();
    }

    const Vec2 position = Node().Position();
    const Vec2 way = _targetTransform->Position() - position;
    const float distance = glm::length(way);
    // Also keeps the division below away from zero.
    if (distance <= kArrivalDistance) return Arrive();

    const Vec2 direction = way / distance;
    // Never goes past the target: with a speed of 5 and 3 units left, the step is 3.
    const Vec2 step = direction * std::min(_animalSpeed, distance);
    if (IsInSpace() || !LeadsFurtherOut(step)) {
        Node().SetPosition(position + step);
    } else {
        // The step would lead further out from outside the area, so the animal backs off by one
        // unit and ends its walk there.
        Node().SetPosition(position - direction);
        Arrive();
    }
}

void AnimalController::Arrive() {
    _isExpand = false;
    Contract();
    const AnimalState resting = _actingCode == kFloatActingCode ? AnimalState::Swimming : AnimalState::Idle;
    // Codes from 0 up are states in themselves. The float code gives swimming, and any other
    // negative code, such as -1, gives idle.
    SetState(_actingCode >= 0 ? static_cast<AnimalState>(_actingCode) : resting);
    _selectUpdateDisposable.End();
}

Rect AnimalController::Space() const {
    // With the default size of 300, x runs from -150 to 150 and y from -150 to 210.
    return {SpaceSize * -0.5f, SpaceSize * 0.5f + Vec2(0.0f, kHeadroom)};
}

bool AnimalController::IsInSpace() const {
    const Rect space = Space();
    const Vec2 at = Node().LocalPosition();
    // A point exactly on the border counts as outside.
    return space.min.x < at.x && at.x < space.max.x && space.min.y < at.y && at.y < space.max.y;
}

// Some seats lie just outside the area, and a long step overshoots its border. An animal that
// stands there must still be able to walk back in, or along its deck.
bool AnimalController::LeadsFurtherOut(Vec2 step) const {
    auto distanceOutside = [space = Space()](Vec2 at) {
        // Clamping gives the nearest point of the area, so the distance is 0 inside. With the
        // default size, a point at (160, 0) is 10 outside.
        return glm::length(at - glm::clamp(at, space.min, space.max));
    };
    // The step is in world units but the area is in the parent's, so the new position is converted
    // before the two are compared.
    const Vec2 next = Node().Parent()->ToLocal(Node().Position() + step);
    return distanceOutside(next) > distanceOutside(Node().LocalPosition()) + kRoundingError;
}
