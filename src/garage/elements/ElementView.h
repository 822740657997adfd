#pragma once

#include <optional>

#include "battle/ship/parts/ElementGlassTube.h"
#include "engine/ui/ScrollView.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/records/SpaceshipData.h"
#include "garage/elements/ElementInventoryData.h"
#include "garage/inventory/InventoryImgScrollBtn.h"
#include "screens/views/DefaultUiView.h"

class ElementSelectView;

/// The element screen: the ship's tubes, and the owned elements to fill them with. Equipping takes two
/// steps: the panel's button lights arrows over the tubes on offer, and a tap on one of them ends the choice.
class ElementView : public DefaultUiView {
public:
    /// A slot, an inventory position, and whether to equip it. The slot is -1 for an element of another ship.
    engine::Signal<int, int, bool> OnChangeEquipElement;
    /// A row whose badge has been lit.
    engine::Signal<engine::Node&> OnAddAlarm;

    engine::Task<> Init() override;

    /// It keeps both by reference.
    void InitElementBtn(const ElementTable& table, ElementInventoryData& inventory);
    /// Brings the list up to date with the record.
    void UpdateElementInventory();
    /// Null empties the slot. A slot that the ship does not have is ignored.
    void SetEquipElement(int slot, int position, const ElementData* data);
    void ShowNewElementAlram(int position);
    /// Shows the ship's tubes, empty until the manager announces what is in them.
    void UpdateAirplane(const SpaceshipData& ship);

private:
    using Row = InventoryImgScrollBtn;

    void OnDisable() override;

    void InitArrowObject();
    void InitElementGlassButton();
    engine::Handle<Row> CreateRow();
    void UpdateBadge(int position);

    void ShowElementSelectView(int index, int position);
    void HideElementSelectView();
    void UpdateEquipButton();
    void SelectEquipOrRemoveEquip();
    void ClickElementGlassBtn(int slot);
    /// The slot that shows that element; -1 when none does.
    int FindSlot(int index) const;

    void CheckActiveGlassTubeArrow();
    void DisableArrow();

    engine::Handle<engine::Label> _notFoundElementText;
    engine::Handle<engine::ScrollView> _elementScrollRect;
    engine::Handle<ElementSelectView> _elementSelectView;
    /// By slot. The current ship has the first `_slotCount` of them.
    std::vector<engine::Handle<ElementGlassTube>> _elementGlassTubes;
    std::vector<engine::Handle<engine::Node>> _arrowImgObj;
    std::vector<engine::Sequence> _arrowAnimations;
    int _slotCount = ElementInventoryData::kSlotCount;
    /// By inventory position.
    std::vector<engine::Handle<Row>> _inventoryBtns;

    AddressableAssetObjectLoader<Element> _elementAssetLoader;
    AddressableAssetLoader<engine::Sprite> _elementSpritesLoader;
    AddressableAssetObjectLoader<Row> _prefabLoader;

    const ElementTable* _elementDatas = nullptr;
    ElementInventoryData* _elementInventoryData = nullptr;

    /// The index of the element that waits for a slot.
    std::optional<int> _waitingElement;
    /// Whether every slot was taken when the choice began, so that it may replace an element.
    bool _isChangeElement = false;
};
