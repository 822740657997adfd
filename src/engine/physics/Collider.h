#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

/// Which pairs of colliders are worth making, in bits that the game gives their meaning. A collider
/// is of the categories that its node's components give it, or `kOrdinary` where none does, and its
/// mask holds those that they act on. Two colliders are paired only when the mask of one holds a
/// category of the other; the components of both are then told, as ever.
struct ContactFilter {
    static constexpr std::uint32_t kOrdinary = 1;
    static constexpr std::uint32_t kEvery = ~std::uint32_t{0};

    std::uint32_t category = 0;
    std::uint32_t mask = 0;

    bool Pairs(const ContactFilter& other) const {
        return (category & other.mask) != 0 || (other.category & mask) != 0;
    }
};

/// A collider's place in the world: a turned box, or a circle.
struct ColliderShape {
    Vec2 center{0.0f};
    /// A circle's radius is in `x`.
    Vec2 halfSize{0.0f};
    /// The unit vector along a box's width.
    Vec2 axis{1.0f, 0.0f};
    bool isCircle = false;
};

/// A circle whose node's place in the world its owner keeps (`CircleCollider::KeepPlaceAt`), with what
/// the node's world transform gave the rest of it; or, for one whose owner keeps turning it, the axes of the
/// transform beside its place (`CircleCollider::KeepTurningAt`).
struct KeptCircle {
    /// Null where nobody keeps it.
    const Vec2* place = nullptr;
    /// Null unless its owner keeps it turning.
    const HeldAxes* axes = nullptr;
    /// The collider's offset, as the transform turns and scales it; nought for one kept turning.
    Vec2 offset{0.0f};
    /// As the transform scales it; the collider's own for one kept turning.
    float radius = 0.0f;

    /// The same float operations as `CircleCollider::ShapeAt` does on the transform.
    ColliderShape Shape() const;
};

/// An area that follows its node while it is live. When two that are paired by their filters begin to
/// overlap, every enabled component of both nodes gets `OnTriggerEnter`; being switched off makes a
/// collider forget its contacts.
class Collider : public Component {
public:
    Vec2 Offset() const { return _offset; }
    /// Forgets a kept place, whose circle was read for the old offset.
    void SetOffset(Vec2 offset);

    /// The place kept for a circle (`CircleCollider::KeepPlaceAt`) has moved in memory to `place`, and for one
    /// kept turning, its axes to `axes`; null when it is no longer kept.
    void MoveKeptPlace(const Vec2* place, const HeldAxes* axes = nullptr);

    /// A sensor touches ordinary colliders but not other sensors, and queries do not find it.
    /// That keeps crowds, such as bullets, cheap.
    bool IsSensor() const { return _sensor; }

    /// The component that answers for this collider's node to those that it touches, as the game sets
    /// it, so that they need not search the node's components at each contact. Null where none does.
    Component* Body() const { return _body; }
    void SetBody(Component* body) { _body = body; }

    virtual ColliderShape Shape() const = 0;
    /// From the components of its node, as they are now.
    ContactFilter Filter() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Tells the broad phase of a change to `_kept` or to the offset.
    void NoteKept() const;

    KeptCircle _kept;

private:
    friend class Broadphase;

    Vec2 _offset{0.0f};
    Component* _body = nullptr;
    bool _sensor = false;
    /// Which of the broad phase's rows holds it while it is live, and where.
    bool _isInSensors = false;
    int _slot = -1;

    ENGINE_FIELDS(Component, _offset, _sensor)
};

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    ColliderShape Shape() const override;

private:
    Vec2 _size{100.0f};

    ENGINE_FIELDS(Collider, _size)
};

class CircleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    ColliderShape Shape() const override {
        if (_kept.place) return _kept.Shape();
        return ShapeAt(Node().WorldTransform(), Offset(), _radius);
    }

    /// Tells the circle that whoever moves its node keeps the node's place in the world at `place`, exactly
    /// as `Node::Position` gives it, so that the broad phase need not make the node's world transform in
    /// each step for a crowd of sensors. The rest of the circle is read from the transform now, so the
    /// keeper calls this again whenever the node or one above it is turned or scaled, or the parent moves.
    void KeepPlaceAt(const Vec2* place);
    /// `KeepPlaceAt` for a node that its keeper also turns and scales in each step, whose world transform's axes it
    /// keeps at `axes`, beside the origin at `place`, exactly as `Node::WorldTransform` gives them, for as long as
    /// it keeps them. Only a circle whose offset is nought, so that the broad phase need not turn it, is kept so:
    /// another is read from its node. Says whether it is kept.
    bool KeepTurningAt(const Vec2* place, const HeldAxes* axes);
    /// The circle of `radius` at `offset` from a node whose world transform is `world`.
    static ColliderShape ShapeAt(const Transform& world, Vec2 offset, float radius) {
        return ShapeAt(world.x, world.y, world.origin, offset, radius);
    }
    /// `ShapeAt` for the transform of axes `x` and `y` and origin `origin`, as `Transform::Point` takes them.
    static ColliderShape ShapeAt(Vec2 x, Vec2 y, Vec2 origin, Vec2 offset, float radius) {
        const float scale = std::max(glm::length(x), glm::length(y));
        return {.center = x * offset.x + y * offset.y + origin, .halfSize = Vec2(radius * scale), .isCircle = true};
    }

private:
    float _radius = 50.0f;

    ENGINE_FIELDS(Collider, _radius)
};

inline ColliderShape KeptCircle::Shape() const {
    if (axes) return CircleCollider::ShapeAt(axes->x, axes->y, *place, Vec2(0.0f), radius);
    return {.center = offset + *place, .halfSize = Vec2(radius), .isCircle = true};
}

}  // namespace engine
