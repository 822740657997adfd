#include "battle/bullets/BulletFlights.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "battle/bullets/AutoTargetBullet.h"
#include "foundation/util/MathfUtil.h"

using namespace engine;
using Kind = FlightState::Kind;
using MathfUtil::Angle360To180;

namespace {

constexpr std::uint32_t kNoRow = UINT32_MAX;
/// How many rows on the pass asks for a node.
constexpr std::size_t kFetchAhead = 8;

constexpr float kTurnStep = 20.0f;
constexpr float kLimitRotateAngle = 100.0f;
constexpr float kArrivalDistance = 10.0f;
constexpr float kCloseDistance = 50.0f;
constexpr float kFarAhead = 100000.0f;

bool operator==(const Transform& a, const Transform& b) {
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
}

}  // namespace

void BulletFlights::SetHeading(FlightState& state, HomingState& homing, float degrees) {
    homing.Angle = Angle360To180(degrees);
    state.heading = HeadingToDirection(homing.Angle);
}

void BulletFlights::ContinueAhead(const FlightState& state, HomingState& homing) {
    homing.TargetPosition = state.heading * kFarAhead;
}

void BulletFlights::DropTarget(const FlightState& state, HomingState& homing) {
    ContinueAhead(state, homing);
    homing.Target = nullptr;
}

float BulletFlights::BearingOff(Vec2 offset, float angle, float limit) {
    // Within twice its error of the limit, or of the wrap at straight down, the rough bearing could fall on the
    // other side of either from the exact one, which its error, the roundings of both and a margin keep below.
    constexpr float kTooClose = 2.0f * kRoughHeadingError;
    const float rough = RoughHeadingAlong(offset);
    const float off = std::abs(Angle360To180(rough) - angle);
    // Also false where either is not a number.
    if (std::abs(rough + 180.0f) > kTooClose && std::abs(off - limit) > kTooClose) return off;
    return std::abs(BearingAlong(offset) - angle);
}

void BulletFlights::Adopt(BulletBase& bullet) {
    bullet._flights = this;
    // It came live as it was made, before it was given to these rows.
    if (bullet.IsLive()) NoteLive(bullet, true);
}

void BulletFlights::NoteLive(BulletBase& bullet, bool isLive) {
    if (bullet._row == kNoRow) {
        if (!isLive) return;
        const Flight taken{.state = bullet._flight, .isLive = true};
        const Flight* before = _rows.data();
        const HomingRow* homingBefore = _homing.data();
        if (_free.empty()) {
            bullet._row = static_cast<std::uint32_t>(_rows.size());
            _rows.push_back(taken);
            _bullets.push_back(&bullet);
            _homing.push_back({bullet._homing});
            _nodes.push_back(&bullet.Node());
            _isLeft.push_back(0);
        } else {
            bullet._row = _free.back();
            _free.pop_back();
            _rows[bullet._row] = taken;
            _bullets[bullet._row] = &bullet;
            _homing[bullet._row] = {bullet._homing};
            _nodes[bullet._row] = &bullet.Node();
        }
        _order.push_back(bullet._row);
        // The rows moved: what points into them follows, before anything reads it.
        if (_rows.data() != before || _homing.data() != homingBefore) {
            for (Flight& other : _rows) {
                if (other.isHeld && IsTurning(other))
                    NodeOf(other).MoveHold(_homing[RowOf(other)].turn, other.axes, other.state.position);
                else if (other.isHeld)
                    NodeOf(other).MoveHold(other.held);
                MoveKeptPlace(other);
            }
        }
        // It may have been moved while it had no row.
        Place(_rows[bullet._row]);
        return;
    }
    Flight& flight = _rows[bullet._row];
    if (!isLive && flight.isLive) _idle.push_back(bullet._row);
    flight.isLive = isLive;
}

void BulletFlights::Leave(BulletBase& bullet) {
    const std::uint32_t row = std::exchange(bullet._row, kNoRow);
    if (row == kNoRow) return;
    if (_rows[row].isHeld) _nodes[row]->EndHold();
    bullet._flight = _rows[row].state;
    bullet._homing = std::exchange(_homing[row], {});
    if (Collider* collider = bullet.BulletCollider.Get()) collider->MoveKeptPlace(nullptr);
    _rows[row] = {};
    _bullets[row] = nullptr;
    _nodes[row] = nullptr;
    _isLeft[row] = 1;
    ++_empty;
}

FlightState& BulletFlights::StateOf(BulletBase& bullet) {
    return bullet._row == kNoRow ? bullet._flight : bullet._flights->_rows[bullet._row].state;
}

const FlightState& BulletFlights::StateOf(const BulletBase& bullet) {
    return bullet._row == kNoRow ? bullet._flight : bullet._flights->_rows[bullet._row].state;
}

HomingState& BulletFlights::HomingOf(BulletBase& bullet) {
    return bullet._row == kNoRow ? bullet._homing : bullet._flights->_homing[bullet._row];
}

const HomingState& BulletFlights::HomingOf(const BulletBase& bullet) {
    return bullet._row == kNoRow ? bullet._homing : bullet._flights->_homing[bullet._row];
}

void BulletFlights::NotePlaced(BulletBase& bullet) {
    if (bullet._row == kNoRow) {
        bullet._flight.position = bullet.Node().Position();
        return;
    }
    bullet._flights->Place(bullet._flights->_rows[bullet._row]);
}

void BulletFlights::Place(Flight& flight) {
    const engine::Node& node = NodeOf(flight);
    flight.state.position = node.Position();
    flight.isUnderParent = node.Parent() == &Node();
    flight.anchor = node.AnchorPoint();
    Hold(flight);
    KeepPlace(flight);
}

void BulletFlights::Hold(Flight& flight) {
    engine::Node& node = NodeOf(flight);
    // Elsewhere its moves go through the node's own.
    if (!flight.isUnderParent) {
        node.EndHold();
        return;
    }
    if (!IsTurning(flight)) {
        flight.isHeld = node.Hold(*this, flight.held);
        return;
    }
    // Only there is the transform that the pass works out the node's own, and the row keeps a single scale.
    const Vec2 scale = node.LocalScale();
    if (!_parent.isUpright || std::bit_cast<std::uint32_t>(scale.x) != std::bit_cast<std::uint32_t>(scale.y)) {
        node.EndHold();
        return;
    }
    HomingRow& homing = _homing[RowOf(flight)];
    flight.isHeld = node.HoldTurning(*this, homing.turn, flight.axes, flight.state.position);
    homing.scale = scale.x;
}

void BulletFlights::LetGo(HeldPosition& held) {
    const auto offset = reinterpret_cast<const char*>(&held) - reinterpret_cast<const char*>(_rows.data());
    _rows[static_cast<std::size_t>(offset) / sizeof(Flight)].isHeld = false;
}

void BulletFlights::LetGo(HeldTurn& turn) {
    const auto offset = reinterpret_cast<const char*>(&turn) - reinterpret_cast<const char*>(_homing.data());
    const std::size_t row = static_cast<std::size_t>(offset) / sizeof(HomingRow);
    _rows[row].isHeld = false;
    // The row no longer follows its transform, which its circle is read from again.
    if (Collider* collider = _bullets[row]->BulletCollider.Get()) collider->MoveKeptPlace(nullptr);
}

void BulletFlights::KeepPlace(const Flight& flight) const {
    Collider* collider = _bullets[RowOf(flight)]->BulletCollider.Get();
    if (!collider) return;
    // A collider further down would need the bullet's own place and its turn, and a turning bullet's circle its
    // transform, which its row keeps only while it holds the node.
    auto* circle = dynamic_cast<CircleCollider*>(collider);
    const bool isOwn = circle && &collider->Node() == &NodeOf(flight);
    if (isOwn && !IsTurning(flight))
        circle->KeepPlaceAt(&flight.state.position);
    else if (isOwn && flight.isHeld)
        circle->KeepTurningAt(&flight.state.position, &flight.axes);
    else
        collider->MoveKeptPlace(nullptr);
}

void BulletFlights::MoveKeptPlace(const Flight& flight) const {
    const BulletBase* bullet = _bullets[RowOf(flight)];
    if (!bullet) return;
    if (Collider* collider = bullet->BulletCollider.Get())
        collider->MoveKeptPlace(&flight.state.position, flight.isHeld && IsTurning(flight) ? &flight.axes : nullptr);
}

void BulletFlights::LateUpdate() {
    // As the tree drops the components that are still idle once the late updates have run.
    for (const std::uint32_t row : std::exchange(_idle, {}))
        if (BulletBase* bullet = _bullets[row]; bullet && !_rows[row].isLive) Leave(*bullet);
    if (_empty > _order.size() / 4) CloseUp();
}

void BulletFlights::OnDestroy() {
    // The nodes and colliders that outlive the rows must not read them.
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        if (_rows[row].isHeld) _nodes[row]->EndHold();
        if (const BulletBase* bullet = _bullets[row])
            if (Collider* collider = bullet->BulletCollider.Get()) collider->MoveKeptPlace(nullptr);
    }
}

void BulletFlights::CloseUp() {
    // Only the order moves: the rows, their bullets and their colliders stay as they are.
    std::erase_if(_order, [this](std::uint32_t row) {
        if (!_isLeft[row]) return false;
        _isLeft[row] = 0;
        _free.push_back(row);
        return true;
    });
    _empty = 0;
}

void BulletFlights::RefreshParentPlace() {
    const Transform world = Node().WorldTransform();
    const Vec2 size = Node().Size();
    const Vec2 pivot = Node().Pivot();
    const bool isMoved = !(world == _parent.world) || size != _parent.size || pivot != _parent.pivot;
    const float angle = Node().Angle();
    _parent = {world, world.Inverse(), angle, std::bit_cast<std::uint32_t>(angle) == 0, size, pivot};
    // The places in the rows were the nodes' under the parent where it was.
    if (isMoved)
        for (std::size_t row = 0; row < _rows.size(); ++row)
            if (_bullets[row]) Place(_rows[row]);
}

void BulletFlights::Update() {
    RefreshParentPlace();
    const float seconds = Time::Delta();
    // Not those that join on the way, as the tree's walk would not reach them in this frame either.
    for (std::size_t i = 0, count = _order.size(); i < count; ++i) {
        if (i + kFetchAhead < count)
            if (const std::uint32_t ahead = _order[i + kFetchAhead]; !_isLeft[ahead])
                if (!_rows[ahead].isHeld)
                    if (const engine::Node* node = _nodes[ahead]) node->FetchPlace();
        const std::uint32_t row = _order[i];
        if (_isLeft[row]) continue;
        const Flight& flight = _rows[row];
        if (!flight.isLive) continue;
        // A bullet whose step throws loses the rest of its step alone, as its own update did.
        switch (flight.state.kind) {
            case Kind::Straight: Guarded([=, this] { AdvanceStraight(row, seconds); }); break;
            case Kind::Creation: Guarded([=, this] { AdvanceCreation(row, seconds); }); break;
            case Kind::Homing: Guarded([=, this] { AdvanceHoming(row, seconds); }); break;
        }
    }
}

// A straight bullet's step, which most bullets take in every step, is inline in the pass down to its node's move: calls
// of their own would cost a fifth of it.
[[gnu::always_inline]] inline void BulletFlights::AdvanceStraight(std::size_t row, float seconds) {
    if (!_rows[row].state.isLife) return;
    CheckBounds(row);
    // Acceleration counts frames, so it would build up while the game stands still.
    if (seconds != 0.0f) Fly(row, seconds);
}

void BulletFlights::AdvanceCreation(std::size_t row, float seconds) {
    // It stays on after its life, while it fires its children, and can still leave the bounds.
    if (seconds != 0.0f) Fly(row, seconds);
    CheckBounds(row);
}

[[gnu::always_inline]] inline void BulletFlights::Fly(std::size_t row, float seconds) {
    Flight& flight = _rows[row];
    FlightState& state = flight.state;
    if (state.isFlying) {
        const Vec2 velocity = state.heading * state.speed;
        MoveTo(flight, state.position + velocity * seconds * static_cast<float>(Time::kFramesPerSecond));
    }
    state.speed += state.acceleration;
}

[[gnu::always_inline]] inline void BulletFlights::CheckBounds(std::size_t row) {
    const FlightState& state = _rows[row].state;
    if (std::abs(state.position.x) > state.bounds.x || std::abs(state.position.y) > state.bounds.y)
        _bullets[row]->Kill();
}

// A homing bullet's step takes its parts inline, each of which it alone calls, as a call of their own would cost a
// tenth of it.
void BulletFlights::AdvanceHoming(std::size_t row, float seconds) {
    if (!_rows[row].state.isLife) return;
    if (_homing[row].Settings.IsTargeting) FollowTarget(row);
    CheckApproach(row);

    // Listeners may have changed the row since, but never moved it.
    Flight& flight = _rows[row];
    FlightState& state = flight.state;
    HomingState& homing = _homing[row];
    const Vec2 step = state.heading * seconds * state.speed * static_cast<float>(Time::kFramesPerSecond);
    const Vec2 position = state.position + step;
    if (homing.Settings.IsRotate) {
        if (seconds > 0.0f) state.speed += state.acceleration;
        TurnAndMoveTo(flight, homing.Angle, position);
    } else {
        MoveTo(flight, position);
    }

    CheckBounds(row);
    RotateUpdate(_rows[row].state, _homing[row], seconds);
}

[[gnu::always_inline]] inline void BulletFlights::FollowTarget(std::size_t row) {
    HomingState& homing = _homing[row];
    if (const engine::Node* target = homing.Target.Get(); target && target->IsActiveInHierarchy()) {
        homing.TargetPosition = target->Position();
        return;
    }
    DropTarget(_rows[row].state, homing);
    if (homing.Settings.IsReTargeting) static_cast<AutoTargetBullet*>(_bullets[row])->OnRetargeting.Raise();
}

[[gnu::always_inline]] inline void BulletFlights::CheckApproach(std::size_t row) {
    float distance = 0.0f;
    {
        const FlightState& state = _rows[row].state;
        HomingState& homing = _homing[row];
        // The bearing and the distance come from the same offset, as `HeadingTo` and `glm::distance` take it.
        Vec2 offset = homing.TargetPosition - state.position;
        // Only one of the limits can change anything: a bullet on course stays so.
        if (!homing.IsRotateChecking) {
            homing.IsRotateChecking = !IsOffMore(offset, state.heading, homing.Angle, kOnCourse);
        } else if (IsOffMore(offset, state.heading, homing.Angle, kMissed)) {
            DropTarget(state, homing);
            offset = homing.TargetPosition - state.position;
        }
        distance = glm::length(offset);
    }
    if (distance <= kArrivalDistance) {
        if (!_homing[row].Settings.IsCollideDamage) _bullets[row]->EndLife();
        ContinueAhead(_rows[row].state, _homing[row]);
    }
    if (distance <= kCloseDistance) _homing[row].IsRotateChecking = true;
}

[[gnu::always_inline]] inline void BulletFlights::RotateUpdate(FlightState& state, HomingState& homing, float seconds) {
    const float duration = homing.Settings.RotateDuration;
    if (duration <= 0.0f) {
        if (homing.Target) AimDirectly(state, homing);
    } else if (duration < homing.RotateDeltaTime) {
        TurnOneStep(state, homing);
        homing.RotateDeltaTime = 0.0f;
    } else {
        homing.RotateDeltaTime += seconds;
    }
}

void BulletFlights::TurnOneStep(FlightState& state, HomingState& homing) {
    const Vec2 aim = homing.Target ? homing.Target->Position() : homing.TargetPosition;
    const Vec2 toAim = glm::normalize(aim - state.position);
    const float cosine = glm::dot(state.heading, toAim);
    // Also false for the NaN of a bullet that sits right on its aim.
    if (!(std::abs(cosine) < 1.0f)) return;

    const float step = std::min(kTurnStep, std::acos(cosine) * kDegreesPerRadian);
    const bool isToTheRight = state.heading.x * toAim.y - state.heading.y * toAim.x < 0.0f;
    SetHeading(state, homing,
               isToTheRight ? std::max(-kLimitRotateAngle, homing.Angle - step)
                            : std::min(kLimitRotateAngle, homing.Angle + step));
}

[[gnu::always_inline]] inline void BulletFlights::AimDirectly(FlightState& state, HomingState& homing) {
    homing.TargetPosition = homing.Target->Position();
    // By the shortest turn, or a shot that heads straight down would swerve to its limit.
    const float turn = DeltaAngle(homing.StartAngle, BearingAlong(homing.TargetPosition - state.position));
    const float heading = Angle360To180(homing.StartAngle) + std::clamp(turn, -kLimitRotateAngle, kLimitRotateAngle);
    if (std::abs(DeltaAngle(homing.Angle, heading)) < kLimitRotateAngle) SetHeading(state, homing, heading);
}

[[gnu::always_inline]] inline void BulletFlights::MoveTo(Flight& flight, Vec2 position) {
    // As `Node::SetPosition` and `Node::Position` work it out, without the parent's inverse each time.
    const Vec2 anchored = _parent.inverse.Point(position) - flight.anchor;
    const Vec2 placed = _parent.world.Point(flight.anchor + anchored);
    // As `Node::SetAnchoredPosition` would have written it, the node's world origin taken when it is read.
    if (flight.isHeld) [[likely]] {
        if (anchored == flight.held.anchored) {
            flight.state.position = KeptPlace(flight, flight.held.anchored);
        } else {
            flight.held = {anchored, placed};
            flight.state.position = placed;
        }
        return;
    }
    engine::Node& node = NodeOf(flight);
    if (!flight.isUnderParent) {
        node.SetPosition(position);
        flight.state.position = node.Position();
        return;
    }
    flight.state.position =
        node.SetAnchoredPosition(anchored, placed) ? placed : KeptPlace(flight, node.AnchoredPosition());
    // Its hold ended when something else wrote its pose, or it could not be held then.
    Hold(flight);
}

Vec2 BulletFlights::KeptPlace(const Flight& flight, Vec2 anchored) const {
    return _parent.world.Point(flight.anchor + anchored);
}

void BulletFlights::TurnTo(const Flight& flight, float degrees) const {
    engine::Node& node = NodeOf(flight);
    if (!flight.isUnderParent) return node.SetAngle(degrees);
    node.SetLocalAngle(degrees - _parent.angle);
}

[[gnu::always_inline]] inline Transform BulletFlights::TurnedWorld(const Flight& flight, float degrees, Vec2 anchored,
                                                                   Vec2 scale) const {
    // The sine and cosine that the heading holds are the angle's exactly, unless the sine is 0 or not a number.
    Transform local = Transform::From(flight.anchor + anchored, 0.0f, scale);
    const Vec2 heading = flight.state.heading;
    if (degrees != 0.0f) {
        if (std::abs(heading.x) > 0.0f) {
            local.x = Vec2(heading.y, -heading.x) * scale.x;
            local.y = heading * scale.y;
        } else {
            local = Transform::From(local.origin, degrees, scale);
        }
    }
    return _parent.world * local;
}

[[gnu::always_inline]] inline void BulletFlights::TurnAndMoveTo(Flight& flight, float degrees, Vec2 position) {
    // Only under the rows' own node, while it is upright, is the node's turn the heading's own angle, to the bit.
    if (!flight.isUnderParent || !_parent.isUpright) {
        TurnTo(flight, degrees);
        return MoveTo(flight, position);
    }
    const Vec2 anchored = _parent.inverse.Point(position) - flight.anchor;
    // As `Node::SetLocalPose` would have written it: a move writes the angle, the position and the whole transform.
    if (flight.isHeld) [[likely]] {
        HomingRow& homing = _homing[RowOf(flight)];
        if (anchored != homing.turn.anchored) {
            const Transform world = TurnedWorld(flight, degrees, anchored, Vec2(homing.scale));
            homing.turn = {anchored, degrees};
            flight.axes = {world.x, world.y};
            flight.state.position = world.origin;
            return;
        }
        if (degrees == homing.turn.angle) {
            flight.state.position = KeptPlace(flight, homing.turn.anchored);
            return;
        }
        // A turn in place leaves the transform to be worked out again, which only the node does.
        NodeOf(flight).EndHold();
    }
    engine::Node& node = NodeOf(flight);
    const Transform world = TurnedWorld(flight, degrees, anchored, node.LocalScale());
    const bool isMoved = node.SetLocalPose(anchored, degrees, world);
    flight.state.position = isMoved ? world.origin : KeptPlace(flight, node.AnchoredPosition());
    // Its hold ended when something else wrote its pose, or it could not be held then. A node that stayed put may be
    // left to be worked out again. Once held, its circle is read from the row.
    if (isMoved) {
        Hold(flight);
        if (flight.isHeld) KeepPlace(flight);
    }
}
