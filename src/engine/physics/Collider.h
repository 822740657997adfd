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

/// An area that follows its node while it is live. When two that are paired by their filters begin to
/// overlap, every enabled component of both nodes gets `OnTriggerEnter`; being switched off makes a
/// collider forget its contacts.
class Collider : public Component {
public:
    Vec2 Offset() const { return _offset; }
    /// Forgets a kept place, which was read for the old offset.
    void SetOffset(Vec2 offset) {
        _offset = offset;
        _keptPlace = nullptr;
    }

    /// Tells a circle that whoever moves its node keeps the node's place in the world at `place`, exactly as
    /// `Node::Position` gives it, so that the broad phase need not make the node's world transform in each
    /// step for a crowd of sensors. The rest of the circle is read from the transform now: the keeper calls
    /// this again whenever the node or one above it is turned or scaled, or its parent moves, and null
    /// when it stops keeping it. `MoveKeptPlace` only says that the kept place has moved in memory.
    void KeepPlaceAt(const Vec2* place);
    void MoveKeptPlace(const Vec2* place) {
        if (_keptPlace) _keptPlace = place;
    }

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

    /// From `KeepPlaceAt`: the offset as the world transform turns and scales it, and the larger of the
    /// transform's scales.
    const Vec2* _keptPlace = nullptr;
    Vec2 _keptOffset{0.0f};
    float _keptScale = 1.0f;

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
    ColliderShape Shape() const override { return CircleShape(); }
    /// `Shape` without the virtual call, for the broad phase's many sensors.
    ColliderShape CircleShape() const {
        // The same float operations as below, on what the transform gave when the place was kept.
        if (_keptPlace)
            return {.center = _keptOffset + *_keptPlace, .halfSize = Vec2(_radius * _keptScale), .isCircle = true};
        const Transform& world = Node().WorldTransform();
        const float scale = std::max(glm::length(world.x), glm::length(world.y));
        return {.center = world.Point(Offset()), .halfSize = Vec2(_radius * scale), .isCircle = true};
    }

private:
    float _radius = 50.0f;

    ENGINE_FIELDS(Collider, _radius)
};

}  // namespace engine
