#pragma once

#include "engine/ui/pointer/PointerHandler.h"

namespace engine {

/// Lets the player drag and fling its `content` behind the node's rectangle, with elastic ends.
/// Code may move the content too. Children of the content that are out of sight are not drawn.
class ScrollView : public PointerHandler {
public:
    /// Raised with the normalised position, at most once a frame, when the content has moved.
    Signal<Vec2> OnScrolled;

    engine::Node& Content() const { return *_content; }

    /// From (0, 0), where the content's lower left corner shows, to (1, 1); a list starts at y = 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls at once, and just far enough, to show a node of the content.
    void Reveal(const engine::Node& node);
    /// Scrolls as the wheel does; positive is towards the start.
    void Turn(float notches);
    void StopMovement() { _velocity = Vec2(0.0f); }

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool TakesDrags() const override { return true; }
    void HandleTouch() override { StopMovement(); }
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;

    Vec2 Axes() const { return Vec2(_horizontal, _vertical); }
    Rect Range() const;
    void MoveWithinRange(Vec2 position);
    void Coast();
    void ShowThumb();

    Handle<engine::Node> _content;
    /// An optional bar that shows, inside its parent, which part of a vertical list is in view.
    Handle<engine::Node> _thumb;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    bool _elastic = true;

    bool _isDragging = false;
    Vec2 _grabOffset{0.0f};
    Vec2 _velocity{0.0f};
    Vec2 _lastPosition{0.0f};

    ENGINE_FIELDS(PointerHandler, _content, _thumb, _horizontal, _vertical, _inertia, _elastic)
};

}  // namespace engine
