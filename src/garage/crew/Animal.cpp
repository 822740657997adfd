/*
 * Hands an animal's skin and resting state on to its controller. `Init` must come first, because
 * it finds the controller and the collider.
 */
#include "garage/crew/Animal.h"

void Animal::Init() {
    _animalController = Node().Get<AnimalController>();
    _animalController->Init();
    _animalCollider = Node().FindInChildren<engine::Collider>();
}

void Animal::ResetAnimal() {
    _animalController->Stop();
    _animalCollider->Node().SetLocalPosition(engine::Vec2(0.0f));
}

void Animal::SetData(const AnimalData& data) {
    _data = &data;
    _animalController->SetSkin(std::to_string(data.index));
}
