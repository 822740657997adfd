/*
 * Checks for a press each frame and passes it to the signal of the object beneath. Awake registers
 * the kinds, and their order decides which wins where several overlap.
 */
#include "garage/input/GameInputController.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Pointer.h"

using namespace engine;

namespace {

constexpr std::string_view kTouchLayer = "Touch";

}  // namespace

void GameInputController::Awake() {
    AddInputOrder(TouchTag::kSupplyShip, OnPressedDownSupplyShip);
    AddInputOrder(TouchTag::kMergeAirplane, OnPressedDownMergeFighter);
    AddInputOrder(TouchTag::kAnimal, OnPressedDownAnimal);
    AddInputOrder(TouchTag::kAirplane, OnPressedDownAirplane);
}

void GameInputController::Start() {
    _mainCamera = Camera::Main();
    EachFrame([this] {
        if (_isInterectable && Input::PointerPressed()) RouteTap();
    });
}

void GameInputController::AddInputOrder(std::string tag, const PressEvent& action) {
    // Only the signal's address is kept.
    _inputOrder.emplace_back(std::move(tag), &action);
}

void GameInputController::DisableInput(std::string tag) {
    _disableList.insert(std::move(tag));
}

void GameInputController::EnableInput(const std::string& tag) {
    // Erases a single entry by iterator; erasing by value would drop them all. After two disables,
    // one enable leaves the kind disabled.
    if (auto found = _disableList.find(tag); found != _disableList.end()) _disableList.erase(found);
}

GameInputController::Hit GameInputController::HitAt(Vec2 place) const {
    const auto hits = Physics::OverlapPoint(place, kTouchLayer);
    // Kinds are the outer loop, so an earlier kind wins wherever its collider lies among the hits.
    // Within a kind, the last hit wins.
    for (const auto& [tag, action] : _inputOrder) {
        if (_disableList.contains(tag)) continue;
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
            if (const engine::Node& area = (*hit)->Node(); area.Tag() == tag && area.Parent())
                return {area.Parent(), action};
    }
    return {};
}

void GameInputController::RouteTap() {
    // A second finger or a control under the pointer raises nothing, not even OnNotPressed.
    if (Input::TouchCount() > 1 || Pointer::IsOverUi()) return;

    const Hit hit = HitAt(_mainCamera->ScreenToWorld(Input::PointerPosition()));
    if (hit.object) return hit.action->Raise(*hit.object);
    OnNotPressed.Raise();
}
