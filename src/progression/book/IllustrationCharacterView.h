#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/RigGraphic.h"
#include "engine/ui/ScrollView.h"
#include "garage/crew/AnimalInventoryData.h"
#include "garage/crew/AnimalUpgradeElement.h"
#include "screens/views/MenuView.h"

/// The book's crew page, with a tab for each grade. An animal keeps its name and story to itself until it is owned.
class IllustrationCharacterView : public MenuView {
public:
    engine::Task<> Init() override;

    void SetMaterial(engine::Material spineGraphic, engine::Material gray);
    /// It is read each time the page is shown.
    void SetInventory(std::shared_ptr<const AnimalInventoryData> inventoryData);

    void InstantiateAnimalBtn();
    /// Shows the animal's details, if the table has it.
    void ClickAnimalBtn(int animalIndex, int inventoryIdx = 0);
    void SetAnimalInfo(const AnimalData& data, bool hasAnimal);

protected:
    void OnEnable() override;

private:
    void InitGradeTabs();

    AnimalTable _animalDatas;
    std::map<int, engine::Handle<AnimalUpgradeElement>> _animalBtns;
    std::shared_ptr<const AnimalInventoryData> _inventoryData;
    std::vector<engine::Handle<engine::ScrollView>> _characterBtnScroll;
    engine::Handle<StarText> _animalStarText;
    engine::Handle<engine::Label> _characterAbilityText;
    engine::Handle<engine::Label> _characterNameText;
    engine::Handle<engine::Label> _equipAbilityText;
    engine::Handle<engine::Label> _storyDescriptionText;
    engine::Handle<engine::RigGraphic> _character;
    engine::Template _upgradePrefab;
    engine::Material _grayScaleMat{};
    engine::Material _spineGraphicsMat{};
    int _shownAnimal = 1;
};
