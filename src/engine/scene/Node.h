#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

/// `Active` skips inactive nodes below the root of a search; the root itself always counts.
enum class Search { Active, All };

/// What stays the same when a node gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Where a keeper holds a node's position, as the moves that it keeps would have left the node's own.
struct HeldPosition {
    Vec2 anchored{0.0f};
    /// The world transform's origin, which counts only while that is up to date.
    Vec2 origin{0.0f};
};

/// Where a keeper that turns a node as it moves holds its anchored position and local angle (`Node::HoldTurning`).
struct HeldTurn {
    Vec2 anchored{0.0f};
    float angle = 0.0f;
};

/// The axes of a turning node's world transform, as the moves that its keeper holds would have left them.
struct HeldAxes {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
};

/// Moves nodes in every step by writing their poses into records of its own rather than into the nodes, so that a
/// move touches none of a node's memory (see `Node::Hold`).
class PoseKeeper {
public:
    /// The node has been brought up to date and no longer holds its position in `held`: from now on it is written.
    virtual void LetGo(HeldPosition& held) = 0;
    /// The same for a node held turning, in `turn`.
    virtual void LetGo(HeldTurn& turn) = 0;

protected:
    ~PoseKeeper() = default;
};

/// An object in the scene tree: a pose, a rectangle, components and children.
///
/// A node hangs from anchors in its parent's rectangle. Outside the interface rectangles are empty,
/// so there the anchored position and the local position are the same thing.
class Node final : public Lifetime {
public:
    /// A new, active, empty node; at the top of the scene when it has no parent.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node();

private:
    /// While the node is held, what keeps its pose and where: its position in `_held`, or, held turning, its anchored
    /// position and angle in `_turn` and its world transform in `_axes` and `_origin`. Only bringing a held node up
    /// to date reads them.
    PoseKeeper* _keeper = nullptr;
    union {
        HeldPosition* _held = nullptr;
        HeldTurn* _turn;
    };
    const HeldAxes* _axes = nullptr;
    const Vec2* _origin = nullptr;

public:
    /// Raised when its own position is set to another, but not when it moves with its parent. It begins the
    /// line that a move reads and writes (see the members below). Asking for it ends a hold, as a held node
    /// is not told of its moves.
    const Signal<>& OnMoved() const {
        EndHold();
        return _onMoved;
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this node, for messages.
    std::string FullName() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The physics layer.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Destroys the node and all below it at the end of the frame. Asking twice is harmless.
    void Destroy();
    /// Lets the tree that this node is in survive scene loads.
    void KeepAcrossScenes();

    /// An event in every frame in which the node is active. It ends with the node.
    Stream<> Frames();
    /// Runs `action` from the next frame on, in every frame in which the node is active, until `owner` or
    /// the node ends.
    Subscription EachActiveFrame(const Lifetime& owner, std::function<void()> action);

    // Hierarchy

    /// Null at the top of the scene.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// Calls `visit` with each active child, in order, without touching the others: a pool keeps
    /// thousands of idle ones, which the cameras would otherwise look at in every frame. `visit`
    /// must not add, remove or reorder this node's children.
    template <class Visit>
    void ForEachActiveChild(Visit&& visit) const {
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (_childIsActive[i]) visit(*_children[i]);
    }
    /// Whether the child at `index` of `Children()` is active, without reading the child.
    bool IsChildActive(std::size_t index) const { return _childIsActive[index]; }
    /// Grows when a child comes, goes, or changes its place in the order, its activity, size or pivot.
    unsigned ChildRevision() const { return _childRevision; }
    /// Grows when this node or one below it is deactivated or taken away, or says that it has shrunk
    /// (`NoteShrink`): what was found by walking the active part of this subtree may have lost some of
    /// it since. It does not grow when something is added, so a watcher that waits for what it found
    /// to end looks again at that end.
    unsigned ShrinkRevision() const { return _shrinkRevision; }
    /// Grows the `ShrinkRevision` of this node and of each above it.
    void NoteShrink();
    /// Has every growth of this node's `ShrinkRevision` also counted in `*counter`, or in none when null: one
    /// that waits on many nodes learns so that one of them has shrunk without reading each of them. The
    /// counter must outlive the node, or be taken away first.
    void CountShrinksIn(unsigned* counter) { _shrinkCounter = counter; }
    /// Says that what collecting the drawing order reads of this node has changed: its sortables, their
    /// liveness, layer or order. The node and each above it get a new `DrawingStamp`.
    void NoteDrawingChange();
    /// Taken from a count of all such changes when one happens on this node or below it, or when its
    /// children, their activity or their depth change: a subtree whose stamp is not newer than a walk
    /// gives the same pieces as it gave then. It wraps, so compare by `IsNewer`.
    std::uint32_t DrawingStamp() const { return _drawingStamp; }
    static std::uint32_t LatestDrawingChange();
    static bool IsNewer(std::uint32_t stamp, std::uint32_t than) { return static_cast<std::int32_t>(stamp - than) > 0; }

    /// Where the pieces of a subtree lay in the last row that collected them, for the cameras: kept
    /// here, beside what the walk reads of the node, so that a subtree that has not changed costs the
    /// walk one line of memory.
    struct DrawingPlace {
        /// From the start of the parent's pieces, and how many.
        std::uint32_t offset = 0;
        std::uint32_t count = 0;
        /// The depth that they were collected at.
        float depth = 0.0f;
        /// The walk in which they were placed; nought when the node has a new parent since.
        std::uint32_t placedIn = 0;
    };
    DrawingPlace& LastDrawingPlace() const { return _drawingPlace; }
    /// The walk that last went through the children of this node.
    std::uint32_t& LastDrawingWalk() const { return _drawingWalk; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Whether `ancestor` is this node or above it.
    bool IsWithin(const Node& ancestor) const;
    /// The direct child of that name.
    Handle<Node> FindChild(std::string_view name) const;

    /// Visits this node and those below it, depth first, until `visit` returns false.
    /// Says whether it got to the end. `visit` must not reparent nodes.
    bool Walk(Search search, const std::function<bool(Node&)>& visit);

    // Components. `T` may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Those of its components that have a place in the drawing order, in the order they came. The
    /// cameras go through them in every frame, which is quicker than asking every component.
    std::span<Sortable* const> Sortables() const { return _sortables; }
    /// The index of the first of its components from `index` on whose class acts on contacts, or one at or
    /// past the end. Most of a node's components do not, and a contact need not read them. From the 64th
    /// on, each is taken as one that does.
    std::size_t NextOnContacts(std::size_t index) const {
        if (index >= kContactBits) return index;
        const std::uint64_t later = _onContacts >> index;
        return later ? index + static_cast<std::size_t>(std::countr_zero(later)) : kContactBits;
    }

    template <class T>
    T& Add() {
        Component& component = Attach(std::make_unique<T>(), kActsOnContacts<T>);
        component.Wake();
        component.RefreshLive();
        return static_cast<T&>(component);
    }

    template <class T>
    Handle<T> Get() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) return {*match, *component};
        return {};
    }

    template <class T>
    Handle<T> GetOrAdd() {
        Handle<T> existing = Get<T>();
        return existing ? existing : Handle<T>(Add<T>());
    }

    /// The first `T` on this node or below it.
    template <class T>
    Handle<T> FindInChildren(Search search = Search::Active) {
        Handle<T> found;
        Walk(search, [&found](Node& node) { return !(found = node.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Handle<T>> FindAllInChildren(Search search = Search::Active) {
        std::vector<Handle<T>> found;
        Walk(search, [&found](Node& node) {
            for (const auto& component : node._components)
                if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(*match, *component);
            return true;
        });
        return found;
    }

    /// The nearest `T` on this node or above it.
    template <class T>
    Handle<T> FindInParents() const {
        for (const Node* node = this; node; node = node->Parent())
            if (Handle<T> found = node->Get<T>()) return found;
        return {};
    }

    // Pose. Angles are degrees counter-clockwise.

    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    Vec2 LocalPosition() const { return AnchorPoint() + AnchoredPosition(); }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// Where the anchored position counts from in the parent, which only the node's anchors and pivot
    /// and the parent's size and pivot change.
    Vec2 AnchorPoint() const;

    /// From 0 up to 360.
    float Angle() const;
    void SetAngle(float degrees);
    float LocalAngle() const {
        if (_stale & kTurned) [[unlikely]]
            _angle = _turn->angle;
        return _angle;
    }
    void SetLocalAngle(float degrees);
    /// The unit vector along the node's own y axis, in the world.
    Vec2 Up() const { return HeadingToDirection(Angle()); }

    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    Vec2 WorldScale() const;

    /// Of things with the same sorting layer and order, the smaller depth is drawn in front.
    float Depth() const { return _depth + (_parent ? _parent->Depth() : 0.0f); }
    float LocalDepth() const { return _depth; }
    void SetLocalDepth(float depth);

    const Transform& WorldTransform() const {
        if (_stale) Refresh();
        return _world;
    }
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Point(world); }

    // Rectangle. Anchors and the pivot are fractions, from the lower left.

    Vec2 AnchoredPosition() const {
        if (_stale & kHeld) [[unlikely]]
            _anchoredPosition = (_stale & kTurned) ? _turn->anchored : _held->anchored;
        return _anchoredPosition;
    }
    void SetAnchoredPosition(Vec2 position);
    /// `SetAnchoredPosition`, for a caller that has worked out where in the world that puts the node, as
    /// `Position` would then give it: a node whose world transform is up to date keeps it, with its origin
    /// moved, rather than working it all out again when it is next read. Says whether the position was
    /// another than the node's.
    bool SetAnchoredPosition(Vec2 position, Vec2 worldPosition);
    /// `SetLocalAngle` and then `SetAnchoredPosition`, for a caller that has worked out the world transform
    /// that they give, as `WorldTransform` would then give it. Says whether the position was another.
    bool SetLocalPose(Vec2 position, float degrees, const Transform& world);
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - _sizeDelta)); }
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    /// Asks the processor ahead of use for what moving the node and reading its place touch, for a walk
    /// over many nodes that lie wherever the heap put them.
    void FetchPlace() const {
        __builtin_prefetch(&_stale);
        __builtin_prefetch(&_parent);
    }

    // Holding. A keeper that moves a node in every step, and so would write a line of memory that is hardly ever
    // in the caches, can hold the node's position itself instead: every read of the pose through the node first
    // takes it from there, and every write and change of the node's own geometry, a new parent, a first child or
    // asking for `OnMoved` ends the hold. So the node reads as it would had every move been written to it. The
    // keeper's moves are those of `SetAnchoredPosition(position, worldPosition)`: one to an anchored position
    // that equals the held one leaves all as it is, and another sets both, `worldPosition` as the origin. A node
    // held turning takes its angle and its whole world transform from the keeper too, whose moves are those of
    // `SetLocalPose` to another position.

    /// Begins to hold the node's position in `held`, which it fills in, for `keeper`, unless the node has
    /// children, whose transforms a move must mark, or listeners to its moves. Says whether it holds.
    bool Hold(PoseKeeper& keeper, HeldPosition& held);
    /// `Hold` for a keeper that also turns the node, which holds its anchored position and angle in `turn` and its
    /// world transform's axes and origin in `axes` and `origin`, all of which it fills in; only while the transform
    /// is up to date, as the moves that it holds write the whole of it.
    bool HoldTurning(PoseKeeper& keeper, HeldTurn& turn, HeldAxes& axes, Vec2& origin);
    /// The keeper holds the position in `held` from now on, a copy of where it did.
    void MoveHold(HeldPosition& held) { _held = &held; }
    /// The same for a node held turning.
    void MoveHold(HeldTurn& turn, const HeldAxes& axes, const Vec2& origin) {
        _turn = &turn;
        _axes = &axes;
        _origin = &origin;
    }
    /// Brings the node up to date and ends its hold, if any.
    void EndHold() const {
        if (_stale & kHeld) [[unlikely]]
            LetHoldGo();
    }
    bool IsHeld() const { return (_stale & kHeld) != 0; }

private:
    friend class SceneTree;
    friend class TreeBuilder;

    explicit Node(std::string name);

    /// `actsOnContacts`: whether its class has an `OnTriggerEnter` of its own (`kActsOnContacts`).
    Component& Attach(std::unique_ptr<Component> component, bool actsOnContacts = true);
    std::unique_ptr<Node> Detach();
    /// Puts a child at `index`, or last.
    void Adopt(std::unique_ptr<Node> child, std::size_t index);
    /// Counts a child coming or going. When the count comes round to where it began, every child is told its place
    /// again, so that a child whose count is from before cannot take it for the present one.
    void CountChildOrderChange();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Node*>& changed);
    /// Says whether the value is a new one.
    bool SetGeometry(Vec2& field, Vec2 value);
    void MarkDirty();
    void MarkChildrenDirty();
    /// Raises `OnMoved` for its listeners, out of line, so that the moves written here do not keep the
    /// registers that telling takes.
    void TellMoved() const;
    /// `EndHold` for a node that is held, out of line, so that the writes that test for a hold keep no registers
    /// for it.
    void LetHoldGo() const;
    /// Ends the hold of a node that has been brought up to date.
    void Release() const;
    void BringUpToDate() const {
        if (_stale & kTurned) {
            _anchoredPosition = _turn->anchored;
            _angle = _turn->angle;
        } else {
            _anchoredPosition = _held->anchored;
        }
        if (!(_stale & kDirty)) TakeHeldTransform();
    }
    /// A held node's world transform as the keeper's moves left it, where it is not to be worked out again.
    void TakeHeldTransform() const {
        if (_stale & kTurned)
            _world = {_axes->x, _axes->y, *_origin};
        else
            _world.origin = _held->origin;
    }
    /// Brings a held node's world transform up to date, and works out a dirty one's.
    void Refresh() const;
    void UpdateWorldTransform() const;

    // What moving a node and reading its place touch lies together, and what a walk down the tree reads of
    // it lies in a cache line of its own: a step reads them for thousands of nodes, and a frame for every
    // node on the screen, mostly after the renderer has emptied the caches. A move that keeps the world
    // transform, turned or not, reads and writes only the line from `_onMoved` to `_scale`; working the
    // transform out again also reads the parent and the anchors, in the line after. A change of activity,
    // which each bullet and effect has as it is handed out and taken back, reads the flags, that line of the
    // parent, and the line of `_components`, and an end of activity also writes `_drawingStamp`: not the first
    // line, nor the walk's.
    alignas(64) Signal<> _onMoved;
    /// What is out of date in the pose: the world transform is to be worked out again (`kDirty`), and the pose
    /// is held by a keeper (`kHeld`), turning (`kTurned`) or not. One byte, so that a read of a node that is none
    /// of these tests it once.
    static constexpr std::uint8_t kDirty = 1;
    static constexpr std::uint8_t kHeld = 2;
    static constexpr std::uint8_t kTurned = 4;
    mutable std::uint8_t _stale = kDirty;
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    /// Whether `_children` has any, so that moving a node does not read another line to find out.
    bool _hasChildren = false;
    /// Written by a read while the node is held turning.
    mutable float _angle = 0.0f;
    mutable Transform _world;
    /// Written by a read while the node is held.
    mutable Vec2 _anchoredPosition{0.0f};
    Vec2 _scale{1.0f};
    Node* _parent = nullptr;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0.0f};
    /// Where it last was among its siblings, which is mostly where it still is, and the parent's `_childOrder`
    /// when it was found there: while that stands, the place is sure, and a change of activity need not read the
    /// parent's list to make sure of it.
    mutable std::uint32_t _siblingHint = 0;
    mutable std::uint32_t _siblingOrder = 0;

public:
    /// Raised when `IsActiveInHierarchy` changes.
    Signal<bool> OnActiveChanged;
    /// Raised just before the components' `OnDestroy`. It lies here, away from the first line, which holds what a
    /// held node is brought up to date from.
    Signal<> OnDestroying;

private:
    // What the walk reads of a node that it goes into lies in this line.
    alignas(64) std::vector<Sortable*> _sortables;
    std::vector<std::unique_ptr<Node>> _children;
    mutable std::uint32_t _drawingWalk = 0;

    // All that the walk reads of a child that has not changed lies in this line.
    /// Beside `_children`, each child's `IsActive`.
    alignas(64) std::vector<bool> _childIsActive;
    float _depth = 0.0f;
    std::uint32_t _drawingStamp;
    mutable DrawingPlace _drawingPlace;

    // What a change of activity reads of the node beyond its flags and the line of its parent lies in this line,
    // with what holding it writes and letting it go reads, which a bullet's birth and death do as well.
    alignas(64) std::vector<std::unique_ptr<Component>> _components;
    unsigned _childRevision = 0;
    unsigned _shrinkRevision = 0;
    unsigned* _shrinkCounter = nullptr;
    /// A bit for each of the first `kContactBits` components, set for those whose class acts on contacts.
    static constexpr std::size_t kContactBits = 63;
    std::uint64_t _onContacts = 0;

    /// Grows whenever a child comes or goes, which may move the others (`CountChildOrderChange`).
    std::uint32_t _childOrder = 0;
    std::string _name;
    std::string _tag;
    std::string _layer;
    bool _isKept = false;
};

// The moves that a step makes for thousands of bullets, written here so that each costs no call.

inline bool Node::SetAnchoredPosition(Vec2 position, Vec2 worldPosition) {
    EndHold();
    if (position == _anchoredPosition) return false;
    _anchoredPosition = position;
    // A node that is to be worked out again takes the new position then.
    if (!(_stale & kDirty)) {
        _world.origin = worldPosition;
        if (_hasChildren) MarkChildrenDirty();
    }
    if (_onMoved.HasListeners()) [[unlikely]]
        TellMoved();
    return true;
}

inline bool Node::SetLocalPose(Vec2 position, float degrees, const Transform& world) {
    EndHold();
    const bool isTurned = degrees != _angle;
    const bool isMoved = position != _anchoredPosition;
    if (isTurned) _angle = degrees;
    if (isMoved) _anchoredPosition = position;
    // A turn alone keeps the old position, which the caller's transform need not have been worked out from.
    if (!(_stale & kDirty) && isMoved) {
        _world = world;
        if (_hasChildren) MarkChildrenDirty();
    } else if (isTurned) {
        MarkDirty();
    }
    if (isMoved && _onMoved.HasListeners()) [[unlikely]]
        TellMoved();
    return isMoved;
}

/// The node that a scene's field refers to. See docs/scenes.md.
Node& ResolveReference(const Json& json, const ReadContext& context);

template <class T>
void ReadValue(const Json& json, Handle<T>& handle, const ReadContext& context) {
    Node& node = ResolveReference(json, context);
    if constexpr (std::is_same_v<T, Node>) {
        handle = node;
    } else if (!(handle = node.Get<T>())) {
        throw JsonError(json.Dump() + " has no " + TypeName(typeid(T)));
    }
}

}  // namespace engine
