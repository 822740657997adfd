#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

/// Where the pointer meets the interface. Points are in pixels of the logical screen.
namespace engine::Pointer {

/// The ray-cast targets at a point, front to back.
std::vector<Handle<Graphic>> Raycast(Vec2 screenPoint);

bool IsOverUi(Vec2 screenPoint);
/// For the primary pointer.
bool IsOverUi();

/// For the window: lets the scroll view at a point take a turn of the wheel (positive: away from
/// the player). False when there is none, and the turn is free to be a pinch.
bool OfferWheel(Vec2 screenPoint, float notches);

/// For the frame loop: routes this frame's input to the widgets.
void Update();

}  // namespace engine::Pointer
