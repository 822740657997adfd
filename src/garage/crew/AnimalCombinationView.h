#pragma once

#include <memory>
#include <string>
#include <vector>

#include "garage/crew/AnimalInventoryData.h"
#include "screens/views/DefaultElement.h"
#include "screens/views/DefaultUiView.h"

/// Two buffs that three animals give together.
struct AnimalCombinationData {
    int index = 0;
    int buffCode1 = 0;
    float buffValue1 = 0.0f;
    int buffCode2 = 0;
    float buffValue2 = 0.0f;
    std::string buffDescription;
    int mixture1 = 0;
    int mixture2 = 0;
    int mixture3 = 0;

    ENGINE_RECORD(index, buffCode1, buffValue1, buffCode2, buffValue2, buffDescription, mixture1, mixture2, mixture3)
};

/// A row of the team buff screen.
class AnimalBuffElement : public DefaultElement {};

/// The screen of team buffs. The game has none yet, so it shows only its title and nothing opens it.
class AnimalCombinationView : public DefaultUiView {
public:
    engine::Task<> Init() override;
    void SetAnimalInventory(std::shared_ptr<AnimalInventoryData> inventory) { _animalInventory = std::move(inventory); }

private:
    std::vector<AnimalCombinationData> _animalCombinationData;
    std::shared_ptr<AnimalInventoryData> _animalInventory;
    engine::Handle<AnimalBuffElement> _element;
    engine::Handle<engine::Label> _titleText;
};
