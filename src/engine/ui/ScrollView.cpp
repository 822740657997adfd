#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

// Lengths are in canvas units. The shares are for one frame.
constexpr float kSpeedKept = 0.96f;
constexpr float kSpeedKeptBeyondEnd = 0.5f;
constexpr float kSpringBack = 0.2f;
constexpr float kNewSpeedWeight = 0.4f;
constexpr float kRestingSpeed = 8.0f;
constexpr float kRestingDistance = 0.25f;
/// The most that the content can be pulled beyond an end.
constexpr float kLongestStretch = 220.0f;
constexpr float kWheelNotch = 90.0f;
constexpr float kShortestThumb = 48.0f;

Vec2 Nearest(const Rect& range, Vec2 position) {
    return glm::clamp(position, range.min, range.max);
}

/// The rectangle of `node` in the space of an ancestor. It goes by local poses, which are still
/// good while a popup around both is scaled down to nothing.
Rect RectWithin(const Node& node, const Node& ancestor) {
    Rect rect = node.LocalRect();
    for (const Node* each = &node; each && each != &ancestor; each = each->Parent())
        rect = Transform::From(each->LocalPosition(), each->LocalAngle(), each->LocalScale()).Bounds(rect);
    return rect;
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    Rect range = Range();
    Vec2 position(0.0f, 1.0f);
    for (int axis : {0, 1})
        if (range.Size()[axis] > 0.0f)
            position[axis] = (range.max[axis] - _content->AnchoredPosition()[axis]) / range.Size()[axis];
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::RebuildNow(*_content);
    Rect range = Range();
    MoveWithinRange(range.max - range.Size() * position);
}

void ScrollView::Reveal(const engine::Node& node) {
    Layout::RebuildNow(*_content);
    Rect view = Node().LocalRect();
    Rect rect = RectWithin(node, Node());
    Vec2 shift = glm::max(view.min - rect.min, 0.0f) + glm::min(view.max - rect.max, 0.0f);
    MoveWithinRange(_content->AnchoredPosition() + shift);
}

void ScrollView::Turn(float notches) {
    Vec2 towardsStart = _vertical ? Vec2(0.0f, -1.0f) : Vec2(1.0f, 0.0f);
    MoveWithinRange(_content->AnchoredPosition() + towardsStart * notches * kWheelNotch);
}

void ScrollView::Awake() {
    if (!_content || !_content->IsWithin(Node()) || _content.Get() == &Node())
        throw AuthoringError(Node().FullName() + ": a ScrollView needs a \"content\" below it");
    _lastPosition = _content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (_isDragging) {
        Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / Time::kStep;
        _velocity = _inertia ? glm::mix(_velocity, speed, kNewSpeedWeight) : Vec2(0.0f);
    } else {
        Coast();
    }
    ShowThumb();
    if (std::exchange(_lastPosition, _content->AnchoredPosition()) != _content->AnchoredPosition())
        OnScrolled.Raise(NormalizedPosition());
}

void ScrollView::HandleBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    // Measured from before this frame's movement, so that a flick of a single frame still counts.
    _grabOffset = _content->AnchoredPosition() - ToLocal(Node(), event.position - event.delta);
}

void ScrollView::HandleDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    Vec2 wanted = ToLocal(Node(), event.position) + _grabOffset;
    Vec2 inside = Nearest(Range(), wanted);
    Vec2 beyond = _elastic ? (wanted - inside) * Axes() : Vec2(0.0f);
    _content->SetAnchoredPosition(inside + beyond * kLongestStretch / (glm::abs(beyond) + 2.0f * kLongestStretch));
}

void ScrollView::HandleEndDrag(const PointerEvent&) {
    _isDragging = false;
}

/// The anchored positions that the content can rest at. Content that is smaller than the view
/// rests where its pivot puts it, and along an axis that does not scroll it stays where it is.
Rect ScrollView::Range() const {
    Vec2 position = _content->AnchoredPosition();
    Rect view = Node().LocalRect();
    Rect content = RectWithin(*_content, Node());
    Vec2 spare = glm::max(view.Size() - content.Size(), 0.0f);
    Vec2 highest = position + view.min + spare * _content->Pivot() - content.min;
    Vec2 lowest = highest - glm::max(content.Size() - view.Size(), 0.0f);
    return {lowest * Axes() + position * (1.0f - Axes()), highest * Axes() + position * (1.0f - Axes())};
}

void ScrollView::MoveWithinRange(Vec2 position) {
    StopMovement();
    _content->SetAnchoredPosition(Nearest(Range(), position));
}

void ScrollView::Coast() {
    Vec2 position = _content->AnchoredPosition() + _velocity * Time::kStep;
    Vec2 beyond = position - Nearest(Range(), position);
    // The range carries rounding errors of its own, which must not keep the content trembling.
    if (_velocity == Vec2(0.0f) && glm::length(beyond) < kRestingDistance * kSpringBack) return;

    bool springs = _elastic && glm::length(beyond) > kRestingDistance;
    _content->SetAnchoredPosition(position - beyond * (springs ? kSpringBack : 1.0f));
    for (int axis : {0, 1}) _velocity[axis] *= beyond[axis] == 0.0f ? kSpeedKept : kSpeedKeptBeyondEnd;
    if (glm::length(_velocity) < kRestingSpeed) StopMovement();
}

void ScrollView::ShowThumb() {
    if (!_thumb) return;
    float viewHeight = Node().Size().y;
    float contentHeight = _content->Size().y;
    _thumb->SetActive(contentHeight > viewHeight + kRestingDistance);
    if (!_thumb->IsActive()) return;

    float length = std::min(std::max(viewHeight / contentHeight, kShortestThumb / viewHeight), 1.0f);
    float bottom = std::clamp(NormalizedPosition().y, 0.0f, 1.0f) * (1.0f - length);
    _thumb->SetAnchors({_thumb->AnchorMin().x, bottom}, {_thumb->AnchorMax().x, bottom + length});
}

}  // namespace engine
