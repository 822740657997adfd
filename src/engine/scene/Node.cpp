#include "engine/scene/Node.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/SceneTree.h"

namespace engine {
namespace {

/// For `Adopt`: after the children that are there.
constexpr std::size_t kLastPlace = std::numeric_limits<std::size_t>::max();

/// Counts the changes that collecting the drawing order could see.
std::uint32_t gDrawingChanges = 0;

}  // namespace

Node::Node(std::string name) : _drawingStamp(++gDrawingChanges), _name(std::move(name)) {}

std::uint32_t Node::LatestDrawingChange() {
    return gDrawingChanges;
}

void Node::NoteDrawingChange() {
    const std::uint32_t stamp = ++gDrawingChanges;
    for (Node* node = this; node; node = node->_parent) node->_drawingStamp = stamp;
}

void Node::SetLocalDepth(float depth) {
    if (std::bit_cast<std::uint32_t>(depth) == std::bit_cast<std::uint32_t>(_depth)) return;
    _depth = depth;
    NoteDrawingChange();
}

Node& Node::Create(std::string name, Node* parent) {
    if (!parent) parent = &SceneTree::Get().Root();
    std::unique_ptr<Node> created(new Node(std::move(name)));
    Node& node = *created;
    parent->Adopt(std::move(created), kLastPlace);
    node._isActiveInHierarchy = parent->_isActiveInHierarchy;
    return node;
}

Node::~Node() {
    // Its keeper outlives its holds.
    if (IsHeld()) LetHoldGo();
    // The components go before the children, while the node's name and signals still stand, whatever
    // the order in which the members lie.
    _sortables.clear();
    _components.clear();
    _childIsActive.clear();
    _children.clear();
}

std::string Node::FullName() const {
    return Parent() ? Parent()->FullName() + "/" + _name : _name;
}

// Those above the node get new stamps, as their children have changed. The node and those below it get theirs as
// they go off (`CollectActivityChanges`), and none as they come on: a walk takes a node's pieces from the last walk
// only if that reached it, and one that has gone off since has a stamp newer than that walk.
void Node::SetActive(bool isActive) {
    if (isActive == _isActive) return;
    if (!isActive) NoteShrink();
    _isActive = isActive;
    _parent->_childIsActive[SiblingIndex()] = isActive;
    ++_parent->_childRevision;
    _parent->NoteDrawingChange();
    RefreshActivity();
}

// Every flag is right before the first callback runs, since a callback may look at any of them.
void Node::RefreshActivity() {
    // One list for every call, rather than one made for each of the thousands of bullets and effects
    // handed out and taken back in a step; a callback that changes activity again has the part after this
    // call's own, and gives it back.
    thread_local std::vector<Node*> changed;
    const std::size_t first = changed.size();
    CollectActivityChanges(changed);
    const std::size_t end = changed.size();
    const bool isActive = _isActiveInHierarchy;
    for (std::size_t place = first; place < end; ++place) {
        Node* node = changed[place];
        // Those above it have new stamps already, and it has one if it needs one (see `SetActive`).
        for (std::size_t i = 0; i < node->_components.size(); ++i) node->_components[i]->RefreshLive(true);
        if (node->_isActiveInHierarchy == isActive) Guarded([=] { node->OnActiveChanged.Raise(isActive); });
    }
    changed.resize(first);
}

void Node::CollectActivityChanges(std::vector<Node*>& changed) {
    const bool isActive = _isActive && _parent->_isActiveInHierarchy;
    if (isActive == _isActiveInHierarchy) return;
    _isActiveInHierarchy = isActive;
    // Its parent has a new stamp as well, or is where the change began.
    if (!isActive) _drawingStamp = ++gDrawingChanges;
    changed.push_back(this);
    // Most have none, and the list of children lies in a line that nothing else here reads.
    if (!_hasChildren) return;
    for (const auto& child : _children) child->CollectActivityChanges(changed);
}

void Node::NoteShrink() {
    for (Node* node = this; node; node = node->_parent) {
        ++node->_shrinkRevision;
        if (node->_shrinkCounter) ++*node->_shrinkCounter;
    }
}

void Node::Destroy() {
    SceneTree::Get().QueueDestruction(*this);
}

void Node::KeepAcrossScenes() {
    if (Parent()) {
        Parent()->KeepAcrossScenes();
    } else {
        _isKept = true;
    }
}

Stream<> Node::Frames() {
    return Stream<>([node = Handle(*this)](Scope& scope, Stream<>::Sink sink) {
        if (node) node->EachActiveFrame(scope.Inner(), std::move(sink));
    });
}

Subscription Node::EachActiveFrame(const Lifetime& owner, std::function<void()> action) {
    return EveryFrameWhile(owner, AliveFlag(), _isActiveInHierarchy, std::move(action));
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = &SceneTree::Get().Root();
    if (parent == _parent) return;
    EndHold();
    if (parent->IsWithin(*this)) throw Error("Cannot put " + FullName() + " inside itself");

    const Vec2 position = Position();
    const float angle = Angle();
    const Vec2 scale = WorldScale();
    const float depth = Depth();
    parent->Adopt(Detach(), kLastPlace);
    MarkDirty();
    if (keep == Keep::WorldPose) {
        const Vec2 parentScale = parent->WorldScale();
        if (parentScale.x != 0.0f && parentScale.y != 0.0f) _scale = scale / parentScale;
        _depth = depth - parent->Depth();
        SetAngle(angle);
        SetPosition(position);
    }
    RefreshActivity();
}

std::unique_ptr<Node> Node::Detach() {
    NoteShrink();
    NoteDrawingChange();
    auto place = static_cast<std::ptrdiff_t>(SiblingIndex());
    auto& siblings = _parent->_children;
    std::unique_ptr<Node> self = std::move(siblings[place]);
    siblings.erase(siblings.begin() + place);
    _parent->_childIsActive.erase(_parent->_childIsActive.begin() + place);
    _parent->_hasChildren = !siblings.empty();
    ++_parent->_childRevision;
    _parent->CountChildOrderChange();
    return self;
}

void Node::Adopt(std::unique_ptr<Node> child, std::size_t index) {
    // A held node's moves would not mark the child.
    EndHold();
    index = std::min(index, _children.size());
    child->_parent = this;
    child->_drawingPlace.placedIn = 0;
    child->NoteDrawingChange();
    _childIsActive.insert(_childIsActive.begin() + static_cast<std::ptrdiff_t>(index), child->_isActive);
    Node& adopted = *child;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    _hasChildren = true;
    ++_childRevision;
    CountChildOrderChange();
    adopted._siblingHint = static_cast<std::uint32_t>(index);
    adopted._siblingOrder = _childOrder;
}

void Node::CountChildOrderChange() {
    if (++_childOrder != 0) return;
    // Come round, the count could meet a child's from before: each child takes its present place again.
    for (std::uint32_t index = 0; index < _children.size(); ++index) {
        _children[index]->_siblingHint = index;
        _children[index]->_siblingOrder = 0;
    }
}

int Node::SiblingIndex() const {
    if (_siblingOrder != _parent->_childOrder) {
        const auto& siblings = _parent->_children;
        if (_siblingHint >= siblings.size() || siblings[_siblingHint].get() != this)
            _siblingHint = static_cast<std::uint32_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                                                      siblings.begin());
        _siblingOrder = _parent->_childOrder;
    }
    return static_cast<int>(_siblingHint);
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *_parent;
    parent.Adopt(Detach(), static_cast<std::size_t>(std::max(index, 0)));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Handle<Node> Node::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name) return *child;
    return {};
}

bool Node::Walk(Search search, const std::function<bool(Node&)>& visit) {
    if (!visit(*this)) return false;
    for (std::size_t i = 0; i < _children.size(); ++i)
        if ((search == Search::All || _childIsActive[i]) && !_children[i]->Walk(search, visit)) return false;
    return true;
}

Component& Node::Attach(std::unique_ptr<Component> component, bool actsOnContacts) {
    component->_node = this;
    if (actsOnContacts && _components.size() < kContactBits) _onContacts |= std::uint64_t{1} << _components.size();
    if (Sortable* sortable = component->AsSortable()) {
        _sortables.push_back(sortable);
        NoteDrawingChange();
    }
    return *_components.emplace_back(std::move(component));
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

float Node::Angle() const {
    const float angle = std::fmod(LocalAngle() + (_parent ? _parent->Angle() : 0.0f), 360.0f);
    return angle < 0.0f ? std::fmod(angle + 360.0f, 360.0f) : angle;
}

void Node::SetAngle(float degrees) {
    SetLocalAngle(degrees - _parent->Angle());
}

void Node::SetLocalAngle(float degrees) {
    EndHold();
    if (degrees == _angle) return;
    _angle = degrees;
    MarkDirty();
}

void Node::SetLocalScale(Vec2 scale) {
    SetGeometry(_scale, scale);
}

Vec2 Node::WorldScale() const {
    return _parent ? _scale * _parent->WorldScale() : _scale;
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (SetGeometry(_anchoredPosition, position)) _onMoved.Raise();
}

void Node::TellMoved() const {
    _onMoved.Raise();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    SetGeometry(_anchorMin, min);
    SetGeometry(_anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    if (SetGeometry(_pivot, pivot)) ++_parent->_childRevision;
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (SetGeometry(_sizeDelta, sizeDelta)) ++_parent->_childRevision;
}

Vec2 Node::Size() const {
    if (_anchorMin == _anchorMax || !_parent) return _sizeDelta;
    return _sizeDelta + _parent->Size() * (_anchorMax - _anchorMin);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return Vec2(0.0f);
    return _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

bool Node::SetGeometry(Vec2& field, Vec2 value) {
    EndHold();
    if (value == field) return false;
    field = value;
    MarkDirty();
    return true;
}

// A node is only ever cleaned after its parent, so below a dirty node all are dirty already.
void Node::MarkDirty() {
    if (_stale & kDirty) return;
    _stale |= kDirty;
    MarkChildrenDirty();
}

void Node::MarkChildrenDirty() {
    if (!_hasChildren) return;
    for (const auto& child : _children) child->MarkDirty();
}

bool Node::Hold(PoseKeeper& keeper, HeldPosition& held) {
    if (_hasChildren || _onMoved.HasListeners()) return false;
    EndHold();
    held = {_anchoredPosition, _world.origin};
    _keeper = &keeper;
    _held = &held;
    _stale |= kHeld;
    return true;
}

bool Node::HoldTurning(PoseKeeper& keeper, HeldTurn& turn, HeldAxes& axes, Vec2& origin) {
    if (_hasChildren || _onMoved.HasListeners()) return false;
    EndHold();
    if (_stale & kDirty) return false;
    turn = {_anchoredPosition, _angle};
    axes = {_world.x, _world.y};
    origin = _world.origin;
    _keeper = &keeper;
    MoveHold(turn, axes, origin);
    _stale |= kHeld | kTurned;
    return true;
}

void Node::LetHoldGo() const {
    BringUpToDate();
    Release();
}

void Node::Release() const {
    const bool isTurned = (_stale & kTurned) != 0;
    _stale &= static_cast<std::uint8_t>(~(kHeld | kTurned));
    if (isTurned)
        _keeper->LetGo(*_turn);
    else
        _keeper->LetGo(*_held);
}

void Node::Refresh() const {
    if (!(_stale & kHeld)) return UpdateWorldTransform();
    // Only the transform is read here: what else is held is taken when it is read.
    if (!(_stale & kDirty)) return TakeHeldTransform();
    BringUpToDate();
    UpdateWorldTransform();
    // Where the moves that the keeper holds leave it, until the next. The transform of one held turning is no longer
    // the keeper's, whose moves would write all of it: it is written from now on.
    if (_stale & kTurned) return Release();
    _held->origin = _world.origin;
}

void Node::UpdateWorldTransform() const {
    // Brought up to date already, if held.
    const Transform local = Transform::From(AnchorPoint() + _anchoredPosition, _angle, _scale);
    _world = _parent ? _parent->WorldTransform() * local : local;
    _stale &= static_cast<std::uint8_t>(~kDirty);
}

}  // namespace engine
