#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

namespace engine {

Component::~Component() {
    if (_isScheduled || _isScheduledLate) SceneTree::Get().Unlist(*this);
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshLive();
}

Subscription Component::EachFrame(std::function<void()> action) {
    return _node->EachActiveFrame(*this, std::move(action));
}

void Component::NoteDrawingChange() {
    if (_node) _node->NoteDrawingChange();
}

void Component::Wake() {
    Guarded([this] { Awake(); });
    _isAwake = true;
}

void Component::RefreshLive(bool isDrawingNoted) {
    const bool isLive = _isAwake && _isEnabled && _node->IsActiveInHierarchy();
    if (isLive == _isLive) return;
    _isLive = isLive;
    if (!isDrawingNoted && AsSortable()) _node->NoteDrawingChange();
    if (isLive) {
        // Most that come back to life, such as a pool's bullets, have started, and want no calls or are still
        // listed for those that they want: the tree would find nothing to do.
        if (!_isStarted || (_hasUpdate && !_isScheduled) || (_hasLateUpdate && !_isScheduledLate))
            SceneTree::Get().Schedule(*this);
    } else if (_isScheduled || _isScheduledLate) {
        SceneTree::Get().NoteStopped(*this);
    }
    Guarded([this, isLive] { isLive ? OnEnable() : OnDisable(); });
}

}  // namespace engine
