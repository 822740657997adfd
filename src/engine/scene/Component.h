#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Stream.h"
#include "engine/data/Record.h"

/// Lists the fields that scenes and templates may set; put it last in the class. The key of
/// `_speed` or `Speed` is "speed". They are read before `Awake`.
#define ENGINE_FIELDS(Base, ...)                              \
public:                                                       \
    void ReadFields(::engine::FieldReader& reader) override { \
        Base::ReadFields(reader);                             \
        reader(#__VA_ARGS__, __VA_ARGS__);                    \
    }

namespace engine {

class Collider;
struct ContactFilter;
class Node;
class Sortable;

/// A piece of behaviour on a node. It lives as long as the node, and owns what it starts.
///
/// Each begins a cache line, so that what a change of its node's activity reads of it, from its table of
/// calls to its flags, lies in that one line: thousands of bullets and effects are handed out and taken back
/// in a step, each with a few components that have not been touched since their last use.
class alignas(64) Component : public Lifetime {
public:
    /// Leaves the tree's lists at once, so that they never hold one that is gone.
    virtual ~Component();

    engine::Node& Node() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return _isLive; }

    /// Runs `action` from the next frame on, in every frame in which the node is active.
    Subscription EachFrame(std::function<void()> action);

    virtual void ReadFields(FieldReader& reader) { reader.Field("enabled", _isEnabled); }
    /// A collider of this node has begun to touch `other`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Adds to the filter of this node's colliders the categories that this component gives them, and
    /// those that it acts on in `OnTriggerEnter`. Pairs that no component acts on are never made, so
    /// a class that overrides that must override this too (the registry checks it).
    virtual void FilterContacts(ContactFilter& /*filter*/) const {}
    /// Asked once, as the component joins its node, which keeps those that cameras sort apart.
    virtual Sortable* AsSortable() { return nullptr; }

protected:
    /// Tells the node, once there is one, that what the cameras sort it by has changed.
    void NoteDrawingChange();
    /// On creation, active or not, once every field and reference of the new tree is set.
    virtual void Awake() {}
    /// Once, before the first frame in which the component is live.
    virtual void Start() {}
    /// On real changes of `IsLive` only, and not when a scene is torn down.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// From within its own `LateUpdate`, for a component that has found that it needs no more of them:
    /// it leaves the frame loop's late calls for good, as one that never overrode them does.
    void StopLateUpdates() { _hasLateUpdate = false; }

private:
    friend class engine::Node;
    friend class SceneTree;
    friend class TreeBuilder;

    // Every frame while live; the late one after tweens. A component that overrides neither drops
    // out of the frame loop, which is why an override must not call these.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }

    void Wake();
    /// `isDrawingNoted`: those above the node have new drawing stamps already, and the node has one if it needs
    /// one, as a change of their activity gives them, so that a sortable need not give them others.
    void RefreshLive(bool isDrawingNoted = false);

    engine::Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _isStarted = false;
    /// In the tree's lists of those to update, and of those to update late.
    bool _isScheduled = false;
    bool _isScheduledLate = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    /// Where it is in those lists, while it is in them.
    std::uint32_t _updateSlot = 0;
    std::uint32_t _lateSlot = 0;
};

namespace detail {

template <class C, class R, class... A>
C ClassOf(R (C::*)(A...));
template <class C, class R, class... A>
C ClassOf(R (C::*)(A...) const);

/// The class whose override `T` uses.
template <class T>
using TriggerClass = decltype(ClassOf(&T::OnTriggerEnter));
template <class T>
using FilterClass = decltype(ClassOf(&T::FilterContacts));

}  // namespace detail

/// Whether components of class `T` act on contacts, having an `OnTriggerEnter` of their own. Their nodes
/// tell the contacts only to those, as the others' would do nothing.
template <class T>
constexpr bool kActsOnContacts = !std::is_same_v<detail::TriggerClass<T>, Component>;

}  // namespace engine
