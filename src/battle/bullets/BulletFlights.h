#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core.h"
#include "foundation/util/MathfUtil.h"

class BulletBase;

/// What a homing bullet's template says of its steering.
struct HomingSettings {
    /// Seconds between turning steps; at 0 or less it aims directly.
    float RotateDuration = 0.0f;
    /// The picture turns with the heading, and the acceleration applies.
    bool IsRotate = false;
    /// Hurts any opponent that it touches, rather than ending only on its target.
    bool IsCollideDamage = false;
    /// Follows an object, not a fixed point.
    bool IsTargeting = true;
    bool IsReTargeting = true;
};

/// Where a bullet is and how it flies, in a few bytes. It lies in the bullet's row while it has one,
/// and in the bullet between its rows.
struct FlightState {
    enum class Kind : std::uint8_t { Straight, Creation, Homing };

    /// In the world, as the node gives it.
    engine::Vec2 position{0.0f};
    /// The unit vector of the heading.
    engine::Vec2 heading{0.0f, 1.0f};
    /// Half the width and height of the play area, with a margin.
    engine::Vec2 bounds{0.0f};
    float speed = 0.0f;
    /// Added to the speed in every frame.
    float acceleration = 0.0f;
    Kind kind = Kind::Straight;
    bool isLife = false;
    /// A straight flight that has not landed.
    bool isFlying = false;
};

/// What a homing bullet steers by, beside its `FlightState`, whose heading it turns.
struct HomingState {
    engine::Handle<engine::Node> Target;
    /// Where it steers when it follows no object, or the object's place when last seen.
    engine::Vec2 TargetPosition{0.0f};
    /// The heading, from -180 to 180 degrees.
    float Angle = 0.0f;
    /// Seconds since its last turning step.
    float RotateDeltaTime = 0.0f;
    /// The shot's start angle, around which it aims directly.
    float StartAngle = 0.0f;
    /// It has been on course for its target or close to it, so a wide angle now means a miss.
    bool IsRotateChecking = false;
    HomingSettings Settings;
};

/// The flights of the bullets that fly by themselves (`DirectionBullet`, `AutoTargetBullet`,
/// `CreationBullet`), in rows of their own that one pass walks in each step, and that write each
/// bullet's node where it has moved. A bullet's component, its node, its life and its heading would
/// otherwise lie wherever the heap put them, and with thousands in flight hardly any is in the caches.
///
/// The pass keeps the order in which the bullets' own updates ran, so that they die and go back to
/// their pools in the same order: a bullet comes last in the order when its component comes live, as the
/// tree lists a component that comes live, keeps its row while it is idle, and leaves it once it is still
/// idle after the late updates, when the tree drops one. A row stays where it is for as long as its bullet
/// flies, so that neither the bullet nor its collider is told of another; the order is a list of rows, in
/// which a row that is left is a hole until a quarter of the order is, and is only taken again once the
/// order has been closed up. The pass is added to the tree's updates after the movements' manager, like the
/// bullets it replaces, so that a homing bullet reads the place that its target has moved to in the same
/// frame. It does the same float operations in the same order as the updates did, so every place is the
/// same to the bit.
///
/// While a bullet flies under the rows' own node, and has neither children nor listeners to its moves, its row holds
/// its node's position (`Node::Hold`), and the pass writes the row alone: the node takes the position from the row
/// when something reads or writes its pose. With the deaths and births of a step streaming through the caches between
/// two passes, its line would hardly ever be in them. One that turns with its heading is held turning while the
/// parent is upright and its scale the same along both axes (`Node::HoldTurning`): its row keeps the axes of the
/// world transform that the pass works out, and its homing row the anchored position, the angle and the scale, so
/// that its circle too is read from the row.
class BulletFlights : public engine::Component, private engine::PoseKeeper {
public:
    /// Once for each bullet of a kind that flies by itself, when it has been made: from then on it flies here.
    void Adopt(BulletBase& bullet);
    /// The bullet's component has come live or gone idle.
    void NoteLive(BulletBase& bullet, bool isLive);
    /// Leaves the bullet's row at once, as it goes.
    void Leave(BulletBase& bullet);

    /// The bullet's flight, in its row while it has one.
    static FlightState& StateOf(BulletBase& bullet);
    static const FlightState& StateOf(const BulletBase& bullet);
    static HomingState& HomingOf(BulletBase& bullet);
    static const HomingState& HomingOf(const BulletBase& bullet);
    /// Takes the node's place again, after it has been put somewhere else than where its flight took it.
    static void NotePlaced(BulletBase& bullet);

    /// Turns a homing flight to `degrees`.
    static void SetHeading(FlightState& state, HomingState& homing, float degrees);
    /// Steers on along the heading, to a point far ahead.
    static void ContinueAhead(const FlightState& state, HomingState& homing);
    /// The bearing along `offset`, from -180 to 180 degrees.
    static float BearingAlong(engine::Vec2 offset) { return MathfUtil::Angle360To180(engine::HeadingAlong(offset)); }

    /// How far a homing bullet's bearing may be off its heading, with what tells that without a bearing.
    struct BearingLimit {
        float degrees = 0.0f;
        /// The square of the tangent of a degree less than `degrees`: a margin far wider than the roundings of a
        /// heading and of its products with an offset.
        float sureTangentSquared = 0.0f;
    };
    /// On course, at first.
    static constexpr BearingLimit kOnCourse{10.0f, 0.025085f};
    /// Flown past, once it has been on course or close.
    static constexpr BearingLimit kMissed{60.0f, 2.769826f};
    /// Whether the bearing along `offset` is more than `limit` off `angle`, unwrapped, as `AutoTargetBullet::AngleOff`
    /// takes it, for the `heading` that `SetHeading` gives that angle. Where the heading's products with the offset
    /// put the bearing well within the limit and no wrap at straight down can lie between them, they tell it;
    /// elsewhere a rough bearing does, and the exact one where that is too close to the limit to tell.
    static bool IsOffMore(engine::Vec2 offset, engine::Vec2 heading, float angle, BearingLimit limit);

private:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void LetGo(engine::HeldPosition& held) override;
    void LetGo(engine::HeldTurn& turn) override;

    /// A bullet in flight, or idle since the last late update, in one cache line. Its node and its bullet, which
    /// only what happens to it and the moves that the row does not hold read, lie beside it.
    struct alignas(64) Flight {
        /// What `Node::AnchorPoint` gave for the node when it was last placed, which does not change
        /// in a flight while it stays under the rows' own node.
        engine::Vec2 anchor{0.0f};
        union {
            /// While the row holds the node's position, that position as the moves left it.
            engine::HeldPosition held{};
            /// While it holds a turning node, the axes of its world transform, whose origin is `state.position`.
            engine::HeldAxes axes;
        };
        FlightState state;
        /// Its component is live, so that the pass steps it.
        bool isLive = false;
        /// Its node is a child of the rows' own, as it was when it was last placed.
        bool isUnderParent = false;
        /// The row holds the node's position.
        bool isHeld = false;
    };

    /// The place of the bullets' parent, worked out once a pass.
    struct ParentPlace {
        engine::Transform world;
        engine::Transform inverse;
        float angle = 0.0f;
        /// Its angle is a positive 0, which taken from an angle leaves every bit of it as it was.
        bool isUpright = true;
        /// What the anchor points under it come from.
        engine::Vec2 size{0.0f};
        engine::Vec2 pivot{0.0f};
    };

    void Place(Flight& flight);
    /// Holds the node's pose in its row, where it can, as the node is now.
    void Hold(Flight& flight);
    /// Tells the bullet's collider where its row keeps its place, or its transform while it holds a turning node,
    /// where the collider can use it.
    void KeepPlace(const Flight& flight) const;
    void MoveKeptPlace(const Flight& flight) const;
    std::uint32_t RowOf(const Flight& flight) const { return static_cast<std::uint32_t>(&flight - _rows.data()); }
    engine::Node& NodeOf(const Flight& flight) const { return *_nodes[RowOf(flight)]; }
    /// A homing bullet that turns with its heading, whose node the pass writes.
    bool IsTurning(const Flight& flight) const {
        return flight.state.kind == FlightState::Kind::Homing && _homing[RowOf(flight)].Settings.IsRotate;
    }
    void RefreshParentPlace();
    void CloseUp();
    void AdvanceStraight(std::size_t row, float seconds);
    void AdvanceCreation(std::size_t row, float seconds);
    void AdvanceHoming(std::size_t row, float seconds);
    /// Moves a straight or creation bullet along its heading, and lets its speed grow.
    void Fly(std::size_t row, float seconds);
    void CheckBounds(std::size_t row);
    /// How many degrees the bearing along `offset` is off `angle`, unwrapped: exactly where that is too close to
    /// `limit` to tell whether it is more, and roughly elsewhere.
    static float BearingOff(engine::Vec2 offset, float angle, float limit);
    /// Moves the row's node to `position` in the world, as `Node::SetPosition` does, and keeps where
    /// the node then is, as `Node::Position` gives it.
    void MoveTo(Flight& flight, engine::Vec2 position);
    /// Where the row's node under the rows' own is in the world, by the anchored position that it kept: one
    /// equal to what it was given, even by a zero of the other sign, leaves the node's as it was.
    engine::Vec2 KeptPlace(const Flight& flight, engine::Vec2 anchored) const;
    void TurnTo(const Flight& flight, float degrees) const;
    /// `TurnTo` and then `MoveTo`, for a homing flight whose heading the same angle gave.
    void TurnAndMoveTo(Flight& flight, float degrees, engine::Vec2 position);
    /// The world transform of the row's node under the upright rows' own, turned by `degrees` and scaled by `scale`
    /// at `anchored`, as `Node` works it out, with the sine and cosine of its turn read from the heading.
    engine::Transform TurnedWorld(const Flight& flight, float degrees, engine::Vec2 anchored, engine::Vec2 scale) const;

    // A homing bullet's steering.
    void FollowTarget(std::size_t row);
    void CheckApproach(std::size_t row);
    static void DropTarget(const FlightState& state, HomingState& homing);
    static void RotateUpdate(FlightState& state, HomingState& homing, float seconds);
    static void TurnOneStep(FlightState& state, HomingState& homing);
    static void AimDirectly(FlightState& state, HomingState& homing);

    /// A homing bullet's steering in a cache line of its own, rather than across two for half of them, with what its
    /// row holds of a node held turning in the room left.
    struct alignas(64) HomingRow : HomingState {
        engine::HeldTurn turn;
        /// The node's scale along both axes, as it was when the hold began.
        float scale = 1.0f;
    };
    static_assert(sizeof(Flight) == 64 && sizeof(HomingRow) == 64);

    std::vector<Flight> _rows;
    /// Beside each row, its bullet, for what happens to it; empty once the row is.
    std::vector<BulletBase*> _bullets;
    /// Beside each row, what a homing bullet steers by, which the others leave untouched.
    std::vector<HomingRow> _homing;
    /// Beside each row, its bullet's node, which only the moves that the rows do not hold read.
    std::vector<engine::Node*> _nodes;
    /// Beside each row, whether it has been left since the order was last closed up, so that the pass skips
    /// its place in the order without reading the row, and it is not taken again while that place is there.
    std::vector<std::uint8_t> _isLeft;
    /// The rows in the order in which their bullets came into flight, which the pass walks.
    std::vector<std::uint32_t> _order;
    /// Rows that no bullet has and the order no longer names, to be taken again.
    std::vector<std::uint32_t> _free;
    /// The rows whose bullets have gone idle since the last late update.
    std::vector<std::uint32_t> _idle;
    /// How many places in the order are holes.
    std::size_t _empty = 0;
    ParentPlace _parent;
};

// Inline, as every homing bullet asks in every step.
inline bool BulletFlights::IsOffMore(engine::Vec2 offset, engine::Vec2 heading, float angle, BearingLimit limit) {
    // Ahead, and within the tangent: then the bearing is within a degree less than the limit of the heading, and so of
    // the angle, on the same side of straight down. Not a number, an offset of zero or one too large to square goes on.
    const float ahead = glm::dot(heading, offset);
    const float across = heading.x * offset.y - heading.y * offset.x;
    if (ahead > 0.0f && across * across < limit.sureTangentSquared * (ahead * ahead) &&
        std::abs(angle) < 179.0f - limit.degrees)
        return false;
    return BearingOff(offset, angle, limit.degrees) > limit.degrees;
}
