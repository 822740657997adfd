#pragma once

#include <memory>
#include <vector>

#include "garage/combine/CombineBtn.h"
#include "garage/combine/CombinePanels.h"
#include "screens/views/MenuView.h"
#include "screens/widgets/guidance/FingerElement.h"

/// The screen on which several animals, or pieces of furniture, are traded for a random one. It only
/// collects the player's choice: the managers remove the items and draw the result.
class CombineView : public MenuView {
public:
    // With the chosen inventory indexes, ascending.
    engine::Signal<const std::vector<int>&> OnCombineAnimal;
    engine::Signal<const std::vector<int>&> OnCombineHomeObject;

    engine::Task<> Init() override;

    // The tables, and the furniture's inventory, must stay in place.
    void SetAnimalDataDictionary(const AnimalTable& table) { _animals.Table = &table; }
    void SetAnimalInventory(std::shared_ptr<AnimalInventoryData> inventory);
    void UpdateAnimalInventory() { _animals.Rebuild(); }
    void SetHomeObjectDataDictionary(const HomeObjectTable& table) { _furniture.Table = &table; }
    void SetHomeObjectInventory(const HomeObjectInventoryData& inventory);
    void UpdateHomeObjectInventory() { _furniture.Rebuild(); }

    /// Guides the player to five pieces of furniture that can be combined, if there are any.
    void Highlight();
    void ClearHighlight();

private:
    static constexpr int kAnimalTab = 0;
    static constexpr int kFurnitureTab = 1;

    void OnEnable() override;
    void OnDisable() override;

    CombinePanel& CurrentPanel();
    void Combine();
    void CircleSuggestedRows();
    void Circle(engine::Node& circle, const InventoryBtnBase& row);

    AnimalCombinePanel _animals;
    HomeObjectCombinePanel _furniture;
    engine::Handle<CombineBtn> _combineBtn;
    engine::Handle<FingerElement> _finger;
    std::vector<engine::Handle<engine::Image>> _circleImg;
    std::vector<engine::Tween> _circleAnimaion;
    /// Owns the guidance's listeners.
    engine::Lifetime _guidance;
};
