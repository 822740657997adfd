/*
 * Holds the fighter being dragged and, on release, looks among the colliders it overlaps for a
 * partner with the same MergeIndex.
 */
#include "garage/input/MergeInputController.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

using namespace engine;

void MergeInputController::Start() {
    EachFrame([this] {
        if (Input::PointerReleased()) Release();
    });
}

void MergeInputController::SelectMergeFighter(engine::Node& fighter) {
    _selectPlayer = PlacedFighter(*fighter.Get<Player>());
    _selectPlayer->StartMovement();
}

void MergeInputController::Release() {
    // Emptied before the signal is raised, so the drag is already over for its listeners.
    const PlacedFighter dragged = std::exchange(_selectPlayer, {});
    if (!dragged) return;
    // The first match ends the search, so one release merges at most one pair.
    for (const Handle<Collider>& hit : Physics::Overlap(*dragged->PlayerCollider)) {
        const Handle<Player> other = hit->Node().Get<Player>();
        if (other && other.Get() != &*dragged && other->MergeIndex == dragged->MergeIndex)
            return OnSuccessMerge.Raise(dragged->Merge(), other->Merge());
    }
}
