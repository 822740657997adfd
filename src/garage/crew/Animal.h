#pragma once

#include "engine/physics/Collider.h"
#include "foundation/records/AnimalData.h"
#include "garage/crew/AnimalController.h"

/// A seated animal, as it is seen on the ship.
class Animal : public engine::Component {
public:
    int InventoryIndex = -1;

    void Init();
    /// Makes it stand still.
    void ResetAnimal();

    const AnimalData& Data() const { return *_data; }
    /// The row must stay in place.
    void SetData(const AnimalData& data);
    void SetAnimalMoveTransform(engine::Node& target) { _animalController->AnimalMoveTransform = target; }
    AnimalController& Controller() const { return *_animalController; }

private:
    engine::Handle<AnimalController> _animalController;
    engine::Handle<engine::Collider> _animalCollider;
    const AnimalData* _data = nullptr;
};
